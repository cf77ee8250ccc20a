// Enter at the end of the last item of a long list, in a mail's window: 4 MB of list items, the
// caret at the end of the last one's text, where Enter makes a new item. Goal: at most 1.5 times
// Enter at the end of the last paragraph of 4 MB of paragraphs, where it breaks the line: the new
// item reads what lies around the caret (its line), not the list before it.
// Each round sets the body afresh and places the caret out of timing, then times the one key.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "bench/bench_conventions.h"
#include "bench/letter_keys.h"
#include "bench/mail_window.h"
#include "bench/ratio_reporter.h"
#include "platform/html/visible_text.h"

namespace {

constexpr std::size_t kBodyBytes = 4 << 20;
constexpr int kIterations = 5;

constexpr char kLine[] =
    "Thanks for the quote of the forty chairs and the tables we spoke of on Monday.";

struct Lines {
  const char* name;
  const char* label;
  const char* start;  // what holds the lines
  const char* open;   // each line's block
  const char* close;
  const char* end;
};
constexpr Lines kParagraphs{
    "Paragraphs", "at a paragraph's end in 4 MB of paragraphs", "", "<p>", "</p>\r\n", ""};
constexpr Lines kList{"ListItems", "in a list item at the end of a 4 MB list",
                      "<ul>\r\n",  "<li>",
                      "</li>\r\n", "</ul>"};

std::string LongBody(const Lines& lines) {
  std::string body = std::string("<html><body>") + lines.start;
  while (body.size() < kBodyBytes) {
    body += lines.open;
    body += kLine;
    body += lines.close;
  }
  body += lines.end;
  body += "</body></html>";
  return body;
}

void EnterAtTheEnd(benchmark::State& state, const Lines& lines) {
  const std::string body = LongBody(lines);
  const long caret = static_cast<long>(html::VisibleCharacters(body).size());
  bench::MailWindow window;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    state.PauseTiming();
    window.mail->SetHTMLBody(body);  // the last round's key undone
    window.Editor().SetCaret(caret);
    window.Press(bench::CharacterKey('x'));  // the first key at a caret reads up to it
    window.Press(bench::kBackspaceKey);
    state.ResumeTiming();
    window.Press(bench::kEnterKey);
  }
  window.Press(bench::CharacterKey('Z'));
  const std::string after = window.Editor().Text(outlook::memory::EditorField::Body);
  if (&lines == &kList && after.find("Monday.</li><li>Z</li>") == std::string::npos) {
    state.SkipWithError("Enter made no new item");
  }
}

std::string RunName(const Lines& lines) {
  return std::string("Enter/") + lines.name + "/iterations:" + std::to_string(kIterations);
}

void Register(const Lines& lines) {
  benchmark::RegisterBenchmark((std::string("Enter/") + lines.name).c_str(), EnterAtTheEnd, lines)
      ->Iterations(kIterations)
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  Register(kParagraphs);
  Register(kList);
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  reporter.PrintGoal(
      std::string("Enter ") + kList.label + " / Enter " + kParagraphs.label,
      bench::Ratio(reporter.Median(RunName(kList)), reporter.Median(RunName(kParagraphs))), 1.5);
  return bench::Summary(reporter);
}
