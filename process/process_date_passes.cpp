// The two date passes over a process's events, and the check that a run back from an end date
// still fits.
#include <string>

#include "platform/vb/date_parse.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/format.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "process/clsProcess.h"
#include "process/process_dates.h"
#include "process/process_error_report.h"
#include "shell/basError.h"
#include "shell/shell_globals.h"

namespace modProcess {

namespace {

void Report(const char* procedure) {
  basError::TraceCall(std::string(procedure) + "_Error", 10000);
  ReportProcessError(vb::CurrentError(), std::string("modProcess.") + procedure);
}

// Minutes from an exact-time event's start time to its end time (negative when the end time is
// the earlier); error 13 when either is no time.
vb::Long ExactTimeLength(const clsProcess& process) {
  return static_cast<vb::Long>(
      vb::DateDiff("n", vb::CDate(process.strStartTime), vb::CDate(process.strEndTime)));
}

// Where one record goes: its start and end, and whether it fills whole days.
struct Placement {
  vb::Date start;
  vb::Date end;
  bool allDay = false;
};

// The whole day of `day`: from its midnight to the next.
Placement AllDayOf(vb::Date day) {
  const vb::Date midnight = GetDateOrEnd(day, kMidnight);
  return {midnight, midnight + 1.0, true};
}

vb::Date PlusMinutes(vb::Date date, vb::Long minutes) {
  return vb::DateAdd("n", static_cast<double>(minutes), date);
}

// The event's offset after the one before it, added to (or, with sign -1, taken from) `date`:
// days, then hours, then minutes.
vb::Date MovedByOffset(vb::Date date, const clsProcess& process, int sign,
                       bool withHoursAndMinutes) {
  date = vb::DateAdd("d", sign * static_cast<double>(process.lngDays), date);
  if (withHoursAndMinutes) {
    date = vb::DateAdd("h", sign * static_cast<double>(process.lngHrs), date);
    date = vb::DateAdd("n", sign * static_cast<double>(process.lngMin), date);
  }
  return date;
}

void MoveToPosition(clsProcess& process, vb::Long position) {
  process.SetAbsolutePosition(vb::CStr(position));
}

vb::Long CurrentPosition(clsProcess& process) {
  return vb::CLng(process.AbsolutePosition());
}

// The record's date and time texts. An all-day record names its day as both start and end.
void WriteDateTexts(AppointmentRecord& record, const Placement& placement) {
  record.blnAllDayEvent = placement.allDay;
  record.strStartDate = vb::Format(placement.start, "Short Date");
  record.strStartTime = vb::Format(placement.start, kRecordTimeFormat);
  const vb::Date shownEnd = placement.allDay ? placement.start : placement.end;
  record.strEndDate = vb::Format(shownEnd, "Short Date");
  record.strEndTime = vb::Format(shownEnd, kRecordTimeFormat);
}

// Everything of the record but its dates, from the process's current event. The appointment's
// own ids and its old dates belong to the rescheduling and are left alone.
void FillFromEvent(AppointmentRecord& record, const clsProcess& process, const std::string& id,
                   const std::string& notesHeader) {
  record.strNotes = notesHeader + vb::vbCrLf + vb::vbCrLf + "Event:" + vb::vbCrLf +
                    process.strENotes;
  record.strSubject = process.strSubject;
  record.strID = id;
  record.blnEmail = process.blnEmail;
  if (process.blnEmail) {
    record.strTemplateEntryID = process.strTemplateEntryId;
    record.strTemplateStoreID = process.strTemplateStoreId;
  }
  record.blnReminder = process.blnReminder;
  record.lngReminderMinutes =
      process.blnReminder ? GetMinutes(process.lngReminderDays(), process.lngReminderHours(),
                                       process.lngReminderMinutes())
                          : 0;
  record.blnDeleted = false;
  record.blnMarkerEvent = process.blnMarkerEvent;
}

// The forward pass's place for the event, measured from `base` (the previous event's end, or
// the run's start for the first event).
Placement PlaceForward(const clsProcess& process, vb::Date base, vb::Date previousEnd,
                       bool firstEvent, vb::Integer startKind, bool allDay) {
  switch (process.intTime) {
    case 1:
      if (!firstEvent) return AllDayOf(MovedByOffset(base, process, 1, false));
      if (startKind == kStartNow || allDay) return AllDayOf(base);
      return {base, PlusMinutes(base, 30), false};
    case 2: {
      if (firstEvent) {
        if (allDay) return AllDayOf(base);
        // Only the length of the configured times counts: the run starts when it starts.
        return {base, PlusMinutes(base, ExactTimeLength(process)), false};
      }
      const vb::Date day = MovedByOffset(base, process, 1, false);
      const vb::Date start = GetDateOrEnd(day, process.strStartTime);
      return {start, GetDateOrEnd(start, process.strEndTime), false};
    }
    case 3: {
      if (firstEvent) {
        if (allDay) return AllDayOf(base);
        return {base, PlusMinutes(base, 30), false};
      }
      const vb::Date start = MovedByOffset(base, process, 1, true);
      return {start, PlusMinutes(start, 30), false};
    }
    default:
      return {base, previousEnd, false};
  }
}

}  // namespace

bool PreSetAppointmentDates(AppointmentRecords& records, clsProcess& process,
                            const std::string& id, const std::string& notesHeader,
                            vb::Date start, vb::Integer startKind, bool allDay) {
  try {
    basError::TraceCall("PreSetAppointmentDates", 0);
    MoveToPosition(process, records.LBound());
    const vb::Long firstPosition = CurrentPosition(process);
    vb::Date base = start;
    vb::Date end;  // the date value 0 until the first event is placed
    for (vb::Long i = records.LBound(); i <= records.UBound(); ++i) {
      if (i > firstPosition) {
        MoveToPosition(process, vb::CheckedAdd(CurrentPosition(process), 1));
      }
      const Placement placement =
          PlaceForward(process, base, end, i == firstPosition, startKind, allDay);
      AppointmentRecord& record = records(i);
      WriteDateTexts(record, placement);
      FillFromEvent(record, process, id, notesHeader);
      // After an all-day event this is the midnight that follows its day.
      end = placement.end;
      base = end;
    }
    return true;
  } catch (const GetDateFailed&) {
    return false;
  } catch (...) {
    Report("PreSetAppointmentDates");
    return false;
  }
}

bool PreSetAppointmentDatesBackWards(AppointmentRecords& records, clsProcess& process,
                                     const std::string& id, const std::string& notesHeader,
                                     vb::Date end, bool allDay) {
  try {
    basError::TraceCall("PreSetAppointmentDatesBackWards", 0);
    const vb::Long last = records.UBound();
    MoveToPosition(process, last);
    // The latest moment the next earlier event may end.
    vb::Date base = end;
    std::string adjusted;
    for (vb::Long i = last; i >= records.LBound(); --i) {
      if (i < process.Count()) {
        MoveToPosition(process, vb::CheckedSub(CurrentPosition(process), 1));
      }
      AppointmentRecord& record = records(i);
      const vb::Integer kind = process.intTime;
      const bool lastEvent = i == last;
      if (kind >= 1 && kind <= 3) {
        Placement placement;
        if (lastEvent && allDay) {
          // The last event fills the end day, whatever the end's time.
          base = GetDateOrEnd(base + 1.0, kMidnight);
          placement = {base - 1.0, base, true};
        } else if (kind == 1 && !lastEvent) {
          // The whole day before the base's day (the base's own day when it is midnight).
          base = GetDateOrEnd(base, kMidnight);
          placement = {base - 1.0, base, true};
        } else if (kind == 2) {
          if (!lastEvent) {
            const vb::Date ownEnd = GetDateOrEnd(base, process.strEndTime);
            if (CompareDateTime(base, ownEnd)) {
              // No room to end at its own end time that day: it ends at the base instead.
              if (!adjusted.empty()) adjusted += vb::vbCrLf;
              adjusted += process.strSubject + " (" + id + ")";
            } else {
              base = ownEnd;
            }
          }
          placement = {PlusMinutes(base, -ExactTimeLength(process)), base, false};
        } else {
          // The last event of kind 1 without the all-day flag, and every event of kind 3.
          placement = {PlusMinutes(base, -30), base, false};
        }
        WriteDateTexts(record, placement);
        base = MovedByOffset(placement.start, process, -1, kind == 3);
      }
      FillFromEvent(record, process, id, notesHeader);
    }
    if (!adjusted.empty()) {
      vb::MsgBox(std::string("Please check the following Appointments as they had to be "
                             "adjusted slightly:") +
                     vb::vbCrLf + vb::vbCrLf + adjusted,
                 vb::vbInformation, "Appointment Time Adjusted - " + shell::AppTitle());
    }
    return true;
  } catch (const GetDateFailed&) {
    return false;
  } catch (...) {
    Report("PreSetAppointmentDatesBackWards");
    return false;
  }
}

bool AproveEndDate(vb::Date& estimatedStart, vb::Date end, clsProcess& process) {
  try {
    basError::TraceCall("AproveEndDate", 0);
    vb::Date base = end;
    const vb::Long first = CurrentPosition(process);
    const vb::Long count = process.Count();
    MoveToPosition(process, count);
    for (vb::Long i = count; i >= first; --i) {
      if (i < count) {
        MoveToPosition(process, vb::CheckedSub(CurrentPosition(process), 1));
      }
      // Each event's own offset comes off before it is placed, so the estimate can differ from
      // the start the backward pass finds; it only has to say whether the run still fits.
      switch (process.intTime) {
        case 1:
          base = GetDateOrEnd(MovedByOffset(base, process, -1, false), kMidnight) - 1.0;
          break;
        case 2:
          base = MovedByOffset(base, process, -1, false);
          if (i == count) {
            base = PlusMinutes(base, -ExactTimeLength(process));
          } else {
            const vb::Date candidate = GetDateOrEnd(base, process.strStartTime);
            base = CompareDateTime(base, candidate)
                       ? PlusMinutes(base, -ExactTimeLength(process))
                       : candidate;
          }
          break;
        case 3:
          base = PlusMinutes(MovedByOffset(base, process, -1, true), -30);
          break;
        default:
          break;
      }
    }
    estimatedStart = base;
    if (!CompareDateTime(estimatedStart, vb::Now())) return true;
    const int answer = vb::MsgBox(
        "The process '" + process.strProcessName() +
            "' will not be able to be completed by " + vb::Format(end, "General Date") +
            vb::vbCrLf + vb::vbCrLf + "Do you still want to continue?",
        vb::vbYesNo + vb::vbInformation,
        "Not enough time to complete the process - " + shell::AppTitle());
    return answer == vb::vbYes;
  } catch (const GetDateFailed&) {
    return false;
  } catch (...) {
    Report("AproveEndDate");
    return false;
  }
}

}  // namespace modProcess
