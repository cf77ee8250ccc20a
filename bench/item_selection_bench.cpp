// A selection taken away in the middle of a long HTML body, as a person selects lines and
// presses Backspace. Goal: it costs what the selected lines cost plus a reading or two of the
// body, not readings of the whole body or of the lines joined so far line by line: taking away
// 1,000 lines at most 12 times taking away 100 (as many lines read, a tenth as many readings of
// the body), and taking away 10 lines at most 4 times placing the caret there (one reading of
// the body up to it).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_conventions.h"
#include "bench/letter_keys.h"
#include "bench/mail_window.h"
#include "bench/ratio_reporter.h"

namespace {

constexpr long kParagraphs = 10'000;
// Each paragraph shows 54 characters and its line break.
constexpr long kShownPerParagraph = 55;

std::string LongBody() {
  std::string body = "<html><body>";
  for (long paragraph = 0; paragraph < kParagraphs; ++paragraph) {
    body += "<p class=MsoNormal>Thanks for the quote of the 40 chairs &amp; the <b>tables</b>.</p>\r\n";
  }
  return body + "</body></html>";
}

// From inside one paragraph's bold run to inside another's text, so the lines between join.
void EraseSelectedLines(benchmark::State& state) {
  const std::string body = LongBody();
  bench::MailWindow window;
  const long start = kParagraphs / 2 * kShownPerParagraph + 47;
  const long length = state.range(0) * kShownPerParagraph;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    state.PauseTiming();
    window.mail->SetHTMLBody(body);  // drops what the last round erased
    window.Editor().Focus(outlook::memory::EditorField::Body);
    state.ResumeTiming();
    window.Editor().Select(start, length);
    window.Press(bench::kBackspaceKey);
    benchmark::DoNotOptimize(window.Editor().Caret());
  }
}
BENCHMARK(EraseSelectedLines)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The reference: the caret placed at the selection's start, one reading of the body up to it.
void PlaceCaret(benchmark::State& state) {
  const std::string body = LongBody();
  bench::MailWindow window;
  const long start = kParagraphs / 2 * kShownPerParagraph + 47;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    state.PauseTiming();
    window.mail->SetHTMLBody(body);
    window.Editor().Focus(outlook::memory::EditorField::Body);
    state.ResumeTiming();
    window.Editor().SetCaret(start);
    benchmark::DoNotOptimize(window.Editor().Caret());
  }
}
BENCHMARK(PlaceCaret)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  reporter.PrintGoal("1,000 selected lines / 100 selected lines taken away amid 10,000 paragraphs",
                     bench::Ratio(reporter.Median("EraseSelectedLines/1000"),
                                  reporter.Median("EraseSelectedLines/100")),
                     12);
  reporter.PrintGoal("10 selected lines taken away / the caret placed there",
                     bench::Ratio(reporter.Median("EraseSelectedLines/10"),
                                  reporter.Median("PlaceCaret")),
                     4);
  return bench::Summary(reporter);
}
