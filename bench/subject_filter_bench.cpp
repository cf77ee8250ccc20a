// The template window's search as the user types: the subject filter over 10,000 templates
// against a plain case-insensitive substring loop over the same subjects. Goal: at most 3 times
// the loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_conventions.h"
#include "bench/ratio_reporter.h"
#include "engine/template_filters.h"
#include "platform/ado/constants.h"
#include "platform/ado/recordset.h"

namespace {

constexpr int kTemplates = 10'000;
// The loop lowercases each subject before searching, so this text must stay lowercase for both
// benchmarks to count the same rows.
constexpr char kSearchText[] = "quote";
constexpr char kFilterName[] = "SubjectFilter";
constexpr char kLoopName[] = "SubstringLoop";

// Subjects of mixed letter case; about four in ten hold the search text somewhere.
std::vector<std::string> MakeSubjects() {
  // Indices 2 ("QUOTE") and 6 ("quoted") hold the search text, and both fall within the first
  // seven words used for the suffix. So about 1 - (8/10)(5/7), some 43%, of subjects match; for
  // example, i = 2 gives "Re: QUOTE for client 2 - Meeting".
  static const char* const kWords[] = {"Meeting", "Invoice", "QUOTE",   "Follow-up", "Renewal",
                                       "Welcome", "quoted",  "Support", "Offer",     "Thanks"};
  std::vector<std::string> subjects;
  for (int i = 0; i < kTemplates; ++i) {
    subjects.push_back("Re: " + std::string(kWords[i % 10]) + " for client " + std::to_string(i) +
                       " - " + kWords[(i / 10) % 7]);
  }
  return subjects;
}

const std::vector<std::string>& Subjects() {
  // Built on the first call and shared, so both benchmarks search exactly the same 10,000
  // subjects.
  static const std::vector<std::string> subjects = MakeSubjects();
  return subjects;
}

std::shared_ptr<ado::Recordset> TemplateList() {
  auto list = std::make_shared<ado::Recordset>();
  for (const char* name : {"strEntryID", "strStoreID", "strSubject", "strCategories"}) {
    list->Fields().Append(name, ado::adVarChar, 1000);
  }
  list->Open();
  int id = 0;
  // One row per subject; because ++id comes first, entry ids run from EID1 to EID10000.
  for (const std::string& subject : Subjects()) {
    list->AddNew({"strEntryID", "strStoreID", "strSubject", "strCategories"},
                 {ado::Variant("EID" + std::to_string(++id)), ado::Variant("SID"),
                  ado::Variant(subject), ado::Variant("Sales, Support")});
  }
  return list;
}

void SubjectFilter(benchmark::State& state) {
  // Built before the timed loop, so only the filter itself is measured.
  const std::shared_ptr<ado::Recordset> list = TemplateList();
  long found = 0;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    const std::shared_ptr<ado::Recordset> view =
        basSearch::FilterEmailSubject(list, "strSubject", kSearchText);
    found = view->RecordCount();
    benchmark::DoNotOptimize(found);
  }
  // Reports the match count of the last pass; the loop reports its own, so a mismatch between the
  // two shows up side by side.
  state.counters["rows"] = static_cast<double>(found);
}
BENCHMARK(SubjectFilter)->Name(kFilterName)->Unit(benchmark::kMicrosecond);

void SubstringLoop(benchmark::State& state) {
  const std::vector<std::string>& subjects = Subjects();
  std::string folded;
  long found = 0;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    // Reset on each pass so the count reflects one pass, not the total over all iterations.
    found = 0;
    for (const std::string& subject : subjects) {
      // The folded buffer is reused; after the longest subject it needs no new allocation.
      folded.resize(subject.size());
      std::transform(subject.begin(), subject.end(), folded.begin(),
                     [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
      if (folded.find(kSearchText) != std::string::npos) ++found;
    }
    benchmark::DoNotOptimize(found);
  }
  state.counters["rows"] = static_cast<double>(found);
}
BENCHMARK(SubstringLoop)->Name(kLoopName)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  bench::RatioReporter reporter;
  // On failure, exits with 1 before any goal is printed.
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  // Goal: the filter's median over the loop's median is at most 3; for example, 900 µs against 300
  // µs sits exactly at the limit.
  reporter.PrintGoal("subject filter / substring loop over " + std::to_string(kTemplates) + " rows",
                     bench::Ratio(reporter.Median(kFilterName), reporter.Median(kLoopName)), 3);
  return bench::Summary(reporter);
}
