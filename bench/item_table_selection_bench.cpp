// Tables selected and taken away, as a person does with a forwarded newsletter (which is
// tables): a body of 100 KB that is one table, selected whole (from its first cell's first
// character to its last cell's last) and taken away with Backspace, in rows of one cell and in
// rows of three; and the same table between two lines of text, selected from the first line's
// last letter to the second line's first, so that the selection holds the table whole and it goes
// with the selection. Goal: each at most 2 times selecting the same characters (Select, which
// reads the body once), in time and in the most bytes held beyond those held before: the key
// costs what selecting costs, not a step per cell.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>

#include "bench/bench_conventions.h"
#include "bench/held_bytes.h"
#include "bench/letter_keys.h"
#include "bench/mail_window.h"
#include "bench/ratio_reporter.h"
#include "platform/html/visible_text.h"

namespace {

constexpr long kRows = 1'500;

// The body's shape.
enum Shape : long { kOneCellRows, kThreeCellRows, kTableBetweenLines };

// The table's rows, about 100 KB.
std::string Table(long cells) {
  std::string html = "<table border=1 cellpadding=4>\r\n";
  for (long row = 0; row < kRows; ++row) {
    html += "<tr>";
    for (long cell = 0; cell < cells; ++cell) {
      html += "<td>" + std::to_string(row) + (cells == 1 ? ": forty chairs &amp; the " : " ") +
              "<b>tables</b>" + (cells == 1 ? " we spoke of on Monday" : "") + "</td>";
    }
    html += "</tr>\r\n";
  }
  return html + "</table>";
}

std::string Body(Shape shape) {
  if (shape == kTableBetweenLines) {
    return "<html><body><p>Dear Anna,</p>" + Table(1) + "<p>Regards, Henrik</p></body></html>";
  }
  return "<html><body>" + Table(shape == kOneCellRows ? 1 : 3) + "</body></html>";
}

// Where the selection starts and how many characters it holds: the table whole, or from the
// comma of "Dear Anna," to the "R" of "Regards".
std::pair<long, long> Selected(Shape shape, const std::string& body) {
  const auto shown = static_cast<long>(html::VisibleCharacters(body).size());
  if (shape != kTableBetweenLines) return {0, shown};
  const long start = static_cast<long>(std::string("Dear Anna").size());
  const long end = shown - static_cast<long>(std::string("egards, Henrik").size());
  return {start, end - start};
}

// What is done to the selection.
enum Over : long { kSelectedOnly, kBackspace };

// The most bytes held during a run beyond those held before it, by shape and what is done.
std::map<std::pair<long, long>, double> mostHeld;

void SelectTable(benchmark::State& state) {
  const auto shape = static_cast<Shape>(state.range(0));
  const auto over = static_cast<Over>(state.range(1));
  const std::string body = Body(shape);
  const auto [start, length] = Selected(shape, body);
  bench::MailWindow window;
  const bench::PageFaultCounter faults(state);
  std::size_t most = 0;
  for (auto _ : state) {
    state.PauseTiming();
    window.mail->SetHTMLBody(body);
    window.Editor().Focus(outlook::memory::EditorField::Body);
    bench::ResetMostHeldBytes();
    const std::size_t before = bench::HeldBytes();
    state.ResumeTiming();
    window.Editor().Select(start, length);
    if (over == kBackspace) window.Press(bench::kBackspaceKey);
    benchmark::DoNotOptimize(window.Editor().Caret());
    most = std::max(most, bench::MostHeldBytes() - before);
  }
  state.counters["most_held_MB"] = static_cast<double>(most) / (1 << 20);
  double& held = mostHeld[{shape, over}];
  held = std::max(held, static_cast<double>(most));
  if (over == kBackspace && window.Editor().Caret() != start) {
    state.SkipWithError("the selection was not taken away");
  }
}
BENCHMARK(SelectTable)
    ->ArgNames({"shape", "over"})
    ->ArgsProduct({{kOneCellRows, kThreeCellRows, kTableBetweenLines}, {kSelectedOnly, kBackspace}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

std::string Name(Shape shape, Over over) {
  return "SelectTable/shape:" + std::to_string(shape) + "/over:" + std::to_string(over) +
         "/iterations:1";
}

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  const struct {
    Shape shape;
    const char* what;
  } shapes[] = {
      {kOneCellRows, "a 100 KB table of one-cell rows selected whole and taken away"},
      {kThreeCellRows, "a 100 KB table of three-cell rows selected whole and taken away"},
      {kTableBetweenLines, "a 100 KB table between two lines, held whole, taken away"},
  };
  for (const auto& each : shapes) {
    reporter.PrintGoal(std::string(each.what) + " / selecting it",
                       bench::Ratio(reporter.Median(Name(each.shape, kBackspace)),
                                    reporter.Median(Name(each.shape, kSelectedOnly))),
                       2);
    reporter.PrintGoal("its most bytes held / selecting it's",
                       bench::Ratio(mostHeld[{each.shape, kBackspace}],
                                    mostHeld[{each.shape, kSelectedOnly}]),
                       2);
  }
  return bench::Summary(reporter);
}
