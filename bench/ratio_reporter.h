// What every benchmark program here shares: it runs its benchmarks in repetitions, keeps each
// one's median CPU time per iteration, and prints its goals, each a ratio to a reference that does
// the same required work, with "met" or "not met".
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter();
  void ReportRuns(const std::vector<Run>& runs) override;

  // The benchmark's median CPU time per iteration in seconds; 0 when it did not run.
  double Median(const std::string& name) const;

  // Prints the goal's ratio, its limit and "met" or "not met"; nothing when the ratio is 0 (a
  // benchmark it needs did not run, for instance left out by --benchmark_filter).
  void PrintGoal(const std::string& what, double ratio, double limit);

  // Prints a ratio shown for judging the goals, without a limit.
  void PrintFigure(const std::string& what, double ratio) const;

  // The number of goals printed and how many of them were met.
  int GoalsPrinted() const { return printed_; }
  int GoalsMet() const { return met_; }

 private:
  std::map<std::string, double> medians_;
  int printed_ = 0;
  int met_ = 0;
};

// The first time over the second; 0 when either is missing.
double Ratio(double numerator, double denominator);

// Runs the program's benchmarks in repetitions, reporting their aggregates only, unless the
// command line says otherwise. False for unrecognised arguments.
bool RunBenchmarks(int argc, char** argv, RatioReporter& reporter);

// Prints how many goals were met; the program's exit code: 0 when all were.
int Summary(const RatioReporter& reporter);

}  // namespace bench
