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

// Fills destination(1..n) with the source records in the order of their start date and time
// (records starting together keep their order), and answers where the record whose appointment
// carries that event number ended up: the last such in start order, nothing when none does.
// Only the dates, texts, appointment ids, deleted flag and old dates are copied. A failure is
// reported and answers what was found so far.
std::optional<vb::Long> Appointmentsort(const AppointmentRecords& source,
                                        AppointmentRecords& destination, vb::Long eventNumber);

}  // namespace modProcess
