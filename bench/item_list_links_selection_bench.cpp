// A long list, and a body of links, selected whole and taken away, played through the host: the
// mailbox file loaded, the mail opened in its window, its whole body selected, Backspace, the
// mail saved and the file saved. Three shapes: a list of items (`<ul><li>Item N</li>...`), a
// paragraph for each link (`<p><a href=...>Link N</a></p>`) and lines of links ended by line
// breaks, each of about 81 KB, 325 KB, 650 KB and 1.3 MB (the smallest for counting instructions
// against older code, whose steps grew far faster). Goal: at each size, at most 2 times the same
// without the key (loading, opening, selecting and saving), in time and in the most bytes held
// beyond those held before: the key costs what selecting costs, not a step per line. And the key
// alone at most 2 times selecting alone (the least time of each over the runs, clocked around
// them in the same round).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "bench/bench_conventions.h"
#include "bench/held_bytes.h"
#include "bench/mailbox_file_round.h"
#include "bench/ratio_reporter.h"
#include "platform/forms/desktop.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/item_window.h"

namespace {

constexpr char kSubject[] = "Selected whole";

// The body's shape.
enum Shape : long { kList, kLinkParagraphs, kLinkLines };

// About 1.3 MB divided by these.
constexpr long kFractions[] = {16, 4, 2, 1};
constexpr std::size_t kFullSize = 1'300'000;

std::string Line(Shape shape, long n) {
  const std::string number = std::to_string(n);
  std::string line;
  if (shape == kList) {
    line.append("<li>Item ").append(number).append("</li>");
  } else {
    line.append(shape == kLinkParagraphs ? "<p>" : "");
    line.append("<a href=\"http://x/").append(number).append("\">Link ").append(number);
    line.append(shape == kLinkParagraphs ? "</a></p>" : "</a><br>");
  }
  return line.append("\r\n");
}

std::string Body(Shape shape, long fraction) {
  std::string html = shape == kList ? "<html><body><ul>\r\n" : "<html><body>\r\n";
  for (long n = 1; html.size() < kFullSize / static_cast<std::size_t>(fraction); ++n) {
    html += Line(shape, n);
  }
  return html + (shape == kList ? "</ul></body></html>" : "</body></html>");
}

using bench::MailboxFile;

// The mailbox file of each shape and size, made once; its caret is the count of characters the
// body shows, all of which are selected.
const MailboxFile& TheFile(Shape shape, long fraction) {
  static std::map<std::pair<long, long>, std::unique_ptr<MailboxFile>> files;
  std::unique_ptr<MailboxFile>& file = files[{shape, fraction}];
  if (!file) {
    const std::string body = Body(shape, fraction);
    file = std::make_unique<MailboxFile>(
        kSubject, body, static_cast<long>(html::VisibleCharacters(body).size()));
  }
  return *file;
}

// What is done to the selection.
enum Over : long { kSelectedOnly, kBackspace };

// The most bytes held during a run beyond those held before it, by shape, size and what is done.
std::map<std::tuple<long, long, long>, double> mostHeld;

// The least time selecting took, and the key after it, in the rounds with the key, by shape and
// size.
struct Fastest {
  double select = 1e300;
  double key = 1e300;
};
std::map<std::pair<long, long>, Fastest> fastest;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SelectWhole(benchmark::State& state) {
  const auto shape = static_cast<Shape>(state.range(0));
  const long fraction = state.range(1);
  const auto over = static_cast<Over>(state.range(2));
  const MailboxFile& file = TheFile(shape, fraction);
  long caret = -1;
  bench::OpenPlayAndSave(state, file, mostHeld[{shape, fraction, over}],
                         [&](outlook::memory::Editor& editor) {
                           editor.Focus(outlook::memory::EditorField::Body);
                           const auto selecting = std::chrono::steady_clock::now();
                           editor.Select(0, file.caret);
                           const double selected = SecondsSince(selecting);
                           if (over == kBackspace) {
                             const auto pressing = std::chrono::steady_clock::now();
                             forms::SendKeys("{BS}", true);
                             Fastest& least = fastest[{shape, fraction}];
                             least.select = std::min(least.select, selected);
                             least.key = std::min(least.key, SecondsSince(pressing));
                           }
                           caret = editor.Caret();
                         });
  if (over == kBackspace && caret != 0) state.SkipWithError("the selection was not taken away");
}
BENCHMARK(SelectWhole)
    ->ArgNames({"shape", "fraction", "over"})
    ->ArgsProduct({{kList, kLinkParagraphs, kLinkLines}, {16, 4, 2, 1}, {kSelectedOnly, kBackspace}})
    ->Unit(benchmark::kMillisecond);

std::string Name(Shape shape, long fraction, Over over) {
  return "SelectWhole/shape:" + std::to_string(shape) + "/fraction:" + std::to_string(fraction) +
         "/over:" + std::to_string(over);
}

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  bench::RatioReporter reporter;
  // The files are made before any benchmark runs, so that none of them pays for them.
  for (const Shape shape : {kList, kLinkParagraphs, kLinkLines}) {
    for (const long fraction : kFractions) TheFile(shape, fraction);
  }
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  const char* names[] = {"a list of items", "a paragraph of a link each", "lines of links"};
  for (const Shape shape : {kList, kLinkParagraphs, kLinkLines}) {
    for (const long fraction : kFractions) {
      const std::string what = std::string(names[shape]) + " of " +
                               std::to_string(kFullSize / 1000 / fraction) +
                               " KB selected whole and taken away through the host";
      reporter.PrintGoal(what + " / selecting it",
                         bench::Ratio(reporter.Median(Name(shape, fraction, kBackspace)),
                                      reporter.Median(Name(shape, fraction, kSelectedOnly))),
                         2);
      reporter.PrintGoal("its most bytes held / selecting it's",
                         bench::Ratio(mostHeld[{shape, fraction, kBackspace}],
                                      mostHeld[{shape, fraction, kSelectedOnly}]),
                         2);
      const auto least = fastest.find({shape, fraction});
      if (least == fastest.end()) continue;
      reporter.PrintGoal("the key alone / selecting alone",
                         bench::Ratio(least->second.key, least->second.select), 2);
    }
  }
  return bench::Summary(reporter);
}
