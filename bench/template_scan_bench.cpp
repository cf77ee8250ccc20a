// The scan behind the template window: 10,000 templates (three categories each, 50 distinct)
// against a bare loop that reads the same five fields of the same items from the stand-in
// store, and 100,000 templates against 10,000. Prints both ratios (goals: at most 2, and at
// most 12).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
#include "ratio_reporter.h"
#include "shell/instance_state.h"
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"

namespace {

constexpr int kSmall = 10'000;
constexpr int kLarge = 100'000;
constexpr int kDistinctCategories = 50;
constexpr char kScanName[] = "Scan10k";
constexpr char kLoopName[] = "BareLoop10k";
constexpr char kLargeScanName[] = "Scan100k";
constexpr char kLargeLoopName[] = "BareLoop100k";
constexpr char kAdoRowsName[] = "AdoRowsOnly10k";

// A stand-in Outlook with the Redemption session open and two template folders.
struct World {
  World() {
    ado::RegisterClasses();
    mailbox = outlook.ExchangeMailbox("Mailbox - Jane Smith");
    com::Register("Outlook.Application", [app = outlook.App()] { return app; });
    redemption = std::make_shared<redemption::memory::Library>(outlook.App());
    redemption->Register();
    shell::Data().gOutlookApp = outlook.App();
    shell::SetAppTitle("Scribbet");
    basPickFolder::InitializeRDOSession();
    small = Folder("Small", kSmall);
    large = Folder("Large", kLarge);
  }

  std::shared_ptr<outlook::memory::Folder> Folder(const std::string& name, int count) {
    auto folder = outlook.AddFolder(mailbox->RootFolder(), name);
    for (int i = 0; i < count; ++i) {
      const auto category = [i](int offset) {
        return "Category " + std::to_string((i + offset) % kDistinctCategories);
      };
      outlook.AddMail(folder, "Template " + std::to_string(i), "Body")
          ->SetCategories(category(0) + ", " + category(7) + ", " + category(19));
    }
    return folder;
  }

  win::ScopedMachine machine;
  forms::ScopedDesktop desktop;
  com::ScopedRegistry registry;
  shell::ScopedAddinInstance instance;
  outlook::memory::Builder outlook;
  std::shared_ptr<outlook::memory::Store> mailbox;
  std::shared_ptr<redemption::memory::Library> redemption;
  std::shared_ptr<outlook::memory::Folder> small;
  std::shared_ptr<outlook::memory::Folder> large;
};

World& TheWorld() {
  static World world;
  return world;
}

// As the progress window runs it: with the progress display.
void Scan(benchmark::State& state, const std::shared_ptr<outlook::memory::Folder>& folder) {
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

// The five fields the scan reads of each item, through the same Redemption folder.
void BareLoop(benchmark::State& state, const std::shared_ptr<outlook::memory::Folder>& folder) {
  const auto items =
      shell::Data().objRDOSession->GetFolderFromID(folder->EntryID(), folder->StoreID())->Items();
  for (auto _ : state) {
    const long count = items->Count();
    for (long index = 1; index <= count; ++index) {
      const auto item = items->Item(index);
      benchmark::DoNotOptimize(item->MessageClass());
      benchmark::DoNotOptimize(item->EntryID());
      benchmark::DoNotOptimize(item->Subject());
      benchmark::DoNotOptimize(item->Parent()->StoreID());
      benchmark::DoNotOptimize(item->Categories());
    }
  }
}
void BareLoop10k(benchmark::State& state) {
  BareLoop(state, TheWorld().small);
}
BENCHMARK(BareLoop10k)->Name(kLoopName)->Unit(benchmark::kMillisecond);

// For the report: how reading the stand-in store alone grows from 10,000 to 100,000 items.
void BareLoop100k(benchmark::State& state) {
  BareLoop(state, TheWorld().large);
}
BENCHMARK(BareLoop100k)->Name(kLargeLoopName)->Unit(benchmark::kMillisecond);

// For the report: what the stand-in ADO alone costs for the rows of the scan (a new list, a row
// of four texts per template, as the scan writes them), without reading any item.
void AdoRowsOnly10k(benchmark::State& state) {
  const auto& folder = TheWorld().small;
  const auto items = folder->Items();
  std::vector<std::array<std::string, 4>> texts;
  for (long index = 1; index <= items->Count(); ++index) {
    const auto item = items->Item(index);
    texts.push_back({item->EntryID(), folder->StoreID(), item->Subject(), item->Categories()});
  }
  for (auto _ : state) {
    const auto list = Quillset::NewTemplateList();
    ado::Field entryId = list->Fields()(Quillset::kEntryIdField);
    ado::Field storeId = list->Fields()(Quillset::kStoreIdField);
    ado::Field subject = list->Fields()(Quillset::kSubjectField);
    ado::Field categories = list->Fields()(Quillset::kCategoriesField);
    for (const auto& row : texts) {
      list->AddNew();
      entryId.SetText(row[0]);
      storeId.SetText(row[1]);
      subject.SetText(row[2]);
      categories.SetText(row[3]);
      list->Update();
    }
    benchmark::DoNotOptimize(list->RecordCount());
  }
}
BENCHMARK(AdoRowsOnly10k)->Name(kAdoRowsName)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  TheWorld();
  if (!RunBenchmarks(argc, argv, reporter)) return 1;
  const std::string small = std::to_string(kSmall);
  const std::string large = std::to_string(kLarge);
  reporter.PrintRatio(kScanName, kLoopName, "scan / bare loop over " + small + " templates", "2x");
  reporter.PrintRatio(kLargeScanName, kScanName,
                      "scan of " + large + " / scan of " + small + " templates", "12x");
  // What the stand-in platform alone costs, for judging the two ratios above.
  reporter.PrintRatio(kAdoRowsName, kLoopName,
                      "  stand-in ADO rows alone / bare loop over " + small + " templates");
  reporter.PrintRatio(kLargeLoopName, kLoopName,
                      "  bare loop over " + large + " / over " + small + " templates");
  return 0;
}
