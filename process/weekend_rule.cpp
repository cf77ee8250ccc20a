/*
 * Applies the weekend rule to an array of appointment records and puts the records of a process
 * group into start order. Both shift functions share ShiftOffWeekend and differ only in their
 * Saturday and Sunday offsets. Appointmentsort looks up each record's Outlook appointment to read
 * its event number from the Mileage link keys. Every public function catches its own failures,
 * reports them through Report, and returns a neutral result.
 */
#include "process/weekend_rule.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/outlook/application.h"
#include "platform/outlook/item.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/date_parse.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "process/appointment_creation.h"
#include "process/process_error_report.h"
#include "process/process_link_keys.h"
#include "shell/basError.h"
#include "shell/shell_globals.h"

namespace modProcess {

namespace {

// Traces the failure under "<procedure>_Error" with code 10000, then reports the current error
// qualified with "modProcess.".
void Report(const char* procedure) {
  basError::TraceCall(std::string(procedure) + "_Error", 10000);
  ReportProcessError(vb::CurrentError(), std::string("modProcess.") + procedure);
}

// Days to add to a record that starts on a Saturday, and on a Sunday.
struct WeekendOffsets {
  double saturday;
  double sunday;
};

// Example for a record starting on Saturday the 6th: the before-weekend offset of -1 moves it to
// Friday the 5th, and the after-weekend offset of +2 moves it to Monday the 8th. For Sunday the
// offsets are -2 and +1. Adding whole days to the date values keeps their time of day.
void ShiftOffWeekend(AppointmentRecords& records, bool skipLast, WeekendOffsets offsets) {
  // With skipLast the loop stops one short of UBound, so the record at the upper bound keeps its
  // weekend day.
  const vb::Long last = skipLast ? records.UBound() - 1 : records.UBound();
  for (vb::Long i = records.LBound(); i <= last; ++i) {
    AppointmentRecord& record = records(i);
    // An exception from CDate here leaves the loop, so the records before this one stay shifted
    // and those after it are not touched.
    const std::string day = IsWeekend(vb::CDate(record.strStartDate));
    if (day.empty()) continue;
    const double offset = day == "Sat" ? offsets.saturday : offsets.sunday;
    // The end moves by the start day's offset, wherever it falls.
    record.strStartDate = vb::CStr(vb::CDate(record.strStartDate) + offset);
    record.strEndDate = vb::CStr(vb::CDate(record.strEndDate) + offset);
  }
}

template <class T>
T& Required(const std::shared_ptr<T>& object) {
  if (!object) vb::Raise(vb::kObjectNotSet);
  return *object;
}

}  // namespace

std::string IsWeekend(vb::Date date) {
  try {
    basError::TraceCall("IsWeekend", 0);
    // With Monday as the first day of the week, Saturday is weekday 6 and Sunday is weekday 7.
    switch (vb::Weekday(date, vb::vbMonday)) {
      case 6:
        return "Sat";
      case 7:
        return "Sun";
      default:
        return {};
    }
  } catch (...) {
    Report("IsWeekend");
    return {};
  }
}

// Saturday moves back 1 day and Sunday back 2, both landing on the Friday before.
void optShftBeforeWkEnd(AppointmentRecords& records, bool skipLast) {
  try {
    basError::TraceCall("optShftBeforeWkEnd", 0);
    ShiftOffWeekend(records, skipLast, {-1, -2});
  } catch (...) {
    Report("optShftBeforeWkEnd");
  }
}

// Saturday moves forward 2 days and Sunday forward 1, both landing on the Monday after.
void optShftAfterWeekEnd(AppointmentRecords& records, bool skipLast) {
  try {
    basError::TraceCall("optShftAfterWeekEnd", 0);
    ShiftOffWeekend(records, skipLast, {2, 1});
  } catch (...) {
    Report("optShftAfterWeekEnd");
  }
}

// Each source record's date and time texts are joined with a space and parsed into one value. A
// stable sort on that value keeps records with equal starts in source order. Destination index j
// takes the j-th sorted record, so the destination must be indexed 1 to n.
AppointmentOrder Appointmentsort(const AppointmentRecords& source,
                                 AppointmentRecords& destination, vb::Long eventNumber) {
  AppointmentOrder order;
  try {
    basError::TraceCall("Appointmentsort", 0);
    struct Row {
      vb::Long index;
      vb::Date start;
    };
    std::vector<Row> rows;
    for (vb::Long i = source.LBound(); i <= source.UBound(); ++i) {
      rows.push_back({i, vb::CDate(source(i).strStartDate + " " + source(i).strStartTime)});
    }
    // Stable sorting matters: two events at the same minute keep their relative order, which
    // decides which one the last-match rule below picks.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.start < b.start; });

    for (vb::Long j = destination.LBound(); j <= destination.UBound(); ++j) {
      // Positions of the sorted rows are 1-based, as the destination's indexes are.
      if (j < 1 || j > vb::LongFromSize(rows.size())) vb::Raise(vb::kSubscriptOutOfRange);
      const AppointmentRecord& from = source(rows[static_cast<std::size_t>(j - 1)].index);
      AppointmentRecord& to = destination(j);
      to.strStartDate = from.strStartDate;
      to.strStartTime = from.strStartTime;
      to.blnAllDayEvent = from.blnAllDayEvent;
      to.strEndDate = from.strEndDate;
      to.strEndTime = from.strEndTime;
      to.strNotes = from.strNotes;
      to.strSubject = from.strSubject;
      to.strApptEntryID = from.strApptEntryID;
      to.strApptStoreID = from.strApptStoreID;
      to.blnDeleted = from.blnDeleted;
      to.strOldStartDate = from.strOldStartDate;
      to.strOldStartTime = from.strOldStartTime;
      to.strOldEndDate = from.strOldEndDate;
      to.strOldEndTime = from.strOldEndTime;

      // Each copied record's appointment is fetched by its entry and store ids through the MAPI
      // namespace. A missing application, namespace or item raises through Required.
      const std::shared_ptr<outlook::Item> appointment =
          Required(Required(shell::Data().gOutlookApp).GetNamespace("MAPI"))
              .GetItemFromID(to.strApptEntryID, to.strApptStoreID);
      const std::string number =
          GetMileage(process_link_keys::kProcessEventNum, Required(appointment).Mileage());
      // The match does not stop the loop, so when several appointments carry the number, the last
      // in start order wins.
      if (vb::CLng(number) == eventNumber) order.position = j;
    }
    return order;
  } catch (...) {
    Report("Appointmentsort");
    order.failed = true;
    return order;
  }
}

}  // namespace modProcess
