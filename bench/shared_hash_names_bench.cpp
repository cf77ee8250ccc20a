// Names that all share one value of the standard library's hash, as whoever writes a file can
// make them (tests/std_hash_collisions.h), against as many other names of the same length: in a
// mailbox whose one mail has 100,000 user properties (loaded and saved from and to its text),
// in a settings file of 100,000 keys in one section (loaded, each key read once, one key saved),
// and in a rowset document of 50,000 columns (opened into a recordset). Goal: for each, the
// shared names take at most 3 times as long as the others: the tables behind them hash with a
// key of their own.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_conventions.h"
#include "bench/ratio_reporter.h"
#include "bench/workloads.h"
#include "host/mailbox/mailbox_file.h"
#include "platform/json/ordered_json.h"
#include "platform/outlook/memory/builder.h"
#include "platform/win/settings_store.h"
#include "std_hash_collisions.h"

namespace {

constexpr int kMembers = 100'000;
constexpr int kColumns = 50'000;  // the document stays under the reader's size bound
constexpr char kApplication[] = "Ombrine";
constexpr char kSection[] = "Shared";

enum Names { kShared, kOther };

// Names of the generator's length and letters, made at random.
std::vector<std::string> OtherNames(const std::vector<std::string>& shared) {
  test_support::std_hash::RandomLetters random;
  std::vector<std::string> names;
  for (const std::string& name : shared) names.push_back("Other" + random.Next(name.size() - 5));
  return names;
}

struct NameSets {
  explicit NameSets(int count) : shared(test_support::NamesSharingOneStdHash(count)) {
    other = OtherNames(shared);
  }
  const std::vector<std::string>& Of(Names names) const {
    return names == kShared ? shared : other;
  }
  std::vector<std::string> shared;
  std::vector<std::string> other;
};

std::string MailboxWithUserProperties(const std::vector<std::string>& names) {
  outlook::memory::Builder outlook;
  outlook.ExchangeMailbox();
  const auto inbox = outlook.Mailbox()->DefaultStore()->DefaultFolder(outlook::olFolderInbox);
  outlook.AddMail(inbox, "Many properties", "Body")->Save();
  json::OrderedJson file = json::OrderedJson::parse(host::SaveMailbox(*outlook.App()));
  json::OrderedJson properties = json::OrderedJson::object();
  for (const std::string& name : names) properties[name] = "value";
  for (auto& store : file["stores"]) {
    for (auto& mailFolder : store["root"]["folders"]) {
      if (mailFolder.contains("items")) mailFolder["items"][0]["userProperties"] = properties;
    }
  }
  return file.dump(2) + "\n";
}

std::string RowsetDocument(const std::vector<std::string>& names) {
  std::string schema;
  std::string row;
  for (const std::string& name : names) {
    schema += "<s:AttributeType name='" + name + "'/>";
    row += " " + name + "='v'";
  }
  return "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
         "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' "
         "xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>"
         "<s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly'>" +
         schema + "</s:ElementType></s:Schema><rs:data><z:row" + row + "/></rs:data></xml>";
}

// Every input, made once before any benchmark runs; the settings files in a folder of their
// own, removed at the end.
struct Inputs {
  Inputs() : members(kMembers), columns(kColumns) {
    std::string folderName = (std::filesystem::temp_directory_path() / "shared-XXXXXX").string();
    if (::mkdtemp(folderName.data()) == nullptr) std::perror("mkdtemp");
    folder = folderName;
    for (const Names names : {kShared, kOther}) {
      mailbox[names] = MailboxWithUserProperties(members.Of(names));
      rowset[names] = RowsetDocument(columns.Of(names));
      json::OrderedJson values = json::OrderedJson::object();
      for (const std::string& name : members.Of(names)) values[name] = "value";
      json::OrderedJson file;
      file[kApplication][kSection] = std::move(values);
      std::ofstream(Settings(names)) << file.dump(2) << '\n';
    }
  }
  ~Inputs() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::filesystem::path Settings(Names names) const {
    return folder / (names == kShared ? "shared.json" : "other.json");
  }

  NameSets members;
  NameSets columns;
  std::filesystem::path folder;
  std::string mailbox[2];
  std::string rowset[2];
};

const Inputs& TheInputs() {
  static const Inputs inputs;
  return inputs;
}

void MailboxUserProperties(benchmark::State& state) {
  const auto names = static_cast<Names>(state.range(0));
  bench::LoadAndSaveMailbox(state, TheInputs().mailbox[names]);
}
BENCHMARK(MailboxUserProperties)->Arg(kShared)->Arg(kOther)->Unit(benchmark::kMillisecond);

void SettingsKeys(benchmark::State& state) {
  const auto names = static_cast<Names>(state.range(0));
  const std::filesystem::path file = TheInputs().Settings(names);
  const std::vector<std::string>& keys = TheInputs().members.Of(names);
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    win::SettingsStore settings(file);
    for (const std::string& key : keys) {
      benchmark::DoNotOptimize(settings.GetSetting(kApplication, kSection, key));
    }
    settings.SaveSetting(kApplication, kSection, keys[keys.size() / 2], "changed");
    if (!settings.SaveFailure().empty()) state.SkipWithError("the file was not written");
  }
}
BENCHMARK(SettingsKeys)->Arg(kShared)->Arg(kOther)->Unit(benchmark::kMillisecond);

void RowsetColumns(benchmark::State& state) {
  const auto names = static_cast<Names>(state.range(0));
  if (bench::OpenRowset(state, TheInputs().rowset[names]) != kColumns) state.SkipWithError("the document did not read whole");
}
BENCHMARK(RowsetColumns)->Arg(kShared)->Arg(kOther)->Unit(benchmark::kMillisecond);

std::string Named(const char* benchmark, Names names) {
  return std::string(benchmark) + "/" + std::to_string(names);
}

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  TheInputs();  // made before any benchmark runs, so that none of them pays for it
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  for (const char* name : {"MailboxUserProperties", "SettingsKeys", "RowsetColumns"}) {
    reporter.PrintGoal(
        std::string(name) + " with names sharing one std::hash / other names",
        bench::Ratio(reporter.Median(Named(name, kShared)), reporter.Median(Named(name, kOther))),
        3);
  }
  return bench::Summary(reporter);
}
