// The date passes: laying a process's events out as dated appointment records, forward from a
// start or backward from an end, the check that a backward run can still fit, and the small
// date helpers the passes and the scheduling windows share.
//
// A record at index i describes the event at position i of the process. The passes move the
// process object's current event as they go (the forward pass leaves it on the event of the
// array's upper bound, the backward pass on that of the lower bound). Every placement writes
// the record's all-day flag, so a record laid out again over an earlier layout never keeps a
// stale one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/vb/date.h"
#include "platform/vb/integer_types.h"
#include "process/appointment_record.h"

class clsProcess;

namespace modProcess {

// How a forward run starts: from now, or from a date the person chose.
inline constexpr vb::Integer kStartNow = 1;
inline constexpr vb::Integer kStartAtChosenDate = 2;

// The time texts of the records: two-digit hour of the 12-hour clock, minutes, AM or PM.
inline constexpr char kRecordTimeFormat[] = "hh:nn AM/PM";
inline constexpr char kMidnight[] = "12:00 AM";

// Fills every record of the array from `start` on. An all-day first event (or any first event
// with `allDay`, or a first all-day event of a run from now) fills its day; after an all-day
// event the next one is measured from the following midnight. False after a reported
// failure; the records filled before it stay filled.
bool PreSetAppointmentDates(AppointmentRecords& records, clsProcess& process,
                            const std::string& id, const std::string& notesHeader,
                            vb::Date start, vb::Integer startKind, bool allDay);

// Fills every record of the array back from `end`, the last event finishing then (or filling
// the end day with `allDay`). An exact-time event that cannot end at its own end time ends
// where the next one leaves room, and is named in one message after the pass. False after a
// reported failure.
bool PreSetAppointmentDatesBackWards(AppointmentRecords& records, clsProcess& process,
                                     const std::string& id, const std::string& notesHeader,
                                     vb::Date end, bool allDay);

// Estimates where a run from the process's current event back to the last one must start to
// end by `end`, into `estimatedStart`. When that start is already past, asks whether to go on.
// True to go on; false on No or after a reported failure.
bool AproveEndDate(vb::Date& estimatedStart, vb::Date end, clsProcess& process);

// The calendar day of `date` at the time of day the text gives, to the second. A text that is
// no time is reported (error 13) and gives nothing, never a date in 1899.
std::optional<vb::Date> GetDate(vb::Date date, std::string_view time);

// days × 1440 + hours × 60 + minutes in 32 bits; an overflow is reported (error 6) and gives 0.
vb::Long GetMinutes(vb::Long days, vb::Long hours, vb::Long minutes);

// True when `second` is later than `first`; equal values give false.
bool CompareDateTime(vb::Date first, vb::Date second);

// True when the text is a time of day that also reads as one after today's date. Never shows a
// message.
bool ValidateTime(std::string_view time);

// For the procedures that go on only with a date: GetDate's value, or, after GetDate's message,
// GetDateFailed thrown so that the caller ends without a second message.
struct GetDateFailed {};
vb::Date GetDateOrEnd(vb::Date date, std::string_view time);

}  // namespace modProcess
