// The category caches: writing a list of 1,000 categories as its cache text and reading it back,
// against pugixml parsing the same bytes and saving them again. Goal: the rowset work the caches
// do in memory (save to a stream, ANSI text, stream, open) at most 2 times pugixml's. Shown for
// reference: the whole round trip through the cache file, where the file system's costs count.
// Also saving a template's categories into a list and its cache, 3,000 against 30,000 new ones.
// Goal: a category costs the same however many the list holds, so 30,000 take at most 12 times
// as long as 3,000.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "bench/bench_conventions.h"
#include "bench/ratio_reporter.h"
#include "engine/category_cache_files.h"
#include "engine/category_updates.h"
#include "engine/storage_folders.h"
#include "engine/template_lists.h"
#include "platform/ado/recordset.h"
#include "platform/ado/registration.h"
#include "platform/ado/stream.h"
#include "platform/com/registry.h"
#include "platform/win/ansi.h"
#include "platform/win/machine.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"

namespace {

constexpr int kCategories = 1'000;
constexpr char kCacheName[] = "WriteAndReadCache";
constexpr char kCacheTextName[] = "WriteAndReadCacheText";
constexpr char kPugixmlName[] = "PugixmlParseAndSave";
constexpr int kFewSaved = 3'000;
constexpr int kManySaved = 30'000;
constexpr char kFewSavedName[] = "SaveTemplateCategories3k";
constexpr char kManySavedName[] = "SaveTemplateCategories30k";

// The machine, ADO and an add-in instance the cache routines run on, for one benchmark.
struct Setting {
  Setting() {
    ado::RegisterClasses();
    shell::SetAppTitle("Scribbet");
    basGlobals::qolmCreateStorageFolders();
  }
  win::ScopedMachine machine;
  com::ScopedRegistry registry;
  shell::ScopedAddinInstance instance;
};

// Names as people give them: mixed case, a few with blanks, apostrophes and accents.
std::shared_ptr<ado::Recordset> Categories() {
  static const char* const kWords[] = {"Sales",     "Support",   "O'Brien",  "Quotes",
                                       "Caf\u00e9", "Follow up", "Renewals", "Partners"};
  auto list = Quillset::NewCategoryList();
  for (int i = 0; i < kCategories; ++i) {
    list->AddNew({Quillset::kCategoryField},
                 {std::string(kWords[i % 8]) + " " + std::to_string(i)});
  }
  return list;
}

void WriteAndReadCache(benchmark::State& state) {
  Setting setting;
  const std::shared_ptr<ado::Recordset> list = Categories();
  const std::string path = Quillset::CategoryCachePath(Quillset::kPrivateCategoriesFile);
  long rows = 0;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    basGlobals::SaveRSToFile(list, path);
    std::shared_ptr<ado::Recordset> loaded;
    if (!basGlobals::LoadRSFromFile(loaded, path)) {
      state.SkipWithError("the cache did not read back");
      break;
    }
    rows = loaded->RecordCount();
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(WriteAndReadCache)->Name(kCacheName)->Unit(benchmark::kMicrosecond);

// The caches' own steps without the file: the list saved into a stream, its text as the ANSI
// bytes the file would hold, and those bytes opened again as a list.
void WriteAndReadCacheText(benchmark::State& state) {
  Setting setting;
  const std::shared_ptr<ado::Recordset> list = Categories();
  long rows = 0;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    ado::Stream saved;
    saved.Open();
    list->Save(saved, ado::adPersistXML);
    saved.SetPosition(0);
    const std::string bytes = win::ToAnsi(saved.ReadText());
    ado::Stream read;
    read.Open();
    read.WriteText(win::FromAnsi(bytes));
    read.SetPosition(0);
    ado::Recordset loaded;
    loaded.Open(read);
    rows = loaded.RecordCount();
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(WriteAndReadCacheText)->Name(kCacheTextName)->Unit(benchmark::kMicrosecond);

// Appends what pugixml saves to a text, as the cache's stream holds it.
struct TextWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, size_t size) override {
    text.append(static_cast<const char*>(data), size);
  }
};

// The reference: the cache's bytes parsed into a document and the document saved as text again.
void PugixmlParseAndSave(benchmark::State& state) {
  std::string bytes;
  {
    Setting setting;
    const std::string path = Quillset::CategoryCachePath(Quillset::kPrivateCategoriesFile);
    basGlobals::SaveRSToFile(Categories(), path);
    bytes = win::CurrentMachine().Files().ReadAllBytes(path);
  }
  long rows = 0;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size())) {
      state.SkipWithError("pugixml refused the cache");
      break;
    }
    rows = static_cast<long>(document.select_nodes("//z:row").size());
    TextWriter saved;
    document.save(saved, "", pugi::format_raw);
    benchmark::DoNotOptimize(saved.text.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(PugixmlParseAndSave)->Name(kPugixmlName)->Unit(benchmark::kMicrosecond);

// A draft's categories text: distinct names, so every one is checked against the list and added.
std::string CategoriesText(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ", ";
    text += "Category " + std::to_string(i);
  }
  return text;
}

// As the save-as-template window saves a template with categories to the private folder when no
// cache could be read: the list is made, filled and written to the cache.
void SaveTemplateCategories(benchmark::State& state, int count) {
  Setting setting;
  const std::string text = CategoriesText(count);
  long rows = 0;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    std::shared_ptr<ado::Recordset> list;
    Quillset::UpdateCategoryOnNew(text, list, true, false);
    rows = list->RecordCount();
  }
  if (rows != count) state.SkipWithError("the categories were not all added");
  state.counters["rows"] = static_cast<double>(rows);
}

void SaveTemplateCategories3k(benchmark::State& state) {
  SaveTemplateCategories(state, kFewSaved);
}
BENCHMARK(SaveTemplateCategories3k)->Name(kFewSavedName)->Unit(benchmark::kMillisecond);

void SaveTemplateCategories30k(benchmark::State& state) {
  SaveTemplateCategories(state, kManySaved);
}
BENCHMARK(SaveTemplateCategories30k)->Name(kManySavedName)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  const std::string categories = std::to_string(kCategories) + " categories";
  const double pugixml = reporter.Median(kPugixmlName);
  reporter.PrintGoal("cache text write and read / pugixml parse and save of " + categories,
                     bench::Ratio(reporter.Median(kCacheTextName), pugixml), 2);
  reporter.PrintFigure("cache file write and read / pugixml parse and save of " + categories,
                       bench::Ratio(reporter.Median(kCacheName), pugixml));
  reporter.PrintGoal("saving a template with " + std::to_string(kManySaved) +
                         " categories / with " + std::to_string(kFewSaved),
                     bench::Ratio(reporter.Median(kManySavedName), reporter.Median(kFewSavedName)),
                     12);
  return bench::Summary(reporter);
}
