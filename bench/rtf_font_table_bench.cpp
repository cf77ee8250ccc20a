// A rich-text body whose font table holds 50,000 fonts, each used once in its text, read as
// plain text: with font numbers that all fall in one bucket of the standard library's hashed
// table of numbers (tests/rtf_many_fonts.h), against as many consecutive numbers of the same
// length. Goal: the colliding numbers take at most 3 times as long: the reader's table of fonts
// hashes their numbers with a key of its own.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_conventions.h"
#include "bench/ratio_reporter.h"
#include "platform/outlook/memory/rtf_text.h"
#include "rtf_many_fonts.h"

namespace {

constexpr int kFonts = 50'000;

enum Numbers { kColliding, kConsecutive };

struct Inputs {
  Inputs()
      : rtf{test_support::RtfWithFonts(test_support::CollidingFontNumbers(kFonts)),
            test_support::RtfWithFonts(test_support::ConsecutiveFontNumbers(kFonts))} {}
  std::string rtf[2];
};

const Inputs& TheInputs() {
  static const Inputs inputs;
  return inputs;
}

void ReadFontTable(benchmark::State& state) {
  const std::string& rtf = TheInputs().rtf[state.range(0)];
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    const std::string text = outlook::memory::TextFromRtf(rtf);
    // Each font's one letter, a capital Pe of two bytes.
    if (text.size() != 2 * kFonts) state.SkipWithError("the text did not read whole");
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(ReadFontTable)->Arg(kColliding)->Arg(kConsecutive)->Unit(benchmark::kMillisecond);

std::string Named(Numbers numbers) {
  return "ReadFontTable/" + std::to_string(numbers);
}

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  TheInputs();  // made before any benchmark runs, so that none of them pays for it
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  reporter.PrintGoal("50,000 fonts of colliding numbers / of consecutive numbers",
                     bench::Ratio(reporter.Median(Named(kColliding)),
                                  reporter.Median(Named(kConsecutive))),
                     3);
  return bench::Summary(reporter);
}
