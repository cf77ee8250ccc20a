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
#include "process/process_event_table.h"
#include "process/process_seeds.h"

namespace process_test {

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
    ASSERT_TRUE(AddEvents(process, events));
    ASSERT_EQ(process.Count(), static_cast<vb::Long>(events.size()));
  }

  // The records for every event of the process.
  AppointmentRecords RecordsForAll() { return AppointmentRecords(1, process.Count()); }

  std::vector<std::string> Messages() const { return Recorded("msgbox"); }

  std::shared_ptr<outlook::memory::Folder> processFolder;
  clsProcess process;
};

}  // namespace process_test
