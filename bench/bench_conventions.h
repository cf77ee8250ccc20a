// How every benchmark program here runs, so that its numbers measure the code and not the
// machine: on a shared machine the first touch of a fresh memory page costs more than the work
// between touches, and the processors differ from one to the next.
//   - The program pins itself to one processor.
//   - The allocator keeps the memory a benchmark frees (no trimming, no separate mappings for big
//     blocks), so a repeated iteration reuses its pages instead of faulting fresh ones in.
//   - Each benchmark runs several repetitions; the goals use the medians of CPU time.
//   - Each benchmark reports its page faults per iteration, to show the above holds.
#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// Pins the program to the first processor it may run on and turns the allocator's trimming off.
// Call first thing in main, before any benchmark allocates.
void SteadyMachine();

// Counts the page faults (minor and major) from its construction to its destruction and reports
// them per iteration as the benchmark's "faults" counter. Declare it right before the timed loop.
class PageFaultCounter {
 public:
  explicit PageFaultCounter(benchmark::State& state);
  ~PageFaultCounter();
  PageFaultCounter(const PageFaultCounter&) = delete;
  PageFaultCounter& operator=(const PageFaultCounter&) = delete;

 private:
  benchmark::State& state_;
  long start_;
};

}  // namespace bench
