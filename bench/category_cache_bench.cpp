// The category caches: writing a list of 1,000 categories to its cache file and reading it back,
// against pugixml parsing the same bytes. Prints the ratio (goal: at most 3).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "addin/instance_state.h"
#include "addin/shell_globals.h"
#include "ado/recordset.h"
#include "ado/registration.h"
#include "com/registry.h"
#include "engine/category_caches.h"
#include "engine/file_utilities.h"
#include "engine/template_lists.h"
#include "win/machine.h"

namespace {

constexpr int kCategories = 1'000;
constexpr char kCacheName[] = "WriteAndReadCache";
constexpr char kParseName[] = "PugixmlParse";

// The machine, ADO and an add-in instance the cache routines run on, for one benchmark.
struct Setting {
  Setting() {
    ado::RegisterClasses();
    shell::SetAppTitle("Scribbet");
    basGlobals::qolmCreateStorageFolders();
  }
  win::ScopedMachine machine;
  com::ScopedRegistry registry;
  addin::ScopedAddinInstance instance;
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

void PugixmlParse(benchmark::State& state) {
  std::string bytes;
  {
    Setting setting;
    const std::string path = Quillset::CategoryCachePath(Quillset::kPrivateCategoriesFile);
    basGlobals::SaveRSToFile(Categories(), path);
    bytes = win::CurrentMachine().Files().ReadAllBytes(path);
  }
  long rows = 0;
  for (auto _ : state) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size())) {
      state.SkipWithError("pugixml refused the cache");
      break;
    }
    rows = static_cast<long>(document.select_nodes("//z:row").size());
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(PugixmlParse)->Name(kParseName)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const auto cache = reporter.times.find(kCacheName);
  const auto parse = reporter.times.find(kParseName);
  if (cache == reporter.times.end() || parse == reporter.times.end() || parse->second <= 0) {
    return 0;
  }
  std::printf("cache write and read / pugixml parse of %d categories: %.2fx (goal <= 3x)\n",
              kCategories, cache->second / parse->second);
  return 0;
}
