// The plain text of a mail's HTML body, as a mailbox's mail gives it when it is read: a body of
// bold words each followed by an empty style element, 2,000 of them against 20,000 (about
// 46 KB against 460 KB). Goal: each hidden element is passed over at the cost of its own text,
// whatever lies before it, so ten times the elements take at most 12 times as long.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench/bench_conventions.h"
#include "bench/ratio_reporter.h"
#include "platform/outlook/memory/item_bodies.h"

namespace {

constexpr int kFewElements = 2'000;
constexpr int kManyElements = 20'000;
constexpr char kFewName[] = "PlainTextOf2kHiddenElements";
constexpr char kManyName[] = "PlainTextOf20kHiddenElements";

std::string Body(int elements) {
  std::string html = "<html><body>";
  for (int i = 0; i < elements; ++i) html += "<b>x</b><style></style>";
  return html + "</body></html>";
}

void PlainText(benchmark::State& state, int elements) {
  const std::string html = Body(elements);
  std::size_t letters = 0;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    const outlook::memory::Bodies bodies(std::nullopt, html, std::nullopt);
    benchmark::DoNotOptimize(bodies.Plain().data());
    letters = bodies.Plain().size();
  }
  if (letters != static_cast<std::size_t>(elements)) {
    state.SkipWithError("the body did not read as one letter per element");
  }
  state.counters["bytes"] = static_cast<double>(html.size());
}

void PlainTextOf2kHiddenElements(benchmark::State& state) {
  PlainText(state, kFewElements);
}
BENCHMARK(PlainTextOf2kHiddenElements)->Name(kFewName)->Unit(benchmark::kMicrosecond);

void PlainTextOf20kHiddenElements(benchmark::State& state) {
  PlainText(state, kManyElements);
}
BENCHMARK(PlainTextOf20kHiddenElements)->Name(kManyName)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  reporter.PrintGoal("the plain text of an HTML body of " + std::to_string(kManyElements) +
                         " hidden elements / of " + std::to_string(kFewElements),
                     bench::Ratio(reporter.Median(kManyName), reporter.Median(kFewName)), 12);
  return bench::Summary(reporter);
}
