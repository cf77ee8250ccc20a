// The scan behind the template window, over 10,000 and 100,000 templates (three categories
// each, 50 distinct). Goals: over 10,000 templates, at most 1.5 times a reference that does the
// work the scan cannot avoid (the same five fields of each item read from the stand-in store
// and a row of four texts written to a new template list); and from 10,000 to 100,000
// templates, growing at most 1.2 times as much as those bare reads alone grow (which measures
// what the memory hierarchy makes of ten times the items).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_conventions.h"
#include "bench/ratio_reporter.h"
#include "bench/stand_in_outlook.h"
#include "engine/quillset_state.h"
#include "engine/rdo_session.h"
#include "engine/template_lists.h"
#include "engine/template_scan.h"
#include "platform/ado/registration.h"
#include "platform/com/registry.h"
#include "platform/forms/desktop.h"
#include "platform/outlook/item.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/builder.h"
#include "platform/redemption/memory/library.h"
#include "platform/transcript/transcript.h"
#include "platform/win/machine.h"
#include "shell/instance_state.h"
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"

namespace {

constexpr int kSmall = 10'000;
constexpr int kLarge = 100'000;
constexpr int kDistinctCategories = 50;
constexpr char kScanName[] = "Scan10k";
constexpr char kReadsAndRowsName[] = "ReadsAndRows10k";
constexpr char kLoopName[] = "BareReads10k";
constexpr char kLargeScanName[] = "Scan100k";
constexpr char kLargeLoopName[] = "BareReads100k";

// A stand-in Outlook with the Redemption session open and two template folders.
struct World : bench::StandInOutlook {
  World() {
    basPickFolder::InitializeRDOSession();
    small = Templates("Small", kSmall);
    large = Templates("Large", kLarge);
  }

  Folder Templates(const std::string& name, int count) {
    return FolderOf(name, count, [this](const Folder& folder, int i) {
      const auto category = [i](int offset) {
        return "Category " + std::to_string((i + offset) % kDistinctCategories);
      };
      outlook.AddMail(folder, "Template " + std::to_string(i), "Body")
          ->SetCategories(category(0) + ", " + category(7) + ", " + category(19));
    });
  }

  Folder small;
  Folder large;
};

World& TheWorld() {
  static World world;
  return world;
}

// As the progress window runs it: with the progress display.
void Scan(benchmark::State& state, const std::shared_ptr<outlook::memory::Folder>& folder) {
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    Quillset::LoadTemplates(folder, nullptr, nullptr, true);
    transcript::Current().Clear();
  }
  state.counters["rows"] = static_cast<double>(Quillset::Data().rsPrivateTemplates->RecordCount());
  state.counters["categories"] =
      static_cast<double>(Quillset::Data().rsPrivateCategories->RecordCount());
}

void Scan10k(benchmark::State& state) {
  Scan(state, TheWorld().small);
}
BENCHMARK(Scan10k)->Name(kScanName)->Unit(benchmark::kMillisecond);

void Scan100k(benchmark::State& state) {
  Scan(state, TheWorld().large);
}
BENCHMARK(Scan100k)->Name(kLargeScanName)->Unit(benchmark::kMillisecond);

// The items of the folder, read through the same Redemption session as the scan reads them.
std::shared_ptr<outlook::Items> RedemptionItems(const outlook::memory::Folder& folder) {
  return shell::Data()
      .objRDOSession->GetFolderFromID(folder.EntryID(), folder.StoreID())
      ->Items();
}

// The bare reads: the five fields the scan reads of each item, and nothing else.
void BareReads(benchmark::State& state, const std::shared_ptr<outlook::memory::Folder>& folder) {
  const auto items = RedemptionItems(*folder);
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    const vb::Long count = items->Count();
    for (vb::Long index = 1; index <= count; ++index) {
      const auto item = items->Item(index);
      benchmark::DoNotOptimize(item->MessageClass());
      benchmark::DoNotOptimize(item->EntryID());
      benchmark::DoNotOptimize(item->Subject());
      benchmark::DoNotOptimize(item->Parent()->StoreID());
      benchmark::DoNotOptimize(item->Categories());
    }
  }
}

void BareReads10k(benchmark::State& state) {
  BareReads(state, TheWorld().small);
}
BENCHMARK(BareReads10k)->Name(kLoopName)->Unit(benchmark::kMillisecond);

void BareReads100k(benchmark::State& state) {
  BareReads(state, TheWorld().large);
}
BENCHMARK(BareReads100k)->Name(kLargeLoopName)->Unit(benchmark::kMillisecond);

// The reference for the scan: the bare reads, each item's four texts written as a row of a new
// template list, as the scan writes them; no category list, no progress.
void ReadsAndRows10k(benchmark::State& state) {
  const auto items = RedemptionItems(*TheWorld().small);
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    const auto list = Quillset::NewTemplateList();
    ado::Field entryId = list->Fields()(Quillset::kEntryIdField);
    ado::Field storeId = list->Fields()(Quillset::kStoreIdField);
    ado::Field subject = list->Fields()(Quillset::kSubjectField);
    ado::Field categories = list->Fields()(Quillset::kCategoriesField);
    const vb::Long count = items->Count();
    for (vb::Long index = 1; index <= count; ++index) {
      const auto item = items->Item(index);
      benchmark::DoNotOptimize(item->MessageClass());
      list->AddNew();
      entryId.SetText(item->EntryID());
      storeId.SetText(item->Parent()->StoreID());
      subject.SetText(item->Subject());
      categories.SetText(item->Categories());
      list->Update();
    }
    benchmark::DoNotOptimize(list->RecordCount());
  }
}
BENCHMARK(ReadsAndRows10k)->Name(kReadsAndRowsName)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  bench::RatioReporter reporter;
  TheWorld();
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  const std::string small = std::to_string(kSmall);
  const std::string large = std::to_string(kLarge);
  const double scanGrowth =
      bench::Ratio(reporter.Median(kLargeScanName), reporter.Median(kScanName));
  const double readsGrowth =
      bench::Ratio(reporter.Median(kLargeLoopName), reporter.Median(kLoopName));
  reporter.PrintGoal("scan / bare reads and list rows over " + small + " templates",
                     bench::Ratio(reporter.Median(kScanName), reporter.Median(kReadsAndRowsName)),
                     1.5);
  reporter.PrintGoal("scan's growth / bare reads' growth from " + small + " to " + large +
                         " templates",
                     bench::Ratio(scanGrowth, readsGrowth), 1.2);
  reporter.PrintFigure("scan of " + large + " / scan of " + small + " templates", scanGrowth);
  reporter.PrintFigure("bare reads of " + large + " / of " + small + " templates", readsGrowth);
  return bench::Summary(reporter);
}
