// Opening a recordset from a rowset document whose elements are checked for an attribute given
// twice: one element of 1,000,000 attributes, then 150,000 elements of 9 (deleted rows, which
// are only checked), against a plain document of the same size made of elements of 9 attributes
// alone. Goal: the large element costs what its attributes cost and no more afterwards, so the
// document that holds it opens in at most 3 times as long as the plain one.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "bench/bench_conventions.h"
#include "bench/ratio_reporter.h"
#include "bench/workloads.h"

namespace {

constexpr int kLargeElementAttributes = 1'000'000;
constexpr int kSmallElements = 150'000;
constexpr char kAfterLargeName[] = "OpenRowsetAfterOneLargeElement";
constexpr char kPlainName[] = "OpenRowsetPlainElements";

constexpr char kHead[] =
    "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
    "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' "
    "xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>"
    "<s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly'>"
    "<s:AttributeType name='name'/></s:ElementType></s:Schema><rs:data><rs:delete>";
constexpr char kTail[] = "</rs:delete></rs:data></xml>";
constexpr char kSmallElement[] = "<z:row a='' b='' c='' d='' e='' f='' g='' h='' i=''/>";

// A name of four letters and digits, a different one for each number below 26 * 36^3.
std::string ShortName(int number) {
  constexpr char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name(4, 'a');
  for (int place = 3; place > 0; --place) {
    name[static_cast<std::size_t>(place)] = kDigits[number % 36];
    number /= 36;
  }
  name[0] = kDigits[number];
  return name;
}

// Written compactly, so that the whole stays under the reader's size bound.
std::string AfterOneLargeElement() {
  std::string document = kHead;
  document += "<z:row";
  for (int i = 0; i < kLargeElementAttributes; ++i) document += " " + ShortName(i) + "=''";
  document += "/>";
  for (int i = 0; i < kSmallElements; ++i) document += kSmallElement;
  return document + kTail;
}

// As long as the other document, give or take an element.
std::string PlainElements(std::size_t size) {
  std::string document = kHead;
  while (document.size() + sizeof kTail - 1 < size) document += kSmallElement;
  return document + kTail;
}

struct Documents {
  Documents() : afterLarge(AfterOneLargeElement()), plain(PlainElements(afterLarge.size())) {}
  std::string afterLarge;
  std::string plain;
};

const Documents& TheDocuments() {
  static const Documents documents;
  return documents;
}

void Open(benchmark::State& state, const std::string& document) {
  if (bench::OpenRowset(state, document) != 1) state.SkipWithError("the document did not open");
  state.counters["MB"] = static_cast<double>(document.size()) / 1e6;
}

void OpenRowsetAfterOneLargeElement(benchmark::State& state) {
  Open(state, TheDocuments().afterLarge);
}
BENCHMARK(OpenRowsetAfterOneLargeElement)->Name(kAfterLargeName)->Unit(benchmark::kMillisecond);

void OpenRowsetPlainElements(benchmark::State& state) {
  Open(state, TheDocuments().plain);
}
BENCHMARK(OpenRowsetPlainElements)->Name(kPlainName)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  TheDocuments();  // made before any benchmark runs, so that none of them pays for it
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  reporter.PrintGoal(
      "opening a rowset of one element of 1,000,000 attributes and 150,000 of 9 / "
      "a plain rowset of the same size",
      bench::Ratio(reporter.Median(kAfterLargeName), reporter.Median(kPlainName)), 3);
  return bench::Summary(reporter);
}
