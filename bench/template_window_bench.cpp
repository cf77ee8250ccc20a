// The template window's two costs a person feels: the list refresh after each typed key, and
// opening the window on a big folder. Goals: a refresh that lists all of 10,000 templates (copy,
// filter, sort, one item opened by its id per row, list entries, extent) at most 4 times the scan
// of the same folder; one whose search text matches a tenth of them at most half of that (2
// times); and the refresh's growth from 10,000 to 100,000 templates, divided by the growth of the
// bare reads of the same items, at most 1.3. Row positions in the list are 16-bit, so a list stops at
// its first 32,767 rows: the growth is measured with the search text that matches a tenth, so
// that every matching template is listed at both sizes. Opening the window on 10,000 private and 1,000 shared templates is printed
// beside these, with its ratio to the scan of both folders.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_conventions.h"
#include "bench/ratio_reporter.h"
#include "bench/stand_in_outlook.h"
#include "engine/quillset_state.h"
#include "engine/rdo_session.h"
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
#include "windows/frmEmail.h"

namespace {

constexpr int kSmall = 10'000;
constexpr int kLarge = 100'000;
constexpr int kShared = 1'000;
// Every tenth template's subject holds the search text.
constexpr char kSearchText[] = "quote";
constexpr char kScanName[] = "Scan10k";
constexpr char kRefreshAllName[] = "RefreshAll10k";
constexpr char kRefreshTenthName[] = "RefreshTenth10k";
constexpr char kLargeRefreshTenthName[] = "RefreshTenth100k";
constexpr char kReadsName[] = "BareReads10k";
constexpr char kLargeReadsName[] = "BareReads100k";
constexpr char kScanBothName[] = "ScanPrivateAndShared";
constexpr char kOpenName[] = "OpenWindow";

// A stand-in Outlook with the Redemption session open, a private folder of 10,000 templates, one
// of 100,000 and a shared one of 1,000; the template lists of the first two scanned once.
struct World : bench::StandInOutlook {
  World() {
    basPickFolder::InitializeRDOSession();
    // A person's mailbox with the window's folders; the big folder in a store of its own, so
    // that the 10,000 templates are looked up in a mailbox of their size.
    small = Templates("Small", kSmall);
    shared = Templates("Shared", kShared);
    archive = outlook.PersonalFolders("Archive", R"(C:\Users\jsmith\archive.pst)");
    large = Templates("Large", kLarge, archive->RootFolder());
    settings::Save(settings::LastFolderEntryid, small->EntryID());
    settings::Save(settings::LastFolderStoreid, small->StoreID());
    settings::Save(settings::SharedFolderEntryid, shared->EntryID());
    settings::Save(settings::SharedFolderStoreid, shared->StoreID());
    settings::Save(settings::SharedTemplates, "True");
    settings::Save(settings::ShowTips, "False");

    Quillset::LoadTemplates(large, nullptr, nullptr, false);
    largeList = Quillset::Data().rsPrivateTemplates;
    Quillset::LoadTemplates(small, nullptr, nullptr, false);
    smallList = Quillset::Data().rsPrivateTemplates;
  }

  Folder Templates(const std::string& name, int count, Folder parent = nullptr) {
    return FolderOf(
        name, count,
        [this, count](const Folder& folder, int i) {
          const std::string kind = i % 10 == 0 ? "Quote" : "Letter";
          outlook.AddMail(folder, kind + " " + std::to_string(count - i), "Body")
              ->SetCategories("Category " + std::to_string(i % 50));
        },
        std::move(parent));
  }

  std::shared_ptr<outlook::memory::Store> archive;
  Folder small;
  Folder large;
  Folder shared;
  std::shared_ptr<ado::Recordset> smallList;
  std::shared_ptr<ado::Recordset> largeList;
};

World& TheWorld() {
  static World world;
  return world;
}

// As the progress window runs it, over the private folder alone.
void Scan10k(benchmark::State& state) {
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    Quillset::LoadTemplates(TheWorld().small, nullptr, nullptr, true);
    transcript::Current().Clear();
  }
}
BENCHMARK(Scan10k)->Name(kScanName)->Unit(benchmark::kMillisecond);

// The refresh of the open window in private scope over the list given, with the search text.
void Refresh(benchmark::State& state, const std::shared_ptr<ado::Recordset>& list,
             const std::string& search) {
  settings::Save(settings::LoadTemplateDefault, "1");
  const auto window = EmailWindow();
  window->Show();
  window->txtSearch.SetText(search);
  Quillset::Data().rsPrivateTemplates = list;
  const bench::PageFaultCounter faults(state);
  bool listed = false;
  for (auto _ : state) {
    listed = window->UpdateEmailList();
    transcript::Current().Clear();
  }
  state.counters["listed"] = window->lstEmails.ListCount();
  if (!listed) state.SkipWithError("the refresh listed nothing");
  window->Unload();
}

void RefreshAll10k(benchmark::State& state) {
  Refresh(state, TheWorld().smallList, "");
}
BENCHMARK(RefreshAll10k)->Name(kRefreshAllName)->Unit(benchmark::kMillisecond);

void RefreshTenth10k(benchmark::State& state) {
  Refresh(state, TheWorld().smallList, kSearchText);
}
BENCHMARK(RefreshTenth10k)->Name(kRefreshTenthName)->Unit(benchmark::kMillisecond);

void RefreshTenth100k(benchmark::State& state) {
  Refresh(state, TheWorld().largeList, kSearchText);
}
BENCHMARK(RefreshTenth100k)->Name(kLargeRefreshTenthName)->Unit(benchmark::kMillisecond);

// The bare reads: the four texts of each item of the folder, through the same session as the
// scan reads them, and nothing else.
void BareReads(benchmark::State& state, const outlook::memory::Folder& folder) {
  const auto items = shell::Data()
                         .objRDOSession->GetFolderFromID(folder.EntryID(), folder.StoreID())
                         ->Items();
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    const vb::Long count = items->Count();
    for (vb::Long index = 1; index <= count; ++index) {
      const auto item = items->Item(index);
      benchmark::DoNotOptimize(item->EntryID());
      benchmark::DoNotOptimize(item->Subject());
      benchmark::DoNotOptimize(item->Parent()->StoreID());
      benchmark::DoNotOptimize(item->Categories());
    }
  }
}

void BareReads10k(benchmark::State& state) {
  BareReads(state, *TheWorld().small);
}
BENCHMARK(BareReads10k)->Name(kReadsName)->Unit(benchmark::kMillisecond);

void BareReads100k(benchmark::State& state) {
  BareReads(state, *TheWorld().large);
}
BENCHMARK(BareReads100k)->Name(kLargeReadsName)->Unit(benchmark::kMillisecond);

void ScanPrivateAndShared(benchmark::State& state) {
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    Quillset::LoadTemplates(TheWorld().small, TheWorld().shared, nullptr, true);
    transcript::Current().Clear();
  }
}
BENCHMARK(ScanPrivateAndShared)->Name(kScanBothName)->Unit(benchmark::kMillisecond);

// The window opened on all templates, through its load (scan, caches, refresh) and activation.
void OpenWindow(benchmark::State& state) {
  settings::Save(settings::LoadTemplateDefault, "0");
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    const auto window = EmailWindow();
    window->Show();
    state.PauseTiming();
    window->Unload();
    transcript::Current().Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenWindow)->Name(kOpenName)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  bench::RatioReporter reporter;
  TheWorld();
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  const std::string small = std::to_string(kSmall);
  const std::string large = std::to_string(kLarge);
  const double scan = reporter.Median(kScanName);
  reporter.PrintGoal("refresh listing all / scan of " + small + " templates",
                     bench::Ratio(reporter.Median(kRefreshAllName), scan), 4);
  reporter.PrintGoal("refresh with a search matching a tenth / scan of " + small + " templates",
                     bench::Ratio(reporter.Median(kRefreshTenthName), scan), 2);
  const double refreshGrowth =
      bench::Ratio(reporter.Median(kLargeRefreshTenthName), reporter.Median(kRefreshTenthName));
  const double readsGrowth =
      bench::Ratio(reporter.Median(kLargeReadsName), reporter.Median(kReadsName));
  reporter.PrintGoal("refresh's growth / bare reads' growth from " + small + " to " + large +
                         " templates",
                     bench::Ratio(refreshGrowth, readsGrowth), 1.3);
  reporter.PrintFigure("opening the window on " + small + " private and " +
                           std::to_string(kShared) + " shared templates / their scan",
                       bench::Ratio(reporter.Median(kOpenName), reporter.Median(kScanBothName)));
  return bench::Summary(reporter);
}
