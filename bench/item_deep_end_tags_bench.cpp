// Enter at the end of a line that more than 64 KiB of end tags follow: the innermost of 12,000
// divisions nested one in another, each a line of text and a line break, after 4 MB of
// paragraphs (a mail quoted again at each reply, as some writers nest it), played through the
// host: the mailbox file loaded, the mail opened in its window, the caret put at the end of the
// innermost line, Enter and "Z", the mail saved and the file saved. Goal: at most 3 times the
// same without the keys, in time and in the most bytes held beyond those held before: the key
// reads the end tags after the caret, not the whole body.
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

constexpr char kSubject[] = "Nested deep";
constexpr char kOpenAndSave[] = "OpenAndSave";
constexpr char kEnter[] = "Enter";
constexpr int kDepth = 12'000;
constexpr std::size_t kParagraphBytes = 4 << 20;

// 4 MB of paragraphs, then the divisions nested deep, the innermost line last.
std::string NestedBody() {
  std::string html = "<html><body>";
  while (html.size() < kParagraphBytes) {
    html += "<p>Thanks for the quote of the forty chairs and the tables we spoke of.</p>\r\n";
  }
  for (int depth = 0; depth < kDepth; ++depth)
    html += "<div>Line " + std::to_string(depth) + "<br>";
  for (int depth = 0; depth < kDepth; ++depth) html += "</div>";
  return html + "</body></html>";
}

using bench::MailboxFile;

// The caret at the end of the innermost line's text, before its line break.
long CaretBeforeLastLineBreak(const std::string& body) {
  const std::size_t lineBreak = body.rfind("<br>");
  const std::vector<html::VisibleCharacter> characters = html::VisibleCharacters(body);
  return std::count_if(characters.begin(), characters.end(),
                       [&](const html::VisibleCharacter& each) { return each.offset < lineBreak; });
}

// Made once: the benchmarks ask for it as they play the keys.
const MailboxFile& TheFile() {
  static const std::string body = NestedBody();
  static const MailboxFile file(kSubject, body, CaretBeforeLastLineBreak(body));
  return file;
}

// The most bytes held during a run beyond those held before it, by benchmark: the largest of
// any round.
std::map<std::string, double> mostHeld;

void OpenAndSave(benchmark::State& state) {
  bench::OpenPlayAndSave(state, TheFile(), mostHeld[kOpenAndSave], [](outlook::memory::Editor&) {});
}
BENCHMARK(OpenAndSave)->Name(kOpenAndSave)->Unit(benchmark::kMillisecond);

void Enter(benchmark::State& state) {
  bench::OpenPlayAndSave(state, TheFile(), mostHeld[kEnter], [](outlook::memory::Editor& editor) {
    editor.Focus(outlook::memory::EditorField::Body);
    editor.SetCaret(TheFile().caret);
    forms::SendKeys("{ENTER}Z", true);
  });
}
BENCHMARK(Enter)->Name(kEnter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  bench::RatioReporter reporter;
  // The file is made before any benchmark runs, so that none of them pays for it.
  if (TheFile().caret == 0 || !bench::RunBenchmarks(argc, argv, reporter)) return 1;
  reporter.PrintGoal(
      "Enter and Z at the end of a line 12,000 divisions deep after 4 MB through the host / "
      "opening and saving it",
      bench::Ratio(reporter.Median(kEnter), reporter.Median(kOpenAndSave)), 3);
  reporter.PrintGoal("the most bytes held then / in opening and saving it",
                     bench::Ratio(mostHeld[kEnter], mostHeld[kOpenAndSave]), 3);
  return bench::Summary(reporter);
}
