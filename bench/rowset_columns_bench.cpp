// Opening a recordset from a rowset document with many columns, as the category caches and the
// process mails are opened (a stream holding the text, then Open): 16,000 columns against
// 160,000, each document with one row that gives every column a value. Goal: a column costs the
// same however many came before it, so 160,000 columns take at most 12 times as long as 16,000.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_conventions.h"
#include "bench/ratio_reporter.h"
#include "bench/workloads.h"

namespace {

constexpr int kFewColumns = 16'000;
constexpr int kManyColumns = 160'000;
constexpr char kFewName[] = "OpenRowset16kColumns";
constexpr char kManyName[] = "OpenRowset160kColumns";

// Written compactly, as a hostile cache would be: a 160,000-column document stays well under
// the reader's size bound.
std::string Document(int columns) {
  std::string schema;
  std::string row;
  for (int i = 0; i < columns; ++i) {
    const std::string name = "Col" + std::to_string(i);
    schema += "<s:AttributeType name='" + name + "'/>";
    row += " " + name + "='v'";
  }
  return "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
         "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' "
         "xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>"
         "<s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly'>" +
         schema + "</s:ElementType></s:Schema><rs:data><z:row" + row + "/></rs:data></xml>";
}

void OpenRowset(benchmark::State& state, int columns) {
  const long fields = bench::OpenRowset(state, Document(columns));
  if (fields != columns) state.SkipWithError("the document did not read whole");
  state.counters["columns"] = static_cast<double>(fields);
}

void OpenRowset16kColumns(benchmark::State& state) {
  OpenRowset(state, kFewColumns);
}
BENCHMARK(OpenRowset16kColumns)->Name(kFewName)->Unit(benchmark::kMillisecond);

void OpenRowset160kColumns(benchmark::State& state) {
  OpenRowset(state, kManyColumns);
}
BENCHMARK(OpenRowset160kColumns)->Name(kManyName)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  reporter.PrintGoal("opening a rowset of " + std::to_string(kManyColumns) + " columns / of " +
                         std::to_string(kFewColumns) + " columns",
                     bench::Ratio(reporter.Median(kManyName), reporter.Median(kFewName)), 12);
  return bench::Summary(reporter);
}
