// Keys typed into the HTML body of a mail's window one by one, as a person or the add-in's
// SendKeys types them: letters, blanks and now and then Enter, 2,000 keys against 20,000. Goal:
// a key costs the same whatever the body's length, so 20,000 keys take at most 12 times as long
// as 2,000.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_conventions.h"
#include "bench/ratio_reporter.h"
#include "platform/forms/constants.h"
#include "platform/forms/keys.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/item_window.h"

namespace {

constexpr int kFewKeys = 2'000;
constexpr int kManyKeys = 20'000;
constexpr char kEmptyBody[] = "<html><body></body></html>";

// Words of a letter with a blank after each and Enter after every eighth word.
std::vector<forms::Key> LetterKeys(int count) {
  static const char* const kWords[] = {"Dear",   "Anna,", "thanks", "for",  "the",
                                       "quote;", "we",    "accept", "it",   "&",
                                       "order",  "<two>", "more",   "soon."};
  std::vector<forms::Key> keys;
  for (int word = 0; static_cast<int>(keys.size()) < count; ++word) {
    for (const char* c = kWords[word % 14]; *c != '\0'; ++c) keys.push_back({0, 0, {*c}});
    if (word % 8 == 7) {
      keys.push_back({forms::vbKeyReturn, 0, ""});
    } else {
      keys.push_back({forms::vbKeySpace, 0, " "});
    }
  }
  keys.resize(static_cast<std::size_t>(count));
  return keys;
}

void TypeKeys(benchmark::State& state) {
  const std::vector<forms::Key> keys = LetterKeys(static_cast<int>(state.range(0)));
  outlook::memory::Builder outlook;
  outlook.ExchangeMailbox();
  outlook.App()->SetNewMailFormat(outlook::olFormatHTML);
  const auto mail = outlook.App()->CreateItem(outlook::olMailItem);
  mail->Display();
  const auto window =
      std::dynamic_pointer_cast<outlook::memory::Inspector>(outlook.App()->ActiveInspector());
  std::size_t typed = 0;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    mail->SetHTMLBody(kEmptyBody);  // drops what the last round typed
    window->Editor().Focus(outlook::memory::EditorField::Body);
    for (const forms::Key& key : keys) window->DeliverKey(key);
    typed = window->Editor().Text(outlook::memory::EditorField::Body).size();
    benchmark::DoNotOptimize(typed);
  }
  state.counters["bytes"] = static_cast<double>(typed);
}
BENCHMARK(TypeKeys)->Arg(kFewKeys)->Arg(kManyKeys)->Unit(benchmark::kMillisecond);

std::string Name(int keys) {
  return "TypeKeys/" + std::to_string(keys);
}

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  reporter.PrintGoal(
      "20,000 keys / 2,000 keys typed into an HTML body",
      bench::Ratio(reporter.Median(Name(kManyKeys)), reporter.Median(Name(kFewKeys))), 12);
  return bench::Summary(reporter);
}
