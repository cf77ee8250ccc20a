// A mail whose HTML body is one paragraph of 1 MB with no line break in it, edited as a person
// does it through the host: the mailbox file loaded, the mail opened in its window, the caret put
// in the middle of the line, Enter, Enter, "Z", Backspace, Backspace (the Backspace that takes
// "Z" away, then the one that joins the line back), the mail saved and the mailbox file saved.
// Goals: that whole scenario, every key, at most 3 times the same without the keys (the file
// loaded, the mail opened and saved, the file saved), in time and in the most bytes held beyond
// those held before. Printed beside: each key's own time and most bytes, over opening and saving.
// Likewise, with a short paragraph before the 1 MB line, Backspace at the line's start (a real
// join, moving the whole line) at most 3 times opening and saving that mail, time and bytes; and
// so where a paragraph that starts with one word of 1 MB (no blank in it) follows the line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_conventions.h"
#include "bench/held_bytes.h"
#include "bench/mailbox_file_round.h"
#include "bench/ratio_reporter.h"
#include "bench/temporary_folder.h"
#include "host/mailbox/mailbox_file.h"
#include "platform/forms/desktop.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/outlook/namespace.h"

namespace {

constexpr std::size_t kBodyBytes = 1 << 20;
constexpr char kSubject[] = "One long line";
constexpr char kOpenAndSave[] = "OpenAndSave";
constexpr char kScenario[] = "Scenario";
constexpr char kJoinOpenAndSave[] = "JoinOpenAndSave";
constexpr char kJoin[] = "Join";
constexpr char kJoinBeforeWordOpenAndSave[] = "JoinBeforeWordOpenAndSave";
constexpr char kJoinBeforeWord[] = "JoinBeforeWord";

// The keys as the host's script plays them (SendKeys), one at a time.
const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys{"{ENTER}", "{ENTER}", "Z", "{BS}", "{BS}"};
  return keys;
}

// One paragraph of words, no line break in it.
std::string LongLine() {
  std::string html = "<html><body><p>";
  while (html.size() < kBodyBytes) {
    html += "Thanks for the quote of the forty chairs and the tables we spoke of on Monday. ";
  }
  return html + "</p></body></html>";
}

using bench::MailboxFile;

// The 1 MB line, the caret in its middle.
const MailboxFile& TheFile() {
  static const MailboxFile file(kSubject, LongLine(),
                                static_cast<long>(html::TextFromHtml(LongLine()).size() / 2));
  return file;
}

// A short paragraph, then the 1 MB line, the caret at the line's start: Backspace there joins
// the line onto the paragraph, moving all of it.
constexpr char kFirst[] = "<p>Regards from the office.</p>";
const long kJoinCaret =
    static_cast<long>(html::VisibleCharacters(std::string(kFirst) + "<p>x</p>").size() - 1);

const MailboxFile& TheJoinFile() {
  static const MailboxFile file(
      kSubject, LongLine().insert(std::string_view("<html><body>").size(), kFirst), kJoinCaret);
  return file;
}

// The same, then a paragraph that starts with one word of 1 MB: the line after the one the join
// moves starts with it.
const MailboxFile& TheJoinBeforeWordFile() {
  static const MailboxFile file(
      kSubject,
      [] {
        std::string word = "<p>";
        while (word.size() < kBodyBytes) word += "ThanksForTheQuoteOfTheFortyChairs";
        std::string html = LongLine().insert(std::string_view("<html><body>").size(), kFirst);
        return html.insert(html.rfind("</body>"), word + " and the tables.</p>");
      }(),
      kJoinCaret);
  return file;
}

// The most bytes held during a run beyond those held before it, by benchmark: the largest of
// any round.
std::map<std::string, double> mostHeld;

void OpenAndSave(benchmark::State& state) {
  bench::OpenPlayAndSave(state, TheFile(), mostHeld[kOpenAndSave], [](outlook::memory::Editor&) {});
}
BENCHMARK(OpenAndSave)->Name(kOpenAndSave)->Unit(benchmark::kMillisecond);

void Scenario(benchmark::State& state) {
  bench::OpenPlayAndSave(state, TheFile(), mostHeld[kScenario],
                         [](outlook::memory::Editor& editor) {
                           editor.Focus(outlook::memory::EditorField::Body);
                           editor.SetCaret(TheFile().caret);
                           for (const std::string& key : Keys()) forms::SendKeys(key, true);
                         });
}
BENCHMARK(Scenario)->Name(kScenario)->Unit(benchmark::kMillisecond);

void JoinOpenAndSave(benchmark::State& state) {
  bench::OpenPlayAndSave(state, TheJoinFile(), mostHeld[kJoinOpenAndSave],
                         [](outlook::memory::Editor&) {});
}
BENCHMARK(JoinOpenAndSave)->Name(kJoinOpenAndSave)->Unit(benchmark::kMillisecond);

// Backspace at the start of the 1 MB line that follows a paragraph.
void Join(benchmark::State& state) {
  bench::OpenPlayAndSave(state, TheJoinFile(), mostHeld[kJoin],
                         [](outlook::memory::Editor& editor) {
                           editor.Focus(outlook::memory::EditorField::Body);
                           editor.SetCaret(TheJoinFile().caret);
                           forms::SendKeys("{BS}", true);
                         });
}
BENCHMARK(Join)->Name(kJoin)->Unit(benchmark::kMillisecond);

void JoinBeforeWordOpenAndSave(benchmark::State& state) {
  bench::OpenPlayAndSave(state, TheJoinBeforeWordFile(), mostHeld[kJoinBeforeWordOpenAndSave],
                         [](outlook::memory::Editor&) {});
}
BENCHMARK(JoinBeforeWordOpenAndSave)
    ->Name(kJoinBeforeWordOpenAndSave)
    ->Unit(benchmark::kMillisecond);

void JoinBeforeWord(benchmark::State& state) {
  bench::OpenPlayAndSave(state, TheJoinBeforeWordFile(), mostHeld[kJoinBeforeWord],
                         [](outlook::memory::Editor& editor) {
                           editor.Focus(outlook::memory::EditorField::Body);
                           editor.SetCaret(TheJoinBeforeWordFile().caret);
                           forms::SendKeys("{BS}", true);
                         });
}
BENCHMARK(JoinBeforeWord)->Name(kJoinBeforeWord)->Unit(benchmark::kMillisecond);

// Each key alone, at the caret the keys before it left: those before are played untimed, and
// the most bytes held are counted from just before the key.
void Key(benchmark::State& state) {
  const auto index = static_cast<std::size_t>(state.range(0));
  const std::string name = "Key/" + std::to_string(index);
  const MailboxFile& file = TheFile();
  const auto outlook = host::OpenMailboxFile(file.path);
  const auto mail = outlook->Session()->GetDefaultFolder(outlook::olFolderInbox)->Items()->Item(1);
  const std::string body = mail->HTMLBody();
  mail->Display();
  auto& editor = dynamic_cast<outlook::memory::Inspector&>(*mail->GetInspector()).Editor();
  std::size_t most = 0;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    state.PauseTiming();
    editor.DiscardAll();
    mail->SetHTMLBody(body);
    editor.Focus(outlook::memory::EditorField::Body);
    editor.SetCaret(file.caret);
    for (std::size_t before = 0; before < index; ++before) forms::SendKeys(Keys()[before], true);
    bench::ResetMostHeldBytes();
    const std::size_t held = bench::HeldBytes();
    state.ResumeTiming();
    forms::SendKeys(Keys()[index], true);
    state.PauseTiming();
    most = std::max(most, bench::MostHeldBytes() - held);
    state.ResumeTiming();
  }
  state.counters["most_held_MB"] = static_cast<double>(most) / (1 << 20);
  mostHeld[name] = std::max(mostHeld[name], static_cast<double>(most));
}
BENCHMARK(Key)->DenseRange(0, 4)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  bench::RatioReporter reporter;
  // The file is made before any benchmark runs, so that none of them pays for it.
  if (TheFile().caret == 0 || TheJoinFile().caret == 0 || TheJoinBeforeWordFile().caret == 0 ||
      !bench::RunBenchmarks(argc, argv, reporter)) {
    return 1;
  }
  const double openAndSave = reporter.Median(kOpenAndSave);
  reporter.PrintGoal(
      "Enter, Enter, Z, Backspace, Backspace in a 1 MB line through the host / opening and "
      "saving it",
      bench::Ratio(reporter.Median(kScenario), openAndSave), 3);
  reporter.PrintGoal("the most bytes held in that scenario / in opening and saving it",
                     bench::Ratio(mostHeld[kScenario], mostHeld[kOpenAndSave]), 3);
  for (std::size_t index = 0; index < Keys().size(); ++index) {
    const std::string name = "Key/" + std::to_string(index);
    reporter.PrintFigure(
        "key " + std::to_string(index + 1) + " (" + Keys()[index] + ") / opening and saving",
        bench::Ratio(reporter.Median(name + "/iterations:3"), openAndSave));
    reporter.PrintFigure("its most bytes held / opening and saving's",
                         bench::Ratio(mostHeld[name], mostHeld[kOpenAndSave]));
  }
  reporter.PrintGoal(
      "Backspace at the start of a 1 MB line after a paragraph through the host / opening and "
      "saving it",
      bench::Ratio(reporter.Median(kJoin), reporter.Median(kJoinOpenAndSave)), 3);
  reporter.PrintGoal("the most bytes held in that join / in opening and saving it",
                     bench::Ratio(mostHeld[kJoin], mostHeld[kJoinOpenAndSave]), 3);
  reporter.PrintGoal(
      "the same join before a paragraph that starts with a word of 1 MB / opening and saving it",
      bench::Ratio(reporter.Median(kJoinBeforeWord), reporter.Median(kJoinBeforeWordOpenAndSave)),
      3);
  reporter.PrintGoal("the most bytes held in that join / in opening and saving it",
                     bench::Ratio(mostHeld[kJoinBeforeWord], mostHeld[kJoinBeforeWordOpenAndSave]),
                     3);
  return bench::Summary(reporter);
}
