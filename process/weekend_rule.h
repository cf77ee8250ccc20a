// Keeping appointments off the weekend, and putting the records of a collected process group
// into start order.
#pragma once

#include <optional>
#include <string>

#include "platform/vb/date.h"
#include "platform/vb/integer_types.h"
#include "process/appointment_record.h"

namespace modProcess {

// "Sat" for a Saturday, "Sun" for a Sunday, the empty text for any other day.
std::string IsWeekend(vb::Date date);

// Moves each record that starts on a Saturday or Sunday to the Friday before (after: to the
// Monday after), start and end date alike by the start day's offset; times and every other
// field stay. With skipLast the record at the upper bound keeps its day. A date text that is no
// date is reported and stops the rule at that record.
void optShftBeforeWkEnd(AppointmentRecords& records, bool skipLast);
void optShftAfterWeekEnd(AppointmentRecords& records, bool skipLast);

// What the ordering found.
struct AppointmentOrder {
  // Where the record whose appointment carries the event number ended up: the last such in
  // start order, nothing when none does (or none was found before a failure).
  std::optional<vb::Long> position;
  // A failure was reported. The destination is then not to be trusted: records after the
  // failing one are not filled, and the failing one is copied without its number known.
  bool failed = false;
};

// Fills destination(1..n) with the source records in the order of their start date and time
// (records starting together keep their order), and finds the event number's record among
// them. Only the dates, texts, appointment ids, deleted flag and old dates are copied.
AppointmentOrder Appointmentsort(const AppointmentRecords& source,
                                 AppointmentRecords& destination, vb::Long eventNumber);

}  // namespace modProcess
