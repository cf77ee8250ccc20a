// JSON objects with many members, in the two files the stand-in keeps as JSON: a settings file
// with all its keys in one section, loaded, each key read once and one key saved, as a session
// does; and a mailbox file whose one mail has as many user properties, loaded and saved as the
// host does at the start and end of a session. Goals: 100,000 members at most 12 times 10,000,
// for each file (linear work grows 10 times).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_conventions.h"
#include "bench/ratio_reporter.h"
#include "host/mailbox/mailbox_file.h"
#include "platform/json/ordered_json.h"
#include "platform/outlook/memory/builder.h"
#include "platform/win/settings_store.h"

namespace {

constexpr int kFewMembers = 10'000;
constexpr int kManyMembers = 100'000;
constexpr char kApplication[] = "Ombrine";
constexpr char kSection[] = "0x951592256";

std::string KeyName(int index) { return "Setting" + std::to_string(index); }

// A folder of its own with the files in it, removed at the end.
struct Files {
  Files() {
    std::string folderName = (std::filesystem::temp_directory_path() / "members-XXXXXX").string();
    if (::mkdtemp(folderName.data()) == nullptr) std::perror("mkdtemp");
    folder = folderName;
    for (const int members : {kFewMembers, kManyMembers}) {
      WriteSettings(members);
      WriteMailbox(members);
    }
  }
  ~Files() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::filesystem::path Settings(int members) const {
    return folder / ("settings-" + std::to_string(members) + ".json");
  }
  std::filesystem::path Mailbox(int members) const {
    return folder / ("mailbox-" + std::to_string(members) + ".json");
  }

  void WriteSettings(int members) const {
    json::OrderedJson values = json::OrderedJson::object();
    for (int i = 0; i < members; ++i) values[KeyName(i)] = "value " + std::to_string(i);
    json::OrderedJson file;
    file[kApplication][kSection] = std::move(values);
    std::ofstream(Settings(members)) << file.dump(2) << '\n';
  }
  // The mailbox the builder makes, its one mail given the user properties in the file itself:
  // adding them one by one through the object model looks each name up first.
  void WriteMailbox(int members) const {
    outlook::memory::Builder outlook;
    outlook.ExchangeMailbox();
    const auto inbox = outlook.Mailbox()->DefaultStore()->DefaultFolder(outlook::olFolderInbox);
    outlook.AddMail(inbox, "Many properties", "Body")->Save();
    host::SaveMailboxFile(*outlook.App(), Mailbox(members));
    std::ifstream in(Mailbox(members), std::ios::binary);
    json::OrderedJson file = json::OrderedJson::parse(in);
    json::OrderedJson properties = json::OrderedJson::object();
    for (int i = 0; i < members; ++i) properties["Field" + std::to_string(i)] = std::to_string(i);
    for (auto& store : file["stores"]) {
      for (auto& mailFolder : store["root"]["folders"]) {
        if (mailFolder.contains("items")) mailFolder["items"][0]["userProperties"] = properties;
      }
    }
    std::ofstream(Mailbox(members), std::ios::trunc) << file.dump(2) << '\n';
  }

  std::filesystem::path folder;
};

const Files& TheFiles() {
  static const Files files;
  return files;
}

void SettingsSession(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  const std::filesystem::path file = TheFiles().Settings(members);
  int saves = 0;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    win::SettingsStore settings(file);
    for (int i = 0; i < members; ++i) {
      benchmark::DoNotOptimize(settings.GetSetting(kApplication, kSection, KeyName(i)));
    }
    // A value the file holds already would not be written.
    settings.SaveSetting(kApplication, kSection, KeyName(members / 2),
                         "changed " + std::to_string(++saves));
    if (!settings.SaveFailure().empty()) state.SkipWithError("the file was not written");
  }
}
BENCHMARK(SettingsSession)->Arg(kFewMembers)->Arg(kManyMembers)->Unit(benchmark::kMillisecond);

void MailboxLoadAndSave(benchmark::State& state) {
  const std::filesystem::path file = TheFiles().Mailbox(static_cast<int>(state.range(0)));
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    const auto outlook = host::OpenMailboxFile(file);
    host::SaveMailboxFile(*outlook, file);
  }
}
BENCHMARK(MailboxLoadAndSave)->Arg(kFewMembers)->Arg(kManyMembers)->Unit(benchmark::kMillisecond);

std::string Named(const char* benchmark, int members) {
  return std::string(benchmark) + "/" + std::to_string(members);
}

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  TheFiles();  // made before any benchmark runs, so that none of them pays for it
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  for (const char* name : {"SettingsSession", "MailboxLoadAndSave"}) {
    reporter.PrintGoal(std::string(name) + " with 100,000 members / with 10,000",
                       bench::Ratio(reporter.Median(Named(name, kManyMembers)),
                                    reporter.Median(Named(name, kFewMembers))),
                       12);
  }
  return bench::Summary(reporter);
}
