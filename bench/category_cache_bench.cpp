// The category caches: writing a list of 1,000 categories as its cache text and reading it back,
// against pugixml parsing the same bytes and saving them again. Goal: the rowset work the caches
// do in memory (save to a stream, ANSI text, stream, open) at most 2 times pugixml's. Shown for
// reference: the whole round trip through the cache file, where the file system's costs count.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "bench/bench_conventions.h"
#include "bench/ratio_reporter.h"
#include "engine/category_cache_files.h"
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
  return bench::Summary(reporter);
}
