#include "bench/bench_conventions.h"

#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>

#include <climits>
#include <cstdio>

namespace bench {

namespace {

void PinToOneProcessor() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (!CPU_ISSET(cpu, &allowed)) continue;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0) std::perror("sched_setaffinity");
    return;
  }
}

// Big blocks come from the heap rather than from a mapping of their own (which would be unmapped
// on free and faulted in afresh on the next call), and freed memory stays with the program.
void KeepFreedMemory() {
  if (mallopt(M_MMAP_MAX, 0) == 0) std::fputs("mallopt(M_MMAP_MAX) refused\n", stderr);
  if (mallopt(M_TRIM_THRESHOLD, INT_MAX) == 0) {
    std::fputs("mallopt(M_TRIM_THRESHOLD) refused\n", stderr);
  }
}

long PageFaultsSoFar() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

}  // namespace

void SteadyMachine() {
  PinToOneProcessor();
  KeepFreedMemory();
}

PageFaultCounter::PageFaultCounter(benchmark::State& state)
    : state_(state), start_(PageFaultsSoFar()) {}

PageFaultCounter::~PageFaultCounter() {
  state_.counters["faults"] = benchmark::Counter(static_cast<double>(PageFaultsSoFar() - start_),
                                                 benchmark::Counter::kAvgIterations);
}

}  // namespace bench
