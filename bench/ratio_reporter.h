// What every benchmark program here shares: it runs its benchmarks, keeps each one's time per
// iteration, and prints the ratios its goals are stated in.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }

  // The first benchmark's time over the second's; 0 when either did not run.
  double Ratio(const char* numerator, const char* denominator) const {
    const auto top = times_.find(numerator);
    const auto bottom = times_.find(denominator);
    if (top == times_.end() || bottom == times_.end() || bottom->second <= 0) return 0;
    return top->second / bottom->second;
  }

  // Prints "<what>: <ratio>x" and the goal when both benchmarks ran.
  void PrintRatio(const char* numerator, const char* denominator, const std::string& what,
                  const char* goal = nullptr) const {
    const double ratio = Ratio(numerator, denominator);
    if (ratio <= 0) return;
    if (goal != nullptr) {
      std::printf("%s: %.2fx (goal <= %s)\n", what.c_str(), ratio, goal);
    } else {
      std::printf("%s: %.2fx\n", what.c_str(), ratio);
    }
  }

 private:
  std::map<std::string, double> times_;
};

// Runs the program's benchmarks with a RatioReporter; false for unrecognised arguments.
inline bool RunBenchmarks(int& argc, char** argv, RatioReporter& reporter) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return true;
}
