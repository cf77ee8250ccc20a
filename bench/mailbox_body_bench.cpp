// A mailbox file whose one mail has a plain-text body of 50 MB: loaded and saved as the host
// does at the start and end of a session, and the mail answered as a person clicks Reply (the
// reply made and shown in its window). Goals: loading and saving at most 3 times reading the
// file and writing it back, where reading it is taking in its bytes and parsing them as JSON,
// and writing it is dumping the parsed document and putting the text on the disk as a save
// does (the same durable replacement); a reply at most 3 times the load. Printed beside: the
// load and save over the bare bytes read and written, without the JSON.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/bench_conventions.h"
#include "bench/ratio_reporter.h"
#include "bench/temporary_folder.h"
#include "host/mailbox/mailbox_file.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/namespace.h"
#include "platform/win/file_replacement.h"

namespace {

constexpr std::size_t kBodyBytes = 50'000'000;
constexpr char kSubject[] = "The whole correspondence";
constexpr char kBytesName[] = "ReadAndWriteBytes";
constexpr char kReadWriteName[] = "ReadAndWriteFile";
constexpr char kLoadSaveName[] = "LoadAndSaveMailbox";
constexpr char kLoadName[] = "LoadMailbox";
constexpr char kReplyName[] = "Reply";

// Lines of a letter, now and then with characters HTML and RTF escape and some beyond ASCII.
std::string LetterText(std::size_t bytes) {
  static const char* const kLines[] = {
      "Dear Anna, thanks for the quote of the 3rd; we accept it & order two more.",
      "The <price> stays as agreed: 1,200 EUR \xE2\x80\x94 delivery by the end of the month.",
      "Kind regards from the caf\xC3\xA9 team {Bern office}, C:\\Orders\\2026", ""};
  std::string text;
  text.reserve(bytes + 100);
  for (std::size_t line = 0; text.size() < bytes; ++line) {
    text += kLines[line % 4];
    text += "\r\n";
  }
  text.resize(bytes);
  return text;
}

// A folder of its own with the mailbox file in it, removed at the end.
struct MailboxFile {
  MailboxFile() {
    path = folder.path / "mailbox.json";
    outlook::memory::Builder outlook;
    outlook.ExchangeMailbox();
    const auto inbox = outlook.Mailbox()->DefaultStore()->DefaultFolder(outlook::olFolderInbox);
    const auto mail = outlook.AddMail(inbox, kSubject, LetterText(kBodyBytes));
    mail->SetBodyFormat(outlook::olFormatPlain);
    mail->Save();
    host::SaveMailboxFile(*outlook.App(), path);
  }
  bench::TemporaryFolder folder;
  std::filesystem::path path;
};

const MailboxFile& TheFile() {
  static const MailboxFile file;
  return file;
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes(std::filesystem::file_size(path), '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

void ReadAndWriteBytes(benchmark::State& state) {
  const std::filesystem::path& path = TheFile().path;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    const std::string bytes = ReadBytes(path);
    if (win::ReplaceFileContents(path, bytes)) state.SkipWithError("the file was not written");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(ReadAndWriteBytes)->Name(kBytesName)->Unit(benchmark::kMillisecond);

// The JSON as the host's mailbox code parses and dumps it: members in their order, text that is
// not UTF-8 replaced. The same bytes go back.
void ReadAndWriteFile(benchmark::State& state) {
  using Json = nlohmann::ordered_json;
  const std::filesystem::path& path = TheFile().path;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    const Json document = Json::parse(ReadBytes(path));
    const std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    if (win::ReplaceFileContents(path, text)) state.SkipWithError("the file was not written");
  }
}
BENCHMARK(ReadAndWriteFile)->Name(kReadWriteName)->Unit(benchmark::kMillisecond);

void LoadAndSaveMailbox(benchmark::State& state) {
  const std::filesystem::path& path = TheFile().path;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    const auto outlook = host::OpenMailboxFile(path);
    host::SaveMailboxFile(*outlook, path);
  }
}
BENCHMARK(LoadAndSaveMailbox)->Name(kLoadSaveName)->Unit(benchmark::kMillisecond);

void LoadMailbox(benchmark::State& state) {
  const std::filesystem::path& path = TheFile().path;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) benchmark::DoNotOptimize(host::OpenMailboxFile(path));
}
BENCHMARK(LoadMailbox)->Name(kLoadName)->Unit(benchmark::kMillisecond);

// Reply clicked in the mail's window: the reply is made and shown in front; it is closed
// unsaved afterwards, as the next round starts from the same mail.
void Reply(benchmark::State& state) {
  const auto outlook = host::OpenMailboxFile(TheFile().path);
  const auto mail = outlook->Session()->GetDefaultFolder(outlook::olFolderInbox)->Items()->Item(1);
  mail->Display();
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    const auto reply = mail->Reply();
    reply->Display();
    reply->GetInspector()->Close(outlook::olDiscard);
  }
}
BENCHMARK(Reply)->Name(kReplyName)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  TheFile();  // made before any benchmark runs, so that none of them pays for it
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  const double loadAndSave = reporter.Median(kLoadSaveName);
  reporter.PrintGoal(
      "loading and saving a mailbox with a 50 MB body / reading and writing its file",
      bench::Ratio(loadAndSave, reporter.Median(kReadWriteName)), 3);
  reporter.PrintFigure("loading and saving / the file's bare bytes read and written",
                       bench::Ratio(loadAndSave, reporter.Median(kBytesName)));
  reporter.PrintGoal("replying to the 50 MB mail / loading the mailbox",
                     bench::Ratio(reporter.Median(kReplyName), reporter.Median(kLoadName)), 3);
  return bench::Summary(reporter);
}
