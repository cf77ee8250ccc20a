// What the tests of the process engine's dates share: the add-in's fixture with a process of
// chosen events bound to a process object, dates by weekday of one fixed week, and records
// written out as one line each.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/ado/registration.h"
#include "platform/vb/date.h"
#include "platform/vb/integer_types.h"
#include "process/appointment_record.h"
#include "process/clsProcess.h"
#include "process/process_seeds.h"

namespace process_test {

// One event of a process, as the event editor saves it. Kinds: 1 all day, 2 exact time, 3
// days, hours and minutes after the previous event.
struct Event {
  std::string subject = "Event";
  vb::Integer kind = 3;
  vb::Long days = 0;
  vb::Long hours = 0;
  vb::Long minutes = 0;
  std::string startTime;
  std::string endTime;
  std::string notes;
  bool reminder = false;
  vb::Long reminderDays = 0;
  vb::Long reminderHours = 0;
  vb::Long reminderMinutes = 0;
  bool email = false;
  std::string templateEntryId;
  std::string templateStoreId;
  bool marker = false;
};

inline Event AllDay(std::string subject, vb::Long days = 0) {
  Event event;
  event.subject = std::move(subject);
  event.kind = 1;
  event.days = days;
  return event;
}

inline Event ExactTime(std::string subject, std::string start, std::string end,
                       vb::Long days = 0) {
  Event event;
  event.subject = std::move(subject);
  event.kind = 2;
  event.days = days;
  event.startTime = std::move(start);
  event.endTime = std::move(end);
  return event;
}

inline Event After(std::string subject, vb::Long days, vb::Long hours, vb::Long minutes) {
  Event event;
  event.subject = std::move(subject);
  event.kind = 3;
  event.days = days;
  event.hours = hours;
  event.minutes = minutes;
  return event;
}

// The week of Monday 2 March 2026: day 0 is that Monday, 5 the Saturday, 6 the Sunday.
inline vb::Date WeekDay(int day, int hour = 0, int minute = 0) {
  return vb::DateSerial(2026, 3, 2 + day) + vb::TimeSerial(hour, minute, 0);
}
inline constexpr int kMonday = 0, kTuesday = 1, kWednesday = 2, kThursday = 3, kFriday = 4,
                     kSaturday = 5, kSunday = 6;

// "3/4/2026 09:00 AM - 3/4/2026 09:30 AM", with " all day" for an all-day record.
inline std::string Line(const AppointmentRecord& record) {
  return record.strStartDate + " " + record.strStartTime + " - " + record.strEndDate + " " +
         record.strEndTime + (record.blnAllDayEvent ? " all day" : "");
}

inline std::vector<std::string> Lines(const AppointmentRecords& records) {
  std::vector<std::string> lines;
  for (vb::Long i = records.LBound(); i <= records.UBound(); ++i) lines.push_back(Line(records(i)));
  return lines;
}

class ProcessDatesTest : public addin_test::AddinTest {
 protected:
  ProcessDatesTest() {
    ado::RegisterClasses();
    processFolder = outlook.AddFolder(mailbox->RootFolder(), "Process");
  }

  // Binds `process` to a new process e-mail holding the events, numbered from 1.
  void MakeProcess(const std::vector<Event>& events, const std::string& name = "Sales Process") {
    process.BindProcessEmail(
        outlook.AddMail(processFolder, name, process_seeds::NewProcess("Process notes")));
    ASSERT_TRUE(process.ProcessMailOpen());
    process.AddNew();
    vb::Long number = 0;
    for (const Event& event : events) {
      process.lngEventNum = ++number;
      process.strSubject = event.subject;
      process.intTime = event.kind;
      process.lngDays = event.days;
      process.lngHrs = event.hours;
      process.lngMin = event.minutes;
      process.strStartTime = event.startTime;
      process.strEndTime = event.endTime;
      process.strENotes = event.notes;
      process.blnReminder = event.reminder;
      process.SetReminderDays(event.reminderDays);
      process.SetReminderHours(event.reminderHours);
      process.SetReminderMinutes(event.reminderMinutes);
      process.blnEmail = event.email;
      process.strTemplateEntryId = event.templateEntryId;
      process.strTemplateStoreId = event.templateStoreId;
      process.blnMarkerEvent = event.marker;
      ASSERT_TRUE(process.Update()) << process.ErrorReport;
    }
    ASSERT_EQ(process.Count(), static_cast<vb::Long>(events.size()));
  }

  // The records for every event of the process.
  AppointmentRecords RecordsForAll() { return AppointmentRecords(1, process.Count()); }

  std::vector<std::string> Messages() const { return Recorded("msgbox"); }

  std::shared_ptr<outlook::memory::Folder> processFolder;
  clsProcess process;
};

}  // namespace process_test
