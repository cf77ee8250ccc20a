// One scheduled occurrence of a process event, as the process engine and both scheduling
// wizards hold it: the wizards keep arrays of these by value and lend them to the engine. A
// record owns nothing but its own texts. A record nobody has written holds empty texts, false
// and 0.
//
// Dates are texts in the short date form, without a weekday (the appointment editor writes
// them back after one blank, which the conversion to a date ignores). Times are texts of the
// form "hh:nn AM/PM" on the 12-hour clock; midnight is "12:00 AM".
#pragma once

#include <string>

#include "platform/vb/integer_types.h"
#include "platform/vb/vb_array.h"

struct AppointmentRecord {
  std::string strStartDate;
  std::string strStartTime;
  bool blnAllDayEvent = false;
  std::string strEndDate;
  std::string strEndTime;
  // The body of the appointment.
  std::string strNotes;
  // The event's subject without the run's ID; creation appends the ID.
  std::string strSubject;
  // The event sends an e-mail made from the template named by the two ids below.
  bool blnEmail = false;
  std::string strTemplateEntryID;
  std::string strTemplateStoreID;
  // The run's ID text, appended to the subject and to the categories on creation.
  std::string strID;
  // The existing appointment this record stands for, and the store id of its calendar folder:
  // only the reschedule wizard's records have them.
  std::string strApptEntryID;
  std::string strApptStoreID;
  // Removed from the result list: not created by the scheduling wizard, deleted on Finish by
  // the reschedule wizard.
  bool blnDeleted = false;
  // Where the appointment was before rescheduling (reschedule wizard only).
  std::string strOldStartDate;
  std::string strOldStartTime;
  std::string strOldEndDate;
  std::string strOldEndTime;
  bool blnReminder = false;
  // Reminder lead time before the start.
  vb::Long lngReminderMinutes = 0;
  // Shown in the result list but never created as an appointment.
  bool blnMarkerEvent = false;
};

// The wizards' record arrays, indexed by event position (or by position in start order).
using AppointmentRecords = vb::Array<AppointmentRecord>;
