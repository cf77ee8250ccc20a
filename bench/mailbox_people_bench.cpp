// A mailbox of many people: an address book of 2,000 people and a mail from each of them in the
// Inbox, against one of 20,000 and 20,000, loaded and saved as the host does at the start and
// end of a session (from and to its text). Each mail names its sender by name, and the saving
// names the sender again by whichever text finds that person. Goal: ten times the people and
// mails take at most 12 times as long (linear work grows 10 times).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_conventions.h"
#include "bench/ratio_reporter.h"
#include "bench/workloads.h"
#include "host/mailbox/mailbox_file.h"
#include "platform/outlook/memory/builder.h"

namespace {

constexpr int kFewPeople = 2'000;
constexpr int kManyPeople = 20'000;
constexpr char kFewName[] = "MailboxOf2000People";
constexpr char kManyName[] = "MailboxOf20000People";

std::string MailboxText(int people) {
  outlook::memory::Builder outlook;
  outlook.ExchangeMailbox();
  const auto inbox = outlook.Mailbox()->DefaultStore()->DefaultFolder(outlook::olFolderInbox);
  for (int i = 0; i < people; ++i) {
    const std::string number = std::to_string(i);
    const auto person = outlook.SmtpUser("Person " + number, "person" + number + "@example.com");
    outlook.AddReceivedMail(inbox, person, "Order " + number, "Body");
  }
  return host::SaveMailbox(*outlook.App());
}

const std::string& TextOf(int people) {
  static const std::string few = MailboxText(kFewPeople);
  static const std::string many = MailboxText(kManyPeople);
  return people == kFewPeople ? few : many;
}

void LoadAndSave(benchmark::State& state, int people) {
  bench::LoadAndSaveMailbox(state, TextOf(people));
}

void MailboxOf2000People(benchmark::State& state) {
  LoadAndSave(state, kFewPeople);
}
BENCHMARK(MailboxOf2000People)->Name(kFewName)->Unit(benchmark::kMillisecond);

void MailboxOf20000People(benchmark::State& state) {
  LoadAndSave(state, kManyPeople);
}
BENCHMARK(MailboxOf20000People)->Name(kManyName)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  TextOf(kFewPeople);  // made before any benchmark runs, so that none of them pays for it
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  reporter.PrintGoal("a mailbox of 20,000 people and their mails / of 2,000",
                     bench::Ratio(reporter.Median(kManyName), reporter.Median(kFewName)), 12);
  return bench::Summary(reporter);
}
