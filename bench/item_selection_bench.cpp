// A selection taken away in the middle of a long HTML body, as a person selects lines and
// presses Backspace. Goal: it costs what the selected lines cost plus a reading or two of the
// body, not readings of the whole body or of the lines joined so far line by line: taking away
// 1,000 lines at most 12 times taking away 100 (as many lines read, a tenth as many readings of
// the body), and taking away 10 lines at most 4 times placing the caret there (one reading of
// the body up to it); and a body of 1.3 MB selected whole and taken away with Backspace, or
// with a letter typed over it, and its second half selected and taken away, each at most 2
// times selecting the whole body (Select, which reads the body once), in time and in the most
// bytes held beyond those held before, as the deletion should cost what it takes away, not a
// move of the body's tail at each line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>

#include "bench/bench_conventions.h"
#include "bench/held_bytes.h"
#include "bench/letter_keys.h"
#include "bench/mail_window.h"
#include "bench/ratio_reporter.h"

namespace {

constexpr long kParagraphs = 10'000;
// Each paragraph shows 54 characters and its line break.
constexpr long kShownPerParagraph = 55;

// The paragraphs of a whole body of 1.3 MB.
constexpr long kWholeBodyParagraphs = 15'000;

std::string LongBody(long paragraphs = kParagraphs) {
  std::string body = "<html><body>";
  for (long paragraph = 0; paragraph < paragraphs; ++paragraph) {
    body +=
        "<p class=MsoNormal>Thanks for the quote of the 40 chairs &amp; the <b>tables</b>.</p>\r\n";
  }
  return body + "</body></html>";
}

// The body set afresh in the window, which drops what the last round erased, and focused.
void SetBody(bench::MailWindow& window, const std::string& body) {
  window.mail->SetHTMLBody(body);
  window.Editor().Focus(outlook::memory::EditorField::Body);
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
    SetBody(window, body);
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
    SetBody(window, body);
    state.ResumeTiming();
    window.Editor().SetCaret(start);
    benchmark::DoNotOptimize(window.Editor().Caret());
  }
}
BENCHMARK(PlaceCaret)->Unit(benchmark::kMillisecond);

// What is done to the selection of the whole body (or of its second half).
enum Over : long { kSelectedOnly, kBackspace, kLetterTyped, kSecondHalfErased };

// The most bytes held during a run beyond those held before it, by what is done: the largest
// of any round.
std::map<long, double> mostHeld;

// The whole body selected (the reference), and then taken away with Backspace or a letter
// typed over it; or its second half selected and taken away.
void SelectWholeBody(benchmark::State& state) {
  const std::string body = LongBody(kWholeBodyParagraphs);
  bench::MailWindow window;
  const auto over = static_cast<Over>(state.range(0));
  const long shown = kWholeBodyParagraphs * kShownPerParagraph;
  const long start = over == kSecondHalfErased ? shown / 2 : 0;
  const bench::PageFaultCounter faults(state);
  std::size_t most = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SetBody(window, body);
    bench::ResetMostHeldBytes();
    const std::size_t before = bench::HeldBytes();
    state.ResumeTiming();
    window.Editor().Select(start, shown - start);
    if (over == kLetterTyped) {
      window.Press(bench::CharacterKey('Z'));
    } else if (over != kSelectedOnly) {
      window.Press(bench::kBackspaceKey);
    }
    benchmark::DoNotOptimize(window.Editor().Caret());
    most = std::max(most, bench::MostHeldBytes() - before);
  }
  state.counters["most_held_MB"] = static_cast<double>(most) / (1 << 20);
  mostHeld[over] = std::max(mostHeld[over], static_cast<double>(most));
  const long caret = over == kLetterTyped ? 1 : start;
  if (over != kSelectedOnly && window.Editor().Caret() != caret) {
    state.SkipWithError("the selection was not taken away");
  }
}
BENCHMARK(SelectWholeBody)
    ->ArgName("over")
    ->Arg(kSelectedOnly)
    ->Arg(kBackspace)
    ->Arg(kLetterTyped)
    ->Arg(kSecondHalfErased)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  reporter.PrintGoal("1,000 selected lines / 100 selected lines taken away amid 10,000 paragraphs",
                     bench::Ratio(reporter.Median("EraseSelectedLines/1000"),
                                  reporter.Median("EraseSelectedLines/100")),
                     12);
  reporter.PrintGoal(
      "10 selected lines taken away / the caret placed there",
      bench::Ratio(reporter.Median("EraseSelectedLines/10"), reporter.Median("PlaceCaret")), 4);
  const std::string selected = "SelectWholeBody/over:0/iterations:1";
  const struct {
    Over over;
    const char* what;
  } overs[] = {
      {kBackspace, "a 1.3 MB body selected whole and taken away with Backspace"},
      {kLetterTyped, "a 1.3 MB body selected whole and a letter typed over it"},
      {kSecondHalfErased, "the second half of a 1.3 MB body selected and taken away"},
  };
  for (const auto& each : overs) {
    const std::string name = "SelectWholeBody/over:" + std::to_string(each.over) + "/iterations:1";
    reporter.PrintGoal(std::string(each.what) + " / the whole body selected",
                       bench::Ratio(reporter.Median(name), reporter.Median(selected)), 2);
    reporter.PrintGoal("its most bytes held / the whole body selected's",
                       bench::Ratio(mostHeld[each.over], mostHeld[kSelectedOnly]), 2);
  }
  return bench::Summary(reporter);
}
