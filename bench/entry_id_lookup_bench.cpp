// Opening items and folders by entry id through the namespace, as the add-in opens each template
// it lists, on a store of 1,000 items and on one of 100,000 (in folders of ten items each, so
// 100 and 10,000 folders). Each timed pass opens the same number of ids, spread evenly over the
// store. Goals: opening an item in the big store at most 2 times opening one in the small store,
// and the same for folders: the cost of a lookup must not grow with the store.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_conventions.h"
#include "bench/ratio_reporter.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/namespace.h"

namespace {

constexpr int kSmall = 1'000;
constexpr int kLarge = 100'000;
constexpr int kItemsPerFolder = 10;
constexpr int kItemLookups = 1'000;   // per pass, on either store
constexpr int kFolderLookups = 100;  // per pass, on either store
constexpr char kSmallItemName[] = "ItemById1k";
constexpr char kLargeItemName[] = "ItemById100k";
constexpr char kSmallFolderName[] = "FolderById1k";
constexpr char kLargeFolderName[] = "FolderById100k";

// A profile whose one store holds the templates, and the ids the benchmarks open.
struct Profile {
  explicit Profile(int itemCount) {
    const auto mailbox = outlook.ExchangeMailbox("Mailbox - Jane Smith");
    storeId = mailbox->StoreID();
    const auto templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
    std::vector<std::string> allItems;
    std::vector<std::string> allFolders;
    std::shared_ptr<outlook::memory::Folder> folder;
    for (int i = 0; i < itemCount; ++i) {
      if (i % kItemsPerFolder == 0) {
        folder = outlook.AddFolder(templates, "Group " + std::to_string(i / kItemsPerFolder));
        allFolders.push_back(folder->StoredEntryID());
      }
      allItems.push_back(outlook.AddMail(folder, "Template " + std::to_string(i), "Body")
                             ->StoredEntryID());
    }
    itemIds = EvenlySpread(allItems, kItemLookups);
    folderIds = EvenlySpread(allFolders, kFolderLookups);
    session = outlook.App()->GetNamespace("MAPI");
  }

  static std::vector<std::string> EvenlySpread(const std::vector<std::string>& ids, int count) {
    std::vector<std::string> picked;
    for (int i = 0; i < count; ++i) {
      picked.push_back(ids[ids.size() * static_cast<std::size_t>(i) / count]);
    }
    return picked;
  }

  outlook::memory::Builder outlook;
  std::shared_ptr<outlook::Namespace> session;
  std::string storeId;
  std::vector<std::string> itemIds;
  std::vector<std::string> folderIds;
};

Profile& SmallProfile() {
  static Profile profile(kSmall);
  return profile;
}

Profile& LargeProfile() {
  static Profile profile(kLarge);
  return profile;
}

// As the add-in opens a template: its entry id and its store's id.
void OpenItems(benchmark::State& state, const Profile& profile) {
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    for (const std::string& entryId : profile.itemIds) {
      benchmark::DoNotOptimize(profile.session->GetItemFromID(entryId, profile.storeId));
    }
  }
  state.counters["lookups"] = static_cast<double>(profile.itemIds.size());
}

void OpenFolders(benchmark::State& state, const Profile& profile) {
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    for (const std::string& entryId : profile.folderIds) {
      benchmark::DoNotOptimize(profile.session->GetFolderFromID(entryId, profile.storeId));
    }
  }
  state.counters["lookups"] = static_cast<double>(profile.folderIds.size());
}

void ItemById1k(benchmark::State& state) {
  OpenItems(state, SmallProfile());
}
BENCHMARK(ItemById1k)->Name(kSmallItemName)->Unit(benchmark::kMicrosecond);

void ItemById100k(benchmark::State& state) {
  OpenItems(state, LargeProfile());
}
BENCHMARK(ItemById100k)->Name(kLargeItemName)->Unit(benchmark::kMicrosecond);

void FolderById1k(benchmark::State& state) {
  OpenFolders(state, SmallProfile());
}
BENCHMARK(FolderById1k)->Name(kSmallFolderName)->Unit(benchmark::kMicrosecond);

void FolderById100k(benchmark::State& state) {
  OpenFolders(state, LargeProfile());
}
BENCHMARK(FolderById100k)->Name(kLargeFolderName)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  bench::RatioReporter reporter;
  SmallProfile();
  LargeProfile();
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  const std::string small = std::to_string(kSmall);
  const std::string large = std::to_string(kLarge);
  reporter.PrintGoal("GetItemFromID on a store of " + large + " items / of " + small + " items",
                     bench::Ratio(reporter.Median(kLargeItemName), reporter.Median(kSmallItemName)),
                     2);
  reporter.PrintGoal(
      "GetFolderFromID on a store of " + large + " items / of " + small + " items",
      bench::Ratio(reporter.Median(kLargeFolderName), reporter.Median(kSmallFolderName)), 2);
  return bench::Summary(reporter);
}
