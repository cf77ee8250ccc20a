// The date helpers of the process engine: a date at a time, reminder minutes, the order of two
// date-times, the test of a time text.
#include <string>

#include "platform/vb/date_parse.h"
#include "platform/vb/failure.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "process/process_dates.h"
#include "process/process_error_report.h"
#include "shell/basError.h"

namespace modProcess {

namespace {

void Report(const char* procedure) {
  basError::TraceCall(std::string(procedure) + "_Error", 10000);
  ReportProcessError(vb::CurrentError(), std::string("modProcess.") + procedure);
}

}  // namespace

std::optional<vb::Date> GetDate(vb::Date date, std::string_view time) {
  try {
    basError::TraceCall("GetDate", 0);
    return vb::CDate(vb::Format(date, "Short Date") + " " + std::string(time));
  } catch (...) {
    Report("GetDate");
    return std::nullopt;
  }
}

vb::Date GetDateOrEnd(vb::Date date, std::string_view time) {
  const std::optional<vb::Date> result = GetDate(date, time);
  if (!result) throw GetDateFailed{};
  return *result;
}

vb::Long GetMinutes(vb::Long days, vb::Long hours, vb::Long minutes) {
  try {
    basError::TraceCall("GetMinutes", 0);
    const vb::Long dayMinutes = vb::CheckedMul(vb::CheckedMul(days, 24), 60);
    return vb::CheckedAdd(vb::CheckedAdd(dayMinutes, vb::CheckedMul(hours, 60)), minutes);
  } catch (...) {
    Report("GetMinutes");
    return 0;
  }
}

bool CompareDateTime(vb::Date first, vb::Date second) {
  try {
    basError::TraceCall("CompareDateTime", 0);
    const long days = vb::DateDiff("d", first, second);
    if (days != 0) return days > 0;
    return vb::DateDiff("s", first, second) > 0;
  } catch (...) {
    Report("CompareDateTime");
    return false;
  }
}

bool ValidateTime(std::string_view time) {
  basError::TraceCall("ValidateTime", 0);
  return vb::PassOver([&] {
    // A time alone, and a time that also follows a date: "3/5/2008" passes the first test only.
    vb::CDate(vb::Format(vb::CDate(time), "Short Time"));
    vb::CDate(vb::Format(vb::Today(), "Short Date") + " " + std::string(time));
  });
}

}  // namespace modProcess
