// The weekend rule moves records that start on a Saturday or Sunday; the ordering puts
// collected records in start order and finds an event's place by its appointment's number.
#include "process/weekend_rule.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/item.h"
#include "platform/outlook/memory/folder.h"
#include "platform/vb/date.h"
#include "platform/vb/format.h"
#include "process/process_fixture.h"

namespace {

using namespace process_test;

// Builds appointment records on days of the test week and reads back the message boxes the rule
// shows when it fails.
class WeekendRuleTest : public addin_test::AddinTest {
 protected:
  // Record dates are held as text in "Short Date" form, so every expected value is built the same
  // way.
  static std::string Short(int weekDay) { return vb::Format(WeekDay(weekDay), "Short Date"); }

  // One record per pair of (start day, end day) of the test week, at 09:00 to 10:00.
  static AppointmentRecords Records(const std::vector<std::pair<int, int>>& days) {
    // The records are indexed from 1, as the rule reads them, so record i takes the (start, end)
    // pair at days[i - 1].
    AppointmentRecords records(1, static_cast<vb::Long>(days.size()));
    for (vb::Long i = 1; i <= records.UBound(); ++i) {
      const auto& [start, end] = days[static_cast<std::size_t>(i - 1)];
      records(i).strStartDate = Short(start);
      records(i).strStartTime = "09:00 AM";
      records(i).strEndDate = Short(end);
      records(i).strEndTime = "10:00 AM";
    }
    return records;
  }

  // "start date - end date" of each record.
  static std::vector<std::string> Days(const AppointmentRecords& records) {
    std::vector<std::string> days;
    for (vb::Long i = records.LBound(); i <= records.UBound(); ++i) {
      days.push_back(records(i).strStartDate + " - " + records(i).strEndDate);
    }
    return days;
  }

  // The rule's errors reach the test only as recorded message boxes; an empty list means it ran
  // without one.
  std::vector<std::string> Messages() const { return Recorded("msgbox"); }
};

// The hour never matters: 23:59 on Saturday is still "Sat" and 00:01 on Sunday is "Sun", while
// Friday at 23:59 gives the empty text of a weekday.
TEST_F(WeekendRuleTest, IsWeekendNamesSaturdayAndSundayOnly) {
  struct Case {
    vb::Date date;
    const char* day;
  } cases[] = {
      {WeekDay(kMonday), ""},
      {WeekDay(kWednesday, 12), ""},
      {WeekDay(kFriday, 23, 59), ""},
      {WeekDay(kSaturday), "Sat"},
      {WeekDay(kSaturday, 23, 59), "Sat"},
      {WeekDay(kSunday, 0, 1), "Sun"},
      {vb::Date(), "Sat"},  // 30 December 1899
  };
  for (const Case& c : cases) {
    EXPECT_EQ(modProcess::IsWeekend(c.date), c.day) << vb::Format(c.date, "General Date");
  }
}

// Before the weekend, Saturday goes back one day and Sunday two, both to Friday; after it,
// Saturday goes forward two days and Sunday one, both to Monday. The end moves by the same count:
// Saturday to Sunday becomes Friday to Saturday before, or Monday to Tuesday after.
TEST_F(WeekendRuleTest, WeekendStartsMoveToFridayOrMondayWithTheirEnds) {
  // Monday 9 and Tuesday 10 March, the days after the test week.
  const std::string nextMonday = vb::Format(WeekDay(7), "Short Date");
  const std::string nextTuesday = vb::Format(WeekDay(8), "Short Date");
  const std::string friday = Short(kFriday);
  const AppointmentRecords records = Records({
      {kSaturday, kSaturday},
      {kSunday, kSunday},
      {kFriday, kSaturday},  // starts on a weekday: stays, though it ends on Saturday
      {kWednesday, kWednesday},
      {kSaturday, kSunday},  // the end moves by the start day's offset
      {kSunday, 7},
  });
  struct Case {
    const char* name;
    // The second argument is the skip-last switch; these cases pass false so that every record may
    // move.
    void (*rule)(AppointmentRecords&, bool);
    std::vector<std::string> days;
  } cases[] = {
      {"before",
       modProcess::optShftBeforeWkEnd,
       {friday + " - " + friday, friday + " - " + friday, friday + " - " + Short(kSaturday),
        Short(kWednesday) + " - " + Short(kWednesday), friday + " - " + Short(kSaturday),
        friday + " - " + Short(kSaturday)}},
      {"after",
       modProcess::optShftAfterWeekEnd,
       {nextMonday + " - " + nextMonday, nextMonday + " - " + nextMonday,
        friday + " - " + Short(kSaturday), Short(kWednesday) + " - " + Short(kWednesday),
        nextMonday + " - " + nextTuesday, nextMonday + " - " + nextTuesday}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each rule works on its own copy, so the second case starts from the unmoved records.
    AppointmentRecords moved = records;
    c.rule(moved, false);
    EXPECT_EQ(Days(moved), c.days);
    // Only dates move; start and end times stay as written.
    for (vb::Long i = 1; i <= moved.UBound(); ++i) {
      EXPECT_EQ(moved(i).strStartTime, "09:00 AM");
      EXPECT_EQ(moved(i).strEndTime, "10:00 AM");
    }
  }
  // Valid dates raise no message box under either rule.
  EXPECT_TRUE(Messages().empty());
}

// With the switch on, the record at the upper bound is left alone: of two Sunday records only the
// first reaches Friday, and a single Saturday record does not move at all.
TEST_F(WeekendRuleTest, SkipLastKeepsTheRecordAtTheUpperBoundOnItsDay) {
  const std::string friday = Short(kFriday);
  const std::string sunday = Short(kSunday);
  AppointmentRecords records = Records({{kSunday, kSunday}, {kSunday, kSunday}});
  modProcess::optShftBeforeWkEnd(records, true);
  EXPECT_EQ(Days(records),
            (std::vector<std::string>{friday + " - " + friday, sunday + " - " + sunday}));

  AppointmentRecords single = Records({{kSaturday, kSaturday}});
  modProcess::optShftAfterWeekEnd(single, true);
  EXPECT_EQ(Days(single), (std::vector<std::string>{Short(kSaturday) + " - " + Short(kSaturday)}));
}

// The rule moves a record whatever its deleted, all-day or marker flags say, and changes none of
// those flags or the subject.
TEST_F(WeekendRuleTest, DeletedAndMarkerRecordsMoveAndOtherFieldsStay) {
  AppointmentRecords records = Records({{kSaturday, kSaturday}, {kSunday, kSunday}});
  records(1).blnDeleted = true;
  records(1).blnAllDayEvent = true;
  records(2).blnMarkerEvent = true;
  records(2).strSubject = "Milestone";
  modProcess::optShftBeforeWkEnd(records, false);
  EXPECT_EQ(records(1).strStartDate, Short(kFriday));
  EXPECT_EQ(records(2).strStartDate, Short(kFriday));
  EXPECT_TRUE(records(1).blnDeleted);
  EXPECT_TRUE(records(1).blnAllDayEvent);
  EXPECT_TRUE(records(2).blnMarkerEvent);
  EXPECT_EQ(records(2).strSubject, "Milestone");
}

// The appointment editor writes dates back after a blank; they move like the others.
TEST_F(WeekendRuleTest, ADateWithTheEditorsLeadingBlankIsRead) {
  AppointmentRecords records = Records({{kSunday, kSunday}});
  // The rule still reads the date with the blank in front, and writes back the plain Short Date.
  records(1).strStartDate = " " + records(1).strStartDate;
  modProcess::optShftAfterWeekEnd(records, false);
  EXPECT_EQ(records(1).strStartDate, vb::Format(WeekDay(7), "Short Date"));
}

// An empty or unreadable start date raises error 13 at record 2. Record 1 has already moved to
// Friday, record 3 stays on Sunday, and a single message box reports the error.
TEST_F(WeekendRuleTest, ADateThatIsNoDateStopsTheRuleThere) {
  for (const char* bad : {"", "someday"}) {
    SCOPED_TRACE(bad);
    // The transcript is cleared so that each pass sees only its own message box.
    transcript::Current().Clear();
    AppointmentRecords records =
        Records({{kSaturday, kSaturday}, {kSunday, kSunday}, {kSunday, kSunday}});
    records(2).strStartDate = bad;
    modProcess::optShftBeforeWkEnd(records, false);
    EXPECT_EQ(records(1).strStartDate, Short(kFriday));
    EXPECT_EQ(records(3).strStartDate, Short(kSunday));
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "[16] modProcess.optShftBeforeWkEnd - Scribbet: Error 13: Type "
                              "mismatch"}));
  }
}

// The records point at real saved appointments, because the ordering looks each one up by its
// entry and store IDs and reads its event number from Mileage.
class AppointmentsortTest : public addin_test::AddinTest {
 protected:
  // A record for a saved appointment whose Mileage carries that event number.
  void Add(vb::Date start, const std::string& mileage, const std::string& subject) {
    const auto appointment = outlook.App()->CreateItem(outlook::olAppointmentItem);
    appointment->SetMileage(mileage);
    // The appointment is saved before its entry ID is taken; the test with a made-up ID shows that
    // an ID that finds nothing makes the ordering fail.
    appointment->Save();
    AppointmentRecord record;
    record.strStartDate = vb::Format(start, "Short Date");
    record.strStartTime = vb::Format(start, "hh:nn AM/PM");
    record.strEndDate = record.strStartDate;
    record.strEndTime = record.strStartTime;
    record.strSubject = subject;
    record.strApptEntryID = appointment->EntryID();
    record.strApptStoreID = appointment->Parent()->StoreID();
    // The old start date is set per subject to show that it travels with the record into the
    // destination.
    record.strOldStartDate = "old " + subject;
    // E-mail flag and ID are set in the source only, to show that the ordering leaves them out of
    // the copy.
    record.blnEmail = true;
    record.strID = "R1";
    collected.push_back(record);
  }

  // The event number sits in a comma-separated Mileage text after the group; the ordering compares
  // that number with the one it is asked for.
  static std::string Numbered(int number) {
    return ",ZBProcessGroup=G,,ZBProcessEventNum=" + std::to_string(number) + ",";
  }

  AppointmentRecords Source() const {
    AppointmentRecords source(1, static_cast<vb::Long>(collected.size()));
    for (vb::Long i = 1; i <= source.UBound(); ++i) {
      source(i) = collected[static_cast<std::size_t>(i - 1)];
    }
    return source;
  }

  std::vector<AppointmentRecord> collected;
};

TEST_F(AppointmentsortTest, FillsTheDestinationInStartOrderAndFindsTheEvent) {
  Add(WeekDay(kTuesday, 9, 0), Numbered(1), "Tuesday");
  Add(WeekDay(kMonday, 14, 0), Numbered(2), "Monday afternoon");
  Add(WeekDay(kMonday, 8, 30), Numbered(3), "Monday morning");
  const AppointmentRecords source = Source();

  struct Case {
    vb::Long eventNumber;
    std::optional<vb::Long> position;
  } cases[] = {{1, 3}, {2, 2}, {3, 1}, {4, std::nullopt}};
  for (const Case& c : cases) {
    // A fresh destination for each case shows that the same order is written whatever number is
    // searched for.
    AppointmentRecords destination(1, 3);
    const modProcess::AppointmentOrder order =
        modProcess::Appointmentsort(source, destination, c.eventNumber);
    EXPECT_EQ(order.position, c.position) << c.eventNumber;
    EXPECT_FALSE(order.failed);
    EXPECT_EQ(destination(1).strSubject, "Monday morning");
    EXPECT_EQ(destination(2).strSubject, "Monday afternoon");
    EXPECT_EQ(destination(3).strSubject, "Tuesday");
    EXPECT_EQ(destination(3).strApptEntryID, source(1).strApptEntryID);
    EXPECT_EQ(destination(3).strOldStartDate, "old Tuesday");
    // What the ordering does not copy stays as the destination had it.
    EXPECT_FALSE(destination(3).blnEmail);
    EXPECT_EQ(destination(3).strID, "");
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// Equal starts keep their source order. Both carry number 5, and the later match replaces the
// earlier, so the position is 2.
TEST_F(AppointmentsortTest, RecordsStartingTogetherKeepTheirOrderAndTheLastMatchWins) {
  Add(WeekDay(kMonday, 9, 0), Numbered(5), "first");
  Add(WeekDay(kMonday, 9, 0), Numbered(5), "second");
  AppointmentRecords destination(1, 2);
  EXPECT_EQ(modProcess::Appointmentsort(Source(), destination, 5).position, 2);
  EXPECT_EQ(destination(1).strSubject, "first");
  EXPECT_EQ(destination(2).strSubject, "second");
}

// The unnumbered appointment sorts second. It is copied, then reading its number fails: position 1
// was found before that, and the third destination record stays empty.
TEST_F(AppointmentsortTest, AnAppointmentWithoutItsNumberStopsTheOrderingThere) {
  Add(WeekDay(kMonday, 9, 0), Numbered(1), "numbered");
  Add(WeekDay(kTuesday, 9, 0), ",ZBProcessGroup=G,", "unnumbered");
  Add(WeekDay(kWednesday, 9, 0), Numbered(3), "after");
  AppointmentRecords destination(1, 3);
  const modProcess::AppointmentOrder order = modProcess::Appointmentsort(Source(), destination, 1);
  EXPECT_EQ(order.position, 1);
  EXPECT_TRUE(order.failed);
  EXPECT_EQ(destination(2).strSubject, "unnumbered");
  EXPECT_EQ(destination(3).strSubject, "");
  EXPECT_EQ(Recorded("msgbox"),
            (std::vector<std::string>{
                "[16] modProcess.Appointmentsort - Scribbet: Error 13: Type mismatch"}));
}

// The last record is copied before its number is read: every destination record is filled,
// and only the failure tells that the ordering did not complete.
TEST_F(AppointmentsortTest, ADamagedNumberOnTheLastAppointmentIsAFailureToo) {
  Add(WeekDay(kMonday, 9, 0), Numbered(1), "numbered");
  // "x" cannot be read as a number, and this record is both the last and the one it fails on.
  Add(WeekDay(kTuesday, 9, 0), ",ZBProcessGroup=G,,ZBProcessEventNum=x,", "damaged");
  AppointmentRecords destination(1, 2);
  const modProcess::AppointmentOrder order = modProcess::Appointmentsort(Source(), destination, 1);
  EXPECT_TRUE(order.failed);
  EXPECT_EQ(order.position, 1);
  EXPECT_EQ(destination(2).strSubject, "damaged");
  EXPECT_EQ(Recorded("msgbox"),
            (std::vector<std::string>{
                "[16] modProcess.Appointmentsort - Scribbet: Error 13: Type mismatch"}));
}

// An entry ID that finds no appointment fails the ordering at record 2, after number 1 was already
// found at position 1.
TEST_F(AppointmentsortTest, AnAppointmentThatIsGoneIsReportedWithWhatWasFound) {
  Add(WeekDay(kMonday, 9, 0), Numbered(1), "kept");
  Add(WeekDay(kTuesday, 9, 0), Numbered(2), "deleted");
  AppointmentRecords source = Source();
  source(2).strApptEntryID = "00000000FFFF";
  AppointmentRecords destination(1, 2);
  const modProcess::AppointmentOrder order = modProcess::Appointmentsort(source, destination, 1);
  EXPECT_EQ(order.position, 1);
  EXPECT_TRUE(order.failed);
  // Only the start of the message is checked, as the error number and text come from the failed
  // lookup.
  ASSERT_EQ(Recorded("msgbox").size(), 1u);
  EXPECT_EQ(Recorded("msgbox")[0].rfind("[16] modProcess.Appointmentsort - Scribbet: Error ", 0),
            0u);
}

}  // namespace
