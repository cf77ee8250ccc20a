// Bodies nested deep, selected and taken away, played through the host: the mailbox file loaded,
// the mail opened in its window, a selection made (the whole body, or from the middle of its first
// line to the middle of its last), Backspace, the mail saved and the file saved. The bodies are
// divisions nested one in another, a line each ("<div>Line N<br>", as some writers quote a
// thread), and inline elements nested ("<span style=\"color:red\"><b>Line N<br>"), all closed at
// the end, of 32 KB to 256 KB. Goal: each at most 2 times the same with the selection made but
// no key, in time and in the most bytes held beyond those held before: the selection goes in one
// move, which costs what selecting it costs, not a step a line.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <map>
#include <string>
#include <tuple>

#include "bench/bench_conventions.h"
#include "bench/held_bytes.h"
#include "bench/mailbox_file_round.h"
#include "bench/ratio_reporter.h"
#include "platform/forms/desktop.h"
#include "platform/html/visible_text.h"

namespace {

// The body's shape.
enum Shape : long { kDivisions, kInlineElements };

// What is selected: the whole body, or from its first line's middle to its last line's middle.
enum Selected : long { kWhole, kMiddles };

// What is done to the selection.
enum Over : long { kSelectedOnly, kBackspace };

constexpr long kSizesKb[] = {32, 64, 128, 256};

// The lines nested in one another until the body holds about `kb` kilobytes.
std::string NestedBody(Shape shape, long kb) {
  const std::string opening = shape == kDivisions ? "<div>" : "<span style=\"color:red\"><b>";
  const std::string closing = shape == kDivisions ? "</div>" : "</b></span>";
  std::string lines;
  std::string ends;
  for (long line = 0; lines.size() + ends.size() < static_cast<std::size_t>(kb) * 1024; ++line) {
    lines += opening + "Line " + std::to_string(line) + "<br>";
    ends += closing;
  }
  return "<html><body>" + lines + ends + "</body></html>";
}

// The mail of each shape and size, made once, before any benchmark runs; with how many
// characters it shows.
struct NestedMail {
  NestedMail(Shape shape, long kb)
      : body(NestedBody(shape, kb)),
        shown(static_cast<long>(html::VisibleCharacters(body).size())),
        file("Nested " + std::to_string(kb), body, 0) {}
  std::string body;
  long shown;
  bench::MailboxFile file;
};

const NestedMail& MailOf(Shape shape, long kb) {
  static std::map<std::pair<long, long>, NestedMail> mails;
  const auto key = std::make_pair(static_cast<long>(shape), kb);
  auto found = mails.find(key);
  if (found == mails.end()) found = mails.try_emplace(key, shape, kb).first;
  return found->second;
}

// The most bytes held during a run beyond those held before it, by benchmark.
std::map<std::tuple<long, long, long, long>, double> mostHeld;

void SelectNested(benchmark::State& state) {
  const auto shape = static_cast<Shape>(state.range(0));
  const long kb = state.range(1);
  const auto selected = static_cast<Selected>(state.range(2));
  const auto over = static_cast<Over>(state.range(3));
  const NestedMail& mail = MailOf(shape, kb);
  // "Lin|e 0" to "Line NN|NN": the last line's last three characters stay.
  const long start = selected == kWhole ? 0 : 3;
  const long end = selected == kWhole ? mail.shown : mail.shown - 3;
  long caret = -1;
  bench::OpenPlayAndSave(state, mail.file, mostHeld[{shape, kb, selected, over}],
                         [&](outlook::memory::Editor& editor) {
                           editor.Focus(outlook::memory::EditorField::Body);
                           editor.Select(start, end - start);
                           if (over == kBackspace) forms::SendKeys("{BS}", true);
                           caret = editor.Caret();
                         });
  if (over == kBackspace && caret != start) {
    state.SkipWithError("the selection was not taken away");
  }
}
BENCHMARK(SelectNested)
    ->ArgNames({"shape", "kb", "selected", "over"})
    ->ArgsProduct({{kDivisions, kInlineElements},
                   {std::begin(kSizesKb), std::end(kSizesKb)},
                   {kWhole, kMiddles},
                   {kSelectedOnly, kBackspace}})
    ->Unit(benchmark::kMillisecond);

std::string Name(Shape shape, long kb, Selected selected, Over over) {
  return "SelectNested/shape:" + std::to_string(shape) + "/kb:" + std::to_string(kb) +
         "/selected:" + std::to_string(selected) + "/over:" + std::to_string(over);
}

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  // The mails are made before any benchmark runs, so that none of them pays for it.
  for (const Shape shape : {kDivisions, kInlineElements}) {
    for (const long kb : kSizesKb) MailOf(shape, kb);
  }
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  for (const Shape shape : {kDivisions, kInlineElements}) {
    for (const long kb : kSizesKb) {
      for (const Selected selected : {kWhole, kMiddles}) {
        const std::string what = std::string(shape == kDivisions ? "divisions" : "inline elements") +
                                 " nested, " + std::to_string(kb) + " KB, " +
                                 (selected == kWhole ? "selected whole" : "from middle to middle");
        reporter.PrintGoal(what + ", Backspace / selecting it",
                           bench::Ratio(reporter.Median(Name(shape, kb, selected, kBackspace)),
                                        reporter.Median(Name(shape, kb, selected, kSelectedOnly))),
                           2);
        reporter.PrintGoal("its most bytes held / selecting it's",
                           bench::Ratio(mostHeld[{shape, kb, selected, kBackspace}],
                                        mostHeld[{shape, kb, selected, kSelectedOnly}]),
                           2);
      }
    }
  }
  return bench::Summary(reporter);
}
