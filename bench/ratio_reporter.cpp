#include "bench/ratio_reporter.h"

#include <unistd.h>

#include <cstdio>

namespace bench {

namespace {

// Enough repetitions for a median that a few disturbed repetitions do not move; interleaved at
// random, so that a goal's benchmark and its reference meet the machine's busy and quiet spells
// alike.
constexpr char kRepetitions[] = "--benchmark_repetitions=7";
constexpr char kInterleaved[] = "--benchmark_enable_random_interleaving=true";
constexpr char kAggregatesOnly[] = "--benchmark_report_aggregates_only=true";

}  // namespace

// Colours only on a terminal: a saved report stays plain text.
RatioReporter::RatioReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    // A single repetition (--benchmark_repetitions=1) has no aggregates: its one time counts.
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    if (run.error_occurred || !(median || single)) continue;
    medians_[run.run_name.str()] =
        run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
  ConsoleReporter::ReportRuns(runs);
}

double RatioReporter::Median(const std::string& name) const {
  const auto found = medians_.find(name);
  return found == medians_.end() ? 0 : found->second;
}

void RatioReporter::PrintGoal(const std::string& what, double ratio, double limit) {
  if (ratio <= 0) return;
  const bool met = ratio <= limit;
  ++printed_;
  if (met) ++met_;
  std::printf("goal: %s: %.2f (at most %.2f): %s\n", what.c_str(), ratio, limit,
              met ? "met" : "not met");
}

void RatioReporter::PrintFigure(const std::string& what, double ratio) const {
  if (ratio <= 0) return;
  std::printf("  for reference: %s: %.2f\n", what.c_str(), ratio);
}

double Ratio(double numerator, double denominator) {
  if (numerator <= 0 || denominator <= 0) return 0;
  return numerator / denominator;
}

bool RunBenchmarks(int argc, char** argv, RatioReporter& reporter) {
  // The defaults come before the person's own arguments, which therefore win.
  std::vector<char*> arguments{argv[0], const_cast<char*>(kRepetitions),
                               const_cast<char*>(kInterleaved), const_cast<char*>(kAggregatesOnly)};
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return false;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return true;
}

int Summary(const RatioReporter& reporter) {
  std::printf("goals met: %d of %d\n", reporter.GoalsMet(), reporter.GoalsPrinted());
  return reporter.GoalsMet() == reporter.GoalsPrinted() ? 0 : 2;
}

}  // namespace bench
