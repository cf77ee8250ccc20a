// Gathering a running process for the reschedule wizard: the two passes over the calendar that
// find the run's 20 appointments by their group key, and their ordering by start. Goals: in a
// calendar of 10,000 appointments at most 3 times reading the Mileage of every item twice (the
// two passes' floor), and the gathering's growth from 10,000 to 100,000 appointments at most 1.3
// times the floor's own growth over the same step (ten times the items no longer fit the
// caches, which slows the bare reading as much as the gathering).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "bench/bench_conventions.h"
#include "bench/ratio_reporter.h"
#include "bench/stand_in_outlook.h"
#include "platform/com/registry.h"
#include "platform/forms/desktop.h"
#include "platform/outlook/item.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/folder.h"
#include "platform/vb/date.h"
#include "platform/win/machine.h"
#include "process/weekend_rule.h"
#include "scheduling/process_group.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"

namespace {

constexpr int kSmall = 10'000;
constexpr int kLarge = 100'000;
constexpr int kRunLength = 20;
constexpr char kCollectSmallName[] = "Collect10000";
constexpr char kCollectLargeName[] = "Collect100000";
constexpr char kFloorName[] = "ReadMileageTwice10000";
constexpr char kLargeFloorName[] = "ReadMileageTwice100000";
constexpr char kGroup[] = "00GROUP42";

// Two calendars of 10,000 and 100,000 appointments. Most belong to other runs, every seventh to
// none; the run's 20 are spread through each calendar, latest first.
struct World : bench::StandInOutlook {
  World() {
    small = Fill("Calendar 10000", kSmall);
    large = Fill("Calendar 100000", kLarge);
  }

  Folder Fill(const std::string& name, int count) {
    const int spacing = count / kRunLength;
    int runEvent = kRunLength;
    return FolderOf(name, count, [&](const Folder& folder, int index) {
      const int i = index + 1;
      const auto item =
          outlook.AddItem(folder, outlook::olAppointment, "Item " + std::to_string(i));
      const bool inRun = i % spacing == 0 && runEvent > 0;
      const double offset = inRun ? runEvent : i % 365;
      const vb::Date day = vb::DateSerial(2026, 3, 2) + offset;
      item->SetStart(day + vb::TimeSerial(9, 0, 0));
      item->SetEnd(day + vb::TimeSerial(10, 0, 0));
      if (inRun) {
        item->SetMileage(std::string(",ZBProcessGroup=") + kGroup + ",,ZBProcessEventNum=" +
                         std::to_string(runEvent) + ",");
        --runEvent;
      } else if (i % 7 != 0) {
        item->SetMileage(",ZBProcessGroup=00OTHER" + std::to_string(i % 500) +
                         ",,ZBProcessEventNum=" + std::to_string(i % 30 + 1) + ",");
      }
      item->Save();
    });
  }

  Folder small;
  Folder large;
};

World& TheWorld() {
  static World world;
  return world;
}

// What the wizard does at loading: both passes, then the ordering that finds the open one.
void Collect(benchmark::State& state, const outlook::Folder& calendar) {
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    const AppointmentRecords found = scheduling::CollectProcessGroup(calendar, kGroup);
    if (!found.IsDimensioned() || found.UBound() != kRunLength) {
      state.SkipWithError("the run was not found whole");
      break;
    }
    AppointmentRecords ordered(1, kRunLength);
    const modProcess::AppointmentOrder order = modProcess::Appointmentsort(found, ordered, 7);
    if (order.failed || !order.position) {
      state.SkipWithError("the run could not be ordered");
      break;
    }
    benchmark::DoNotOptimize(order.position);
  }
}

void Collect10000(benchmark::State& state) { Collect(state, *TheWorld().small); }
BENCHMARK(Collect10000)->Name(kCollectSmallName)->Unit(benchmark::kMillisecond);

void Collect100000(benchmark::State& state) { Collect(state, *TheWorld().large); }
BENCHMARK(Collect100000)->Name(kCollectLargeName)->Unit(benchmark::kMillisecond);

// The floor: every item's Mileage read once in each of two passes, and nothing else.
void ReadMileageTwice(benchmark::State& state, const outlook::Folder& calendar) {
  const auto items = calendar.Items();
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    for (int pass = 0; pass < 2; ++pass) {
      const vb::Long count = items->Count();
      for (vb::Long i = 1; i <= count; ++i) {
        const std::string mileage = items->Item(i)->Mileage();
        benchmark::DoNotOptimize(mileage.data());
      }
    }
  }
}

void ReadMileageTwice10000(benchmark::State& state) { ReadMileageTwice(state, *TheWorld().small); }
BENCHMARK(ReadMileageTwice10000)->Name(kFloorName)->Unit(benchmark::kMillisecond);

void ReadMileageTwice100000(benchmark::State& state) { ReadMileageTwice(state, *TheWorld().large); }
BENCHMARK(ReadMileageTwice100000)->Name(kLargeFloorName)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  reporter.PrintGoal("gathering a run of 20 from 10,000 appointments / reading every Mileage "
                     "twice",
                     bench::Ratio(reporter.Median(kCollectSmallName), reporter.Median(kFloorName)),
                     3);
  const double collectGrowth =
      bench::Ratio(reporter.Median(kCollectLargeName), reporter.Median(kCollectSmallName));
  const double floorGrowth =
      bench::Ratio(reporter.Median(kLargeFloorName), reporter.Median(kFloorName));
  reporter.PrintGoal("gathering's growth / bare reading's growth from 10,000 to 100,000 "
                     "appointments",
                     bench::Ratio(collectGrowth, floorGrowth), 1.3);
  reporter.PrintFigure("gathering from 100,000 appointments / from 10,000", collectGrowth);
  reporter.PrintFigure("reading every Mileage twice, 100,000 / 10,000", floorGrowth);
  return bench::Summary(reporter);
}
