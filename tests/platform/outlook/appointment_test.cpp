// What the stand-in keeps of an appointment: a new one at the clock's next half hour, the end
// following the start, all-day events over whole days, the reminder; other kinds lack it all.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "error_number.h"
#include "platform/outlook/item.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/date.h"
#include "platform/vb/error.h"
#include "platform/vb/format.h"

namespace {

using test_support::ErrorNumberOf;
namespace memory = outlook::memory;
using vb::DateSerial;
using vb::TimeSerial;

// Formats to the minute, so the comparisons that follow ignore seconds and the fractional day a
// Date stores.
std::string Text(vb::Date date) {
  return vb::Format(date, "yyyy-mm-dd hh:nn");
}

// Uses a Builder with default settings and one Exchange mailbox. Appointments come from the
// application's CreateItem, the way add-in code makes them.
class OutlookAppointments : public ::testing::Test {
 protected:
  std::shared_ptr<outlook::Item> NewAppointment() {
    return outlook.App()->CreateItem(outlook::olAppointmentItem);
  }

  memory::Builder outlook;
  std::shared_ptr<memory::Store> mailbox = outlook.ExchangeMailbox();
};

TEST_F(OutlookAppointments, ANewAppointmentStartsAtTheNextHalfHourWithAReminder) {
  struct Case {
    int hour, minute, second;
    const char* start;
  } cases[] = {
      {9, 0, 0, "2026-03-04 09:00"},
      {9, 0, 1, "2026-03-04 09:30"},
      {9, 29, 59, "2026-03-04 09:30"},
      {23, 45, 0, "2026-03-05 00:00"},
  };
  // The start rounds up only past a half-hour boundary: exactly 9:00 stays at 9:00, one second
  // later gives 9:30, 9:29:59 also gives 9:30, and 23:45 crosses midnight into the 5th.
  for (const Case& c : cases) {
    // Pins the clock that CreateItem reads to this case's time, for one pass of the loop.
    vb::ScopedNow now(DateSerial(2026, 3, 4) + TimeSerial(c.hour, c.minute, c.second));
    const auto appointment = NewAppointment();
    EXPECT_EQ(Text(appointment->Start()), c.start) << c.hour << ":" << c.minute;
    // The default length is 30 minutes, expressed as a fraction of a day: 30 / 1440.
    EXPECT_EQ(appointment->End() - appointment->Start(), 30.0 / 1440);
    EXPECT_FALSE(appointment->AllDayEvent());
    EXPECT_TRUE(appointment->ReminderSet());
    EXPECT_EQ(appointment->ReminderMinutesBeforeStart(), 15);
  }
}

TEST_F(OutlookAppointments, MovingTheStartKeepsTheLengthAndTheEndCanBeSetAlone) {
  const auto appointment = NewAppointment();
  appointment->SetStart(DateSerial(2026, 3, 4) + TimeSerial(10, 0, 0));
  appointment->SetEnd(DateSerial(2026, 3, 4) + TimeSerial(11, 30, 0));
  // Moving the start moves the end by the same amount. 10:00 to 11:30 is 90 minutes, so a start of
  // 23:00 on the 5th gives an end of 00:30 on the 6th.
  appointment->SetStart(DateSerial(2026, 3, 5) + TimeSerial(23, 0, 0));
  EXPECT_EQ(Text(appointment->Start()), "2026-03-05 23:00");
  EXPECT_EQ(Text(appointment->End()), "2026-03-06 00:30");
}

TEST_F(OutlookAppointments, AnAllDayEventCoversWholeDaysFromTheStartsMidnight) {
  struct Case {
    const char* name;
    vb::Date start, end;
    const char* allDayStart;
    const char* allDayEnd;
  } cases[] = {
      {"within a day", DateSerial(2026, 3, 4) + TimeSerial(9, 0, 0),
       DateSerial(2026, 3, 4) + TimeSerial(9, 30, 0), "2026-03-04 00:00", "2026-03-05 00:00"},
      {"at midnight, no length", DateSerial(2026, 3, 4), DateSerial(2026, 3, 4),
       "2026-03-04 00:00", "2026-03-05 00:00"},
      {"into the third day", DateSerial(2026, 3, 4) + TimeSerial(22, 0, 0),
       DateSerial(2026, 3, 6) + TimeSerial(1, 0, 0), "2026-03-04 00:00", "2026-03-07 00:00"},
      {"ending at a midnight", DateSerial(2026, 3, 4), DateSerial(2026, 3, 6),
       "2026-03-04 00:00", "2026-03-06 00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto appointment = NewAppointment();
    appointment->SetStart(c.start);
    appointment->SetEnd(c.end);
    // Turning on all-day moves the start back to its day's midnight and the end forward to the
    // next midnight at or after it, for at least one day. Thus 22:00 on the 4th to 1:00 on the 6th
    // runs to the 7th, a zero length at midnight covers the 4th, and an end already at midnight
    // stays put.
    appointment->SetAllDayEvent(true);
    EXPECT_TRUE(appointment->AllDayEvent());
    EXPECT_EQ(Text(appointment->Start()), c.allDayStart);
    EXPECT_EQ(Text(appointment->End()), c.allDayEnd);
  }
}

TEST_F(OutlookAppointments, WhatIsSetIsWhatTheSavedAppointmentHolds) {
  const auto appointment = NewAppointment();
  appointment->SetStart(DateSerial(2026, 3, 4) + TimeSerial(14, 0, 0));
  appointment->SetEnd(DateSerial(2026, 3, 4) + TimeSerial(15, 0, 0));
  appointment->SetReminderSet(false);
  appointment->SetReminderMinutesBeforeStart(90);
  // Save files the appointment in the default calendar. Reading it back by EntryID shows the times
  // and reminder settings made before Save.
  appointment->Save();

  const auto calendar = outlook.App()->Session()->GetDefaultFolder(outlook::olFolderCalendar);
  ASSERT_EQ(calendar->Items()->Count(), 1);
  const auto saved = outlook.App()->Session()->GetItemFromID(appointment->EntryID());
  EXPECT_EQ(Text(saved->Start()), "2026-03-04 14:00");
  EXPECT_EQ(Text(saved->End()), "2026-03-04 15:00");
  EXPECT_FALSE(saved->ReminderSet());
  EXPECT_EQ(saved->ReminderMinutesBeforeStart(), 90);
}

// On a mail item, appointment members raise member not supported for reads and writes alike.
TEST_F(OutlookAppointments, OtherKindsHaveNoTimesAndFaultsReachTheMembers) {
  const auto mail = outlook.App()->CreateItem(outlook::olMailItem);
  EXPECT_EQ(ErrorNumberOf([&] { mail->Start(); }), vb::kMemberNotSupported);
  EXPECT_EQ(ErrorNumberOf([&] { mail->SetAllDayEvent(true); }), vb::kMemberNotSupported);
  EXPECT_EQ(ErrorNumberOf([&] { mail->SetReminderSet(true); }), vb::kMemberNotSupported);

  const auto appointment = std::dynamic_pointer_cast<memory::Item>(NewAppointment());
  // Injects an error number for the member named End. SetEnd raises exactly that number while
  // Start still reads without error, so a fault reaches only the member it names.
  appointment->Faults().Inject("End", -2147467259);
  EXPECT_EQ(ErrorNumberOf([&] { appointment->SetEnd(vb::Date()); }), -2147467259);
  EXPECT_EQ(ErrorNumberOf([&] { appointment->Start(); }), 0);
}

}  // namespace
