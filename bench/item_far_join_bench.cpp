// Backspace at a line's start near the end of a long HTML body, in a mail's window: 4 MB of
// paragraphs, then the two lines the key joins. Goals:
//   - joining a list's entry whose end tags were left out onto the paragraph before it, and
//     joining two paragraphs of a table's cell, each at most 2 times joining two plain
//     paragraphs at the same place: such a join reads what lies around the caret, not the body
//     before it;
//   - the most bytes the program holds during each join, beyond those held before it, at most
//     4 times the body's size.
// Each round sets the body afresh and places the caret out of timing, then times the one key.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <string>

#include "bench/bench_conventions.h"
#include "bench/held_bytes.h"
#include "bench/letter_keys.h"
#include "bench/mail_window.h"
#include "bench/ratio_reporter.h"
#include "platform/html/visible_text.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;
constexpr std::size_t kBodyBytes = 4 * kMegabyte;
constexpr int kIterations = 5;

constexpr char kLine[] =
    "Thanks for the quote of the forty chairs and the tables we spoke of on Monday.";

// The two lines the key joins, "Zebra" starting the second; a paragraph follows them.
struct Join {
  const char* name;
  const char* label;
  const char* lines;
};
constexpr Join kPlain{"PlainParagraphs", "two paragraphs", "<p>Yak</p><p>Zebra</p>"};
constexpr std::array<Join, 2> kJoins{{
    {"ListLeftOpen", "an entry of a list whose end tags were left out",
     "<p>Yak</p><ul><li>Zebra</ul>"},
    {"CellParagraphs", "two paragraphs of a table's cell",
     "<table><tr><td><p>Yak</p><p>Zebra</p></td></tr></table>"},
}};

std::string FarBody(const Join& join) {
  std::string body = "<html><body>";
  while (body.size() < kBodyBytes) {
    body += "<p>";
    body += kLine;
    body += "</p>\r\n";
  }
  body += join.lines;
  body += "<p>End</p></body></html>";
  return body;
}

// The caret before "Zebra", counted as the editor counts (a line break is one character).
long CaretBeforeZebra(const std::string& body) {
  const std::string text = html::TextFromHtml(body);
  long caret = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 5, "Zebra") == 0) return caret;
    if (text.compare(i, 2, html::kLineBreak) == 0) ++i;
    ++caret;
  }
  return -1;
}

// The most bytes held during a join beyond those held before it, over the body's size.
std::map<std::string, double> mostOverBody;

void JoinFarIn(benchmark::State& state, const Join& join) {
  const std::string body = FarBody(join);
  const long caret = CaretBeforeZebra(body);
  bench::MailWindow window;
  std::size_t most = 0;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    state.PauseTiming();
    window.mail->SetHTMLBody(body);  // the last round's join undone
    window.Editor().SetCaret(caret);
    window.Press(bench::CharacterKey('x'));  // the first key at a caret reads up to it
    window.Press(bench::kBackspaceKey);
    const std::size_t before = bench::HeldBytes();
    bench::ResetMostHeldBytes();
    state.ResumeTiming();
    window.Press(bench::kBackspaceKey);
    state.PauseTiming();
    most = std::max(most, bench::MostHeldBytes() - before);
    state.ResumeTiming();
  }
  const std::string after = window.Editor().Text(outlook::memory::EditorField::Body);
  if (after.find("YakZebra") == std::string::npos) state.SkipWithError("the lines did not join");
  state.counters["most_held_MB"] = static_cast<double>(most) / kMegabyte;
  double& over = mostOverBody[join.name];
  over = std::max(over, static_cast<double>(most) / static_cast<double>(body.size()));
}

// The name Google Benchmark reports a run by, which tells a fixed number of iterations.
std::string RunName(const Join& join) {
  return std::string("Join/") + join.name + "/iterations:" + std::to_string(kIterations);
}

void Register(const Join& join) {
  benchmark::RegisterBenchmark((std::string("Join/") + join.name).c_str(), JoinFarIn, join)
      ->Iterations(kIterations)
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  Register(kPlain);
  for (const Join& join : kJoins) Register(join);
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  for (const Join& join : kJoins) {
    reporter.PrintGoal(std::string("joining ") + join.label + " / " + kPlain.label +
                           ", near the end of 4 MB",
                       bench::Ratio(reporter.Median(RunName(join)), reporter.Median(RunName(kPlain))),
                       2);
  }
  for (const Join& join : {kPlain, kJoins[0], kJoins[1]}) {
    reporter.PrintGoal(std::string("the most bytes held in joining ") + join.label +
                           " / the body",
                       mostOverBody[join.name], 4);
  }
  return bench::Summary(reporter);
}
