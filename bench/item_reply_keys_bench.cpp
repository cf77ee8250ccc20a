// The HTML editor of a mail's window where a person writes a reply to a long thread, and in one
// long line: each edit costs what lies around the caret and the edit, not the body's length.
// The bodies, of 1 MB and 10 MB:
//   - a reply to a thread written by a word processor (`<p class=MsoNormal><span ...>text
//     </span></p>` paragraphs), its own empty body above the original's header as Reply makes
//     it (item_responses.cpp), the caret at its top;
//   - one paragraph of words with no line break in it, the caret in its middle.
// Goals, at each size:
//   - the first key at the top of the reply, a template pasted with its format (PasteHtml of a
//     small fragment) at the reply's caret after "Dear John," and Enter, with the key typed
//     after it, and Enter in the middle of the long line, each at most 2 times the plain-text
//     reading of the same body (html::TextFromHtml);
//   - the most bytes the program holds during each of those and after it, beyond those it held
//     before, at most 4 times the body's size.
// Each edit is timed alone; what comes before it (the body set, the caret placed, the keys
// typed before the paste) is not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "bench/bench_conventions.h"
#include "bench/held_bytes.h"
#include "bench/letter_keys.h"
#include "bench/mail_window.h"
#include "bench/ratio_reporter.h"
#include "platform/html/body.h"
#include "platform/html/visible_text.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;
constexpr std::array<int, 2> kMegabytes{1, 10};

constexpr char kSentence[] =
    "Thanks for the quote of the forty chairs and the tables we spoke of on Monday. ";

// A thread as a word processor writes it: a style sheet in the head, a section of paragraphs.
std::string WordThread(std::size_t bytes) {
  std::string html =
      "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\"><head>"
      "<meta http-equiv=Content-Type content=\"text/html; charset=utf-8\">"
      "<style><!-- p.MsoNormal {margin:0cm; font-size:11.0pt; font-family:\"Calibri\"} --></style>"
      "</head><body lang=EN-US link=\"#0563C1\"><div class=WordSection1>\r\n";
  while (html.size() < bytes) {
    html += "<p class=MsoNormal><span style='font-size:11.0pt;font-family:\"Calibri\"'>";
    html += kSentence;
    html += "</span></p>\r\n";
  }
  html += "</div></body></html>";
  return html;
}

// The reply's body as Reply makes it: the original's header block at the body content's start,
// with the reply's own empty lines above it.
std::string ReplyBody(std::size_t bytes) {
  std::string html = WordThread(bytes);
  html.insert(html::BodyContentStart(html),
              "<br><br><hr>-----Original Message-----<br>From: John Smith<br>"
              "To: Anna Jones<br>Subject: Chairs<br><br>");
  return html;
}

// One paragraph of words, no line break in it.
std::string LongLine(std::size_t bytes) {
  std::string html = "<html><body><p>";
  while (html.size() < bytes) html += kSentence;
  html += "</p></body></html>";
  return html;
}

// A template's text with its format, as the add-in pastes it.
constexpr char kTemplate[] =
    "<html><body><p class=MsoNormal><b>Our offer</b></p>"
    "<p class=MsoNormal>Forty chairs &amp; four tables, delivered on "
    "<span style='color:#C00000'>Monday</span>.</p></body></html>";

void TypeText(bench::MailWindow& window, std::string_view text) {
  for (const char c : text) window.Press(bench::CharacterKey(c));
}

struct Body {
  const char* name;
  std::function<std::string(std::size_t)> make;
};
const Body kReply{"reply", ReplyBody};
const Body kLine{"line", LongLine};

// An edit timed after its untimed preparation, on a body set afresh each time.
struct EditCase {
  const char* name;
  const char* label;
  const Body* body;
  // Before the edit: the body set; where the caret goes, and the keys before it.
  std::function<void(bench::MailWindow&, const std::string& body)> prepare;
  std::function<void(bench::MailWindow&)> edit;
};

const std::array<EditCase, 3>& EditCases() {
  static const std::array<EditCase, 3> cases{{
      {"FirstKeyAtTop", "the first key at the top of a reply", &kReply,
       [](bench::MailWindow&, const std::string&) {},
       [](bench::MailWindow& window) { window.Press(bench::CharacterKey('D')); }},
      {"PasteTemplateAtTop", "a template pasted at a reply's caret, and the key after it",
       &kReply,
       [](bench::MailWindow& window, const std::string&) {
         TypeText(window, "Dear John,");
         window.Press(bench::kEnterKey);
       },
       [](bench::MailWindow& window) {
         window.Editor().PasteHtml(kTemplate);
         window.Press(bench::CharacterKey('K'));
       }},
      {"EnterInLongLine", "Enter in the middle of a line", &kLine,
       [](bench::MailWindow& window, const std::string& body) {
         // The first key at a caret reads the body up to it: one is typed there and erased.
         window.Editor().SetCaret(static_cast<long>(html::TextFromHtml(body).size() / 2));
         window.Press(bench::CharacterKey('x'));
         window.Press(bench::kBackspaceKey);
       },
       [](bench::MailWindow& window) { window.Press(bench::kEnterKey); }},
  }};
  return cases;
}

std::string Name(const std::string& what, const Body& body, int megabytes) {
  return what + "/" + body.name + "/" + std::to_string(megabytes) + "MB";
}

// The reference: the plain text of the same body, as the preview reads it.
void ReadPlainText(benchmark::State& state, const Body& shape, int megabytes) {
  const std::string body = shape.make(megabytes * kMegabyte);
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    const std::string text = html::TextFromHtml(body);
    benchmark::DoNotOptimize(text.data());
  }
}

// The most bytes held during and after each edit beyond those held before it, over the body's
// size, by edit and size: the largest of any round.
std::map<std::string, double> mostOverBody;

void Edit(benchmark::State& state, const EditCase& edit, int megabytes) {
  const std::string body = edit.body->make(megabytes * kMegabyte);
  bench::MailWindow window;
  std::size_t most = 0;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    state.PauseTiming();
    window.mail->SetHTMLBody(body);  // drops what the last round typed and the caret's reading
    window.Editor().Focus(outlook::memory::EditorField::Body);
    window.Editor().SetCaret(0);
    edit.prepare(window, body);
    const std::size_t before = bench::HeldBytes();
    bench::ResetMostHeldBytes();
    state.ResumeTiming();
    edit.edit(window);
    state.PauseTiming();
    most = std::max(most, bench::MostHeldBytes() - before);
    state.ResumeTiming();
  }
  state.counters["most_held_MB"] = static_cast<double>(most) / kMegabyte;
  double& over = mostOverBody[Name(edit.name, *edit.body, megabytes)];
  over = std::max(over, static_cast<double>(most) / static_cast<double>(body.size()));
}

// An edit of a body read whole costs about as much as reading its plain text, a few tenths of a
// second at 10 MB, with its preparation.
int Iterations(int megabytes) { return megabytes == 1 ? 5 : 2; }

// The name Google Benchmark reports a run by, which tells a fixed number of iterations.
std::string RunName(const std::string& name, int iterations) {
  return name + "/iterations:" + std::to_string(iterations);
}

void RegisterBenchmarks() {
  for (const Body* body : {&kReply, &kLine}) {
    for (const int megabytes : kMegabytes) {
      benchmark::RegisterBenchmark(Name("ReadPlainText", *body, megabytes).c_str(),
                                   ReadPlainText, *body, megabytes)
          ->Unit(benchmark::kMillisecond);
    }
  }
  for (const EditCase& edit : EditCases()) {
    for (const int megabytes : kMegabytes) {
      benchmark::RegisterBenchmark(Name(edit.name, *edit.body, megabytes).c_str(), Edit, edit,
                                   megabytes)
          ->Iterations(Iterations(megabytes))
          ->Unit(benchmark::kMicrosecond);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  RegisterBenchmarks();
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  for (const EditCase& edit : EditCases()) {
    for (const int megabytes : kMegabytes) {
      const std::string size = std::to_string(megabytes) + " MB";
      reporter.PrintGoal(
          std::string(edit.label) + " / the plain text, " + size,
          bench::Ratio(reporter.Median(RunName(Name(edit.name, *edit.body, megabytes),
                                               Iterations(megabytes))),
                       reporter.Median(Name("ReadPlainText", *edit.body, megabytes))),
          2);
    }
  }
  for (const EditCase& edit : EditCases()) {
    for (const int megabytes : kMegabytes) {
      const std::string name = Name(edit.name, *edit.body, megabytes);
      if (!mostOverBody.contains(name)) continue;
      reporter.PrintGoal(std::string("the most bytes held in ") + edit.label + " / the body, " +
                             std::to_string(megabytes) + " MB",
                         mostOverBody[name], 4);
    }
  }
  return bench::Summary(reporter);
}
