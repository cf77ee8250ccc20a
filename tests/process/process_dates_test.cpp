// The date passes: forward and backward layouts, the end-date check, what a record takes from
// its event, and the helpers they share.
#include "process/process_dates.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/transcript/transcript.h"
#include "platform/vb/date.h"
#include "platform/vb/format.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/regional_settings.h"
#include "process/process_fixture.h"

namespace {

using namespace process_test;

// Uses the shared date fixture for MakeProcess, RecordsForAll, Lines, Messages, WeekDay and the
// event builders.
class DatePassesTest : public process_test::ProcessDatesTest {};

// One row of the forward and backward tables; lines holds the expected Lines(records) output, one
// entry per event in process order.
struct Layout {
  const char* name;
  std::vector<Event> events;
  vb::Date from;  // the start of a forward run, the end of a backward one
  // Only the forward pass reads it; the backward rows pass 0.
  vb::Integer startKind;
  bool allDay;
  std::vector<std::string> lines;
};

// Offsets are measured from the previous event's end. In the last row, A takes the default half
// hour, Monday 08:00 to 08:30, and B's offset of one day, two hours and fifteen minutes adds to
// 08:30, giving Tuesday 10:45 to 11:15.
TEST_F(DatePassesTest, ForwardLayouts) {
  const std::vector<Layout> layouts = {
      {"from now, a first all-day event fills today and the next is measured from midnight",
       {AllDay("A"), AllDay("B")},
       WeekDay(kMonday, 10, 15),
       modProcess::kStartNow,
       false,
       {"3/2/2026 12:00 AM - 3/2/2026 12:00 AM all day",
        "3/3/2026 12:00 AM - 3/3/2026 12:00 AM all day"}},
      {"from a date without the flag, a first all-day event is half an hour",
       {AllDay("A"), After("B", 0, 1, 0)},
       WeekDay(kWednesday, 9, 0),
       modProcess::kStartAtChosenDate,
       false,
       {"3/4/2026 09:00 AM - 3/4/2026 09:30 AM", "3/4/2026 10:30 AM - 3/4/2026 11:00 AM"}},
      {"a first exact-time event keeps only its length; a later one its own times",
       {ExactTime("A", "01:00 PM", "02:30 PM"), ExactTime("B", "08:00 AM", "08:45 AM", 1)},
       WeekDay(kWednesday, 9, 0),
       modProcess::kStartAtChosenDate,
       false,
       {"3/4/2026 09:00 AM - 3/4/2026 10:30 AM", "3/5/2026 08:00 AM - 3/5/2026 08:45 AM"}},
      {"from now, a first exact-time event starts now",
       {ExactTime("A", "09:00 AM", "09:45 AM")},
       WeekDay(kMonday, 10, 15),
       modProcess::kStartNow,
       false,
       {"3/2/2026 10:15 AM - 3/2/2026 11:00 AM"}},
      {"hours after the previous event cross midnight",
       {ExactTime("A", "09:00 PM", "10:00 PM"), After("B", 0, 5, 0)},
       WeekDay(kWednesday, 21, 0),
       modProcess::kStartAtChosenDate,
       false,
       {"3/4/2026 09:00 PM - 3/4/2026 10:00 PM", "3/5/2026 03:00 AM - 3/5/2026 03:30 AM"}},
      {"after an all-day event the base is the following midnight",
       {AllDay("A"), After("B", 0, 9, 0), AllDay("C", 1)},
       WeekDay(kMonday, 10, 15),
       modProcess::kStartNow,
       false,
       {"3/2/2026 12:00 AM - 3/2/2026 12:00 AM all day", "3/3/2026 09:00 AM - 3/3/2026 09:30 AM",
        "3/4/2026 12:00 AM - 3/4/2026 12:00 AM all day"}},
      {"the all-day flag makes a first exact-time event all day",
       {ExactTime("A", "01:00 PM", "02:30 PM"), After("B", 0, 1, 0)},
       WeekDay(kWednesday, 15, 20),
       modProcess::kStartAtChosenDate,
       true,
       {"3/4/2026 12:00 AM - 3/4/2026 12:00 AM all day", "3/5/2026 01:00 AM - 3/5/2026 01:30 AM"}},
      {"the all-day flag makes a first timed event all day, its own offset unused",
       {After("A", 3, 3, 3)},
       WeekDay(kWednesday, 15, 20),
       modProcess::kStartAtChosenDate,
       true,
       {"3/4/2026 12:00 AM - 3/4/2026 12:00 AM all day"}},
      {"days, hours and minutes add up",
       {After("A", 0, 0, 0), After("B", 1, 2, 15)},
       WeekDay(kMonday, 8, 0),
       modProcess::kStartAtChosenDate,
       false,
       {"3/2/2026 08:00 AM - 3/2/2026 08:30 AM", "3/3/2026 10:45 AM - 3/3/2026 11:15 AM"}},
  };
  // The fixture is reused across rows; MakeProcess replaces the process each time, and
  // SCOPED_TRACE labels any failure with the row's name.
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    MakeProcess(layout.events);
    AppointmentRecords records = RecordsForAll();
    EXPECT_TRUE(modProcess::PreSetAppointmentDates(records, process, "R1", "Header", layout.from,
                                                   layout.startKind, layout.allDay));
    EXPECT_EQ(Lines(records), layout.lines);
    // A forward run leaves the cursor on the last event, so the 1-based position equals the event
    // count.
    EXPECT_EQ(process.AbsolutePosition(), std::to_string(layout.events.size()));
  }
  // Checked once after all rows, so a message from any row fails the test.
  EXPECT_TRUE(Messages().empty());
}

// The records are indexed 2 to 3, so the run starts at event B. B's five-day offset is ignored and
// it gets the chosen start's half hour, 09:00 to 09:30; C follows two hours after that end.
TEST_F(DatePassesTest, AForwardRunFromALaterEventTreatsItAsTheFirst) {
  MakeProcess({AllDay("A"), After("B", 5, 1, 0), After("C", 0, 2, 0)});
  AppointmentRecords records(2, 3);
  ASSERT_TRUE(modProcess::PreSetAppointmentDates(records, process, "R1", "", WeekDay(kWednesday, 9),
                                                 modProcess::kStartAtChosenDate, false));
  EXPECT_EQ(Lines(records), (std::vector<std::string>{"3/4/2026 09:00 AM - 3/4/2026 09:30 AM",
                                                      "3/4/2026 11:30 AM - 3/4/2026 12:00 PM"}));
  EXPECT_EQ(records(2).strSubject, "B");
  EXPECT_EQ(process.AbsolutePosition(), "3");
}

// Laid out from the end backwards. In the last row, B's default half hour ends at Friday 17:00, so
// it starts at 16:30; taking off B's offset of one day, two hours and thirty minutes gives
// Thursday 14:00 as A's end, so A runs 13:30 to 14:00.
TEST_F(DatePassesTest, BackwardLayouts) {
  const std::vector<Layout> layouts = {
      {"the last exact-time event ends at the end; an earlier one at its own times",
       {ExactTime("Prepare", "09:00 AM", "10:00 AM"), ExactTime("Meeting", "09:00 AM", "10:00 AM")},
       WeekDay(kFriday, 17, 0),
       0,
       false,
       {"3/6/2026 09:00 AM - 3/6/2026 10:00 AM", "3/6/2026 04:00 PM - 3/6/2026 05:00 PM"}},
      {"the all-day flag puts the last event on the end day, whatever the end's time",
       {After("A", 0, 1, 0), ExactTime("B", "09:00 AM", "10:00 AM")},
       WeekDay(kFriday, 10, 0),
       0,
       true,
       {"3/5/2026 11:30 PM - 3/6/2026 12:00 AM", "3/6/2026 12:00 AM - 3/6/2026 12:00 AM all day"}},
      {"without the flag a last all-day event is the half hour before the end",
       {AllDay("A", 2), AllDay("B", 1)},
       WeekDay(kFriday, 17, 0),
       0,
       false,
       {"3/4/2026 12:00 AM - 3/4/2026 12:00 AM all day", "3/6/2026 04:30 PM - 3/6/2026 05:00 PM"}},
      {"offsets of days, hours and minutes come off after each event",
       {After("A", 0, 0, 0), After("B", 1, 2, 30)},
       WeekDay(kFriday, 17, 0),
       0,
       false,
       {"3/5/2026 01:30 PM - 3/5/2026 02:00 PM", "3/6/2026 04:30 PM - 3/6/2026 05:00 PM"}},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    MakeProcess(layout.events);
    AppointmentRecords records = RecordsForAll();
    EXPECT_TRUE(modProcess::PreSetAppointmentDatesBackWards(records, process, "R1", "Header",
                                                            layout.from, layout.allDay));
    EXPECT_EQ(Lines(records), layout.lines);
    // A backward run leaves the cursor on the first event.
    EXPECT_EQ(process.AbsolutePosition(), "1");
  }
  EXPECT_TRUE(Messages().empty());
}

// In the first case, Prepare's own 1:00 to 4:30 PM would run into the meeting at 16:00, so its
// three and a half hours are moved to end at 16:00. A moved event is listed as its subject
// followed by the record id in parentheses.
TEST_F(DatePassesTest, AnEventThatCannotEndAtItsOwnTimeIsMovedAndNamed) {
  struct Case {
    const char* name;
    std::vector<Event> events;
    vb::Date end;
    bool allDay;
    std::vector<std::string> lines;
    std::string named;
  };
  const std::vector<Case> cases = {
      {"Friday 12:30 to 4:00 PM before a meeting at four",
       {ExactTime("Prepare", "01:00 PM", "04:30 PM"), ExactTime("Meeting", "09:00 AM", "10:00 AM")},
       WeekDay(kFriday, 17, 0),
       false,
       {"3/6/2026 12:30 PM - 3/6/2026 04:00 PM", "3/6/2026 04:00 PM - 3/6/2026 05:00 PM"},
       "Prepare (R1)"},
      {"before an all-day Wednesday a day after it: Monday 11 PM to Tuesday midnight",
       {ExactTime("Prepare", "09:00 AM", "10:00 AM"), AllDay("Away", 1)},
       WeekDay(kWednesday, 17, 0),
       true,
       {"3/2/2026 11:00 PM - 3/3/2026 12:00 AM", "3/4/2026 12:00 AM - 3/4/2026 12:00 AM all day"},
       "Prepare (R1)"},
      {"two of them, named from the last backwards",
       {ExactTime("First", "01:00 PM", "03:00 PM"), ExactTime("Second", "01:00 PM", "04:30 PM"),
        ExactTime("Last", "09:00 AM", "10:00 AM")},
       WeekDay(kFriday, 17, 0),
       false,
       {"3/6/2026 10:30 AM - 3/6/2026 12:30 PM", "3/6/2026 12:30 PM - 3/6/2026 04:00 PM",
        "3/6/2026 04:00 PM - 3/6/2026 05:00 PM"},
       "Second (R1)\r\nFirst (R1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so Messages holds only that case's report.
    transcript::Current().Clear();
    MakeProcess(c.events);
    AppointmentRecords records = RecordsForAll();
    EXPECT_TRUE(
        modProcess::PreSetAppointmentDatesBackWards(records, process, "R1", "", c.end, c.allDay));
    EXPECT_EQ(Lines(records), c.lines);
    // One message per pass lists every moved event, joined by CRLF in the order they were moved.
    // In the third case, First's own 1 PM start would pass Second's moved start of 12:30, so First
    // is moved to 10:30 to 12:30 and is named after Second.
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "[64] Appointment Time Adjusted - Scribbet: Please check the "
                              "following Appointments as they had to be adjusted slightly:\r\n\r\n" +
                              c.named}));
  }
}

// Laid out again over the same array, a record never keeps the all-day flag of the earlier
// layout where its new place is a timed one.
TEST_F(DatePassesTest, EveryPlacementWritesTheAllDayFlag) {
  // B has a one-day offset and exact times, so it is a timed event in every layout below.
  MakeProcess({After("A", 0, 0, 0), ExactTime("B", "09:00 AM", "10:00 AM", 1),
               After("C", 0, 1, 0)});
  AppointmentRecords records = RecordsForAll();
  // With the flag, the backward pass makes the last event, C, all day.
  ASSERT_TRUE(modProcess::PreSetAppointmentDatesBackWards(records, process, "R1", "",
                                                          WeekDay(kFriday, 17), true));
  // A stale all-day flag is now on record 3 for the forward pass to overwrite.
  ASSERT_TRUE(records(3).blnAllDayEvent);

  // Without the flag, C becomes the half hour starting one hour after B's 10:00 end; a leftover
  // flag would add "all day" to its line.
  ASSERT_TRUE(modProcess::PreSetAppointmentDates(records, process, "R1", "", WeekDay(kMonday, 9),
                                                 modProcess::kStartAtChosenDate, false));
  EXPECT_EQ(Lines(records), (std::vector<std::string>{"3/2/2026 09:00 AM - 3/2/2026 09:30 AM",
                                                      "3/3/2026 09:00 AM - 3/3/2026 10:00 AM",
                                                      "3/3/2026 11:00 AM - 3/3/2026 11:30 AM"}));

  // This time the forward flag marks record 1; the backward pass without the flag must then clear
  // it, and the loop checks that no record kept a flag.
  ASSERT_TRUE(modProcess::PreSetAppointmentDates(records, process, "R1", "", WeekDay(kMonday, 9),
                                                 modProcess::kStartAtChosenDate, true));
  ASSERT_TRUE(records(1).blnAllDayEvent);
  ASSERT_TRUE(modProcess::PreSetAppointmentDatesBackWards(records, process, "R1", "",
                                                          WeekDay(kFriday, 17), false));
  for (vb::Long i = 1; i <= 3; ++i) EXPECT_FALSE(records(i).blnAllDayEvent) << i;
}

TEST_F(DatePassesTest, ARecordTakesItsEventsTextsFlagsAndReminder) {
  Event withEmail = After("Call", 0, 1, 0);
  withEmail.notes = "Ask about the order";
  withEmail.email = true;
  withEmail.templateEntryId = "T-ENTRY";
  withEmail.templateStoreId = "T-STORE";
  withEmail.reminder = true;
  withEmail.reminderDays = 1;
  withEmail.reminderHours = 2;
  withEmail.reminderMinutes = 30;
  Event marker = After("Milestone", 0, 1, 0);
  marker.marker = true;
  marker.reminderMinutes = 15;  // kept by the event, but its reminder is off
  MakeProcess({withEmail, marker});

  AppointmentRecords records = RecordsForAll();
  for (vb::Long i = 1; i <= 2; ++i) {
    // Stale values show which fields a pass overwrites and which it leaves alone.
    records(i).blnDeleted = true;
    records(i).strTemplateEntryID = "OLD-ENTRY";
    records(i).strApptEntryID = "APPT";
    records(i).strOldStartDate = "1/1/2026";
    records(i).lngReminderMinutes = 99;
  }
  ASSERT_TRUE(modProcess::PreSetAppointmentDates(records, process, "R1", "", WeekDay(kMonday, 9),
                                                 modProcess::kStartAtChosenDate, false));

  const AppointmentRecord& call = records(1);
  // The notes are built as the header, two CRLFs, "Event:", a CRLF and the event's notes; with an
  // empty header the text starts with the blank lines.
  EXPECT_EQ(call.strNotes, "\r\n\r\nEvent:\r\nAsk about the order");
  EXPECT_EQ(call.strSubject, "Call");
  EXPECT_EQ(call.strID, "R1");
  EXPECT_TRUE(call.blnEmail);
  EXPECT_EQ(call.strTemplateEntryID, "T-ENTRY");
  EXPECT_EQ(call.strTemplateStoreID, "T-STORE");
  EXPECT_TRUE(call.blnReminder);
  // The reminder offset of one day, two hours and thirty minutes gives 1440 + 120 + 30 = 1590, the
  // same count GetMinutes gives.
  EXPECT_EQ(call.lngReminderMinutes, 1590);
  EXPECT_FALSE(call.blnDeleted);
  EXPECT_FALSE(call.blnMarkerEvent);

  const AppointmentRecord& milestone = records(2);
  EXPECT_FALSE(milestone.blnEmail);
  EXPECT_EQ(milestone.strTemplateEntryID, "OLD-ENTRY");  // ids of an event without e-mail stay
  EXPECT_FALSE(milestone.blnReminder);
  // With the reminder off, the minutes become 0, replacing both the stale 99 and the event's own
  // 15.
  EXPECT_EQ(milestone.lngReminderMinutes, 0);
  EXPECT_TRUE(milestone.blnMarkerEvent);
  EXPECT_FALSE(milestone.blnDeleted);
  for (vb::Long i = 1; i <= 2; ++i) {
    // The appointment's entry id and its old start date are not touched by the pass.
    EXPECT_EQ(records(i).strApptEntryID, "APPT");
    EXPECT_EQ(records(i).strOldStartDate, "1/1/2026");
  }

  // The backward pass fills them the same way, with the notes header first.
  ASSERT_TRUE(modProcess::PreSetAppointmentDatesBackWards(records, process, "R2", "Header",
                                                          WeekDay(kFriday, 17), false));
  EXPECT_EQ(records(1).strNotes, "Header\r\n\r\nEvent:\r\nAsk about the order");
  EXPECT_EQ(records(2).strID, "R2");
  EXPECT_EQ(records(1).lngReminderMinutes, 1590);
}

// A time that does not convert ends the pass: no appointment on 30 December 1899.
TEST_F(DatePassesTest, ATimeThatDoesNotConvertEndsThePassWithOneMessage) {
  // B's start text cannot be read as a time, so placing B fails.
  MakeProcess({After("A", 0, 0, 0), ExactTime("B", "half past", "10:00 AM", 1),
               After("C", 0, 1, 0)});
  AppointmentRecords records = RecordsForAll();
  // The pass returns false with a single message, and that message comes from GetDate.
  EXPECT_FALSE(modProcess::PreSetAppointmentDates(records, process, "R1", "", WeekDay(kMonday, 9),
                                                  modProcess::kStartAtChosenDate, false));
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "[16] modProcess.GetDate - Scribbet: Error 13: Type mismatch"}));
  // A is already written when B fails; B gets no start, and C is never reached, so it keeps its
  // empty subject.
  EXPECT_EQ(records(1).strSubject, "A");
  EXPECT_EQ(records(2).strStartDate, "");
  EXPECT_EQ(records(3).strSubject, "");
}

TEST_F(DatePassesTest, ALengthThatDoesNotConvertIsReportedByThePass) {
  // The start text cannot be read, so the event's length cannot be worked out from its start and
  // end.
  MakeProcess({ExactTime("A", "noon", "10:00 AM")});
  AppointmentRecords records = RecordsForAll();
  EXPECT_FALSE(modProcess::PreSetAppointmentDates(records, process, "R1", "", WeekDay(kMonday, 9),
                                                  modProcess::kStartAtChosenDate, false));
  EXPECT_FALSE(modProcess::PreSetAppointmentDatesBackWards(records, process, "R1", "",
                                                           WeekDay(kFriday, 17), false));
  // The failure is reported under the pass's own name rather than GetDate's, once for each pass.
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "[16] modProcess.PreSetAppointmentDates - Scribbet: Error 13: Type mismatch",
                "[16] modProcess.PreSetAppointmentDatesBackWards - Scribbet: Error 13: Type "
                "mismatch"}));
  EXPECT_EQ(records(1).strStartDate, "");
}

// Now is fixed at Monday 09:00 so the check for an estimate in the past does not depend on the
// clock. The run starts at position 2, so Kick-off is left out of every estimate.
class AproveEndDateTest : public process_test::ProcessDatesTest {
 protected:
  AproveEndDateTest() {
    vb::SetNow(WeekDay(kMonday, 9, 0));
    MakeProcess({After("Kick-off", 0, 0, 0), After("Call", 0, 1, 0), After("Visit", 1, 0, 0)});
    process.SetAbsolutePosition("2");
  }
};

// Working back from Friday 17:00: take off Visit's half hour, then its one-day offset, then Call's
// half hour, then Call's one-hour offset, which gives Thursday 15:00.
TEST_F(AproveEndDateTest, AnEndFarEnoughAheadPassesWithoutAQuestion) {
  vb::Date estimated;
  EXPECT_TRUE(modProcess::AproveEndDate(estimated, WeekDay(kFriday, 17), process));
  // From Friday 17:00: Visit takes a day and its half hour, Call an hour and its half hour.
  EXPECT_EQ(estimated, WeekDay(kThursday, 15, 0));
  // The function moves the cursor while estimating but leaves it where it found it.
  EXPECT_EQ(process.AbsolutePosition(), "2");
  EXPECT_TRUE(Messages().empty());
}

// Working back from Tuesday 09:30 gives Monday 07:30, which is before Monday 09:00, so the user is
// asked. The return value follows the answer, and the estimate is written either way.
TEST_F(AproveEndDateTest, AnEndTooCloseAsksAndTheAnswerDecides) {
  const std::string question =
      "[68] Not enough time to complete the process - Scribbet: The process 'Sales Process' "
      "will not be able to be completed by 3/3/2026 9:30:00 AM\r\n\r\nDo you still want to "
      "continue?";
  for (const int answer : {vb::vbYes, vb::vbNo}) {
    SCOPED_TRACE(answer);
    transcript::Current().Clear();
    // Queues the value the next message box returns, standing in for the user's reply.
    desktop->QueueAnswer(answer);
    vb::Date estimated;
    EXPECT_EQ(modProcess::AproveEndDate(estimated, WeekDay(kTuesday, 9, 30), process),
              answer == vb::vbYes);
    EXPECT_EQ(estimated, WeekDay(kMonday, 7, 30));
    EXPECT_EQ(Messages(), (std::vector<std::string>{question}));
    EXPECT_EQ(process.AbsolutePosition(), "2");
  }
}

// All-day events take the day before the base's midnight (an end at midnight leaves the day
// before it); an exact-time event keeps its own start time unless that would be after the
// base, when it ends there. Now is Monday 09:00.
TEST_F(AproveEndDateTest, AllDayAndExactTimeEventsAreEstimatedBackFromTheEnd) {
  struct Case {
    const char* name;
    std::vector<Event> events;
    int startAt;
    vb::Date end;
    vb::Date estimated;
    bool asks;  // the estimate lies in the past: the question is asked and answered No
  } cases[] = {
      {"all-day events fill the days before the end's day",
       {AllDay("Prep"), AllDay("Launch", 1)}, 1, WeekDay(kFriday, 17), WeekDay(kTuesday), false},
      {"an end at midnight leaves the day before it",
       {AllDay("Launch")}, 1, WeekDay(kSaturday), WeekDay(kFriday), false},
      {"an all-day event before an exact-time one takes the day before its start",
       {AllDay("Prep"), ExactTime("Visit", "09:00 AM", "10:00 AM")}, 1, WeekDay(kFriday, 17),
       WeekDay(kThursday), false},
      {"the last exact-time event ends at the end; an earlier one starts at its own time",
       {ExactTime("Call", "09:00 AM", "10:00 AM"), ExactTime("Visit", "01:00 PM", "04:30 PM", 1)},
       1, WeekDay(kFriday, 17), WeekDay(kThursday, 9), false},
      {"an earlier exact-time event whose start time is after the base ends at the base",
       {ExactTime("Call", "03:00 PM", "04:00 PM"), ExactTime("Visit", "09:00 AM", "10:00 AM")},
       1, WeekDay(kFriday, 12), WeekDay(kFriday, 10), false},
      {"before an all-day event the base is its midnight, so its start time is after it",
       {ExactTime("Call", "09:00 AM", "10:00 AM"), AllDay("Launch", 1)}, 1,
       WeekDay(kFriday, 17), WeekDay(kTuesday, 23), false},
      {"events before the start-at event are left out",
       {ExactTime("Skipped", "09:00 AM", "10:00 AM"), AllDay("Prep"),
        ExactTime("Visit", "09:00 AM", "10:00 AM", 1)},
       2, WeekDay(kFriday, 17), WeekDay(kWednesday), false},
      {"an all-day event ending this evening had to start yesterday",
       {AllDay("Launch")}, 1, WeekDay(kMonday, 17), WeekDay(kMonday) - 1.0, true},
  };
  // In the fifth case, Visit's hour ends at Friday 12:00, so it starts at 11:00. Call's own 15:00
  // start would come after that base, so Call is made to end at 11:00 and starts at 10:00.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transcript::Current().Clear();
    MakeProcess(c.events);
    process.SetAbsolutePosition(std::to_string(c.startAt));
    // Only the case whose estimate lies in the past gets an answer queued, and it answers No.
    if (c.asks) desktop->QueueAnswer(vb::vbNo);
    vb::Date estimated;
    // Because the asking case answers No, the result is the negation of asks.
    EXPECT_EQ(modProcess::AproveEndDate(estimated, c.end, process), !c.asks);
    EXPECT_EQ(estimated, c.estimated) << vb::Format(estimated, "General Date");
    EXPECT_EQ(Messages().size(), c.asks ? 1u : 0u);
    EXPECT_EQ(process.AbsolutePosition(), std::to_string(c.startAt));
  }
}

// Each case fails at a different read, and the message names the routine where the read failed.
TEST_F(AproveEndDateTest, AnExactTimeThatDoesNotReadIsReportedAndStopsTheRun) {
  struct Case {
    const char* name;
    std::vector<Event> events;
    std::string message;
  } cases[] = {
      {"an earlier event's start time, read by GetDate",
       {ExactTime("Call", "soon", "10:00 AM"), ExactTime("Visit", "09:00 AM", "10:00 AM")},
       "[16] modProcess.GetDate - Scribbet: Error 13: Type mismatch"},
      {"the last event's end time, read for its length",
       {ExactTime("Call", "09:00 AM", "10:00 AM"), ExactTime("Visit", "09:00 AM", "later")},
       "[16] modProcess.AproveEndDate - Scribbet: Error 13: Type mismatch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transcript::Current().Clear();
    MakeProcess(c.events);
    process.SetAbsolutePosition("1");
    // The estimate starts with a known value so the test can show a failed run leaves it
    // unchanged.
    vb::Date estimated = WeekDay(kMonday);
    EXPECT_FALSE(modProcess::AproveEndDate(estimated, WeekDay(kFriday, 17), process));
    EXPECT_EQ(estimated, WeekDay(kMonday)) << "no estimate is written";
    EXPECT_EQ(Messages(), (std::vector<std::string>{c.message}));
  }
}

// A bare add-in fixture with no process; Messages returns the recorded message boxes.
class ProcessDateHelpersTest : public addin_test::AddinTest {
 protected:
  std::vector<std::string> Messages() const { return Recorded("msgbox"); }
};

// The days are worth 1440 minutes each. 1491308 days give 2147483520; adding 120 for the hours and
// 7 minutes gives 2147483647, the largest 32-bit value. One more minute overflows, and the result
// is 0 with an overflow message. 1491309 days give 2147484960, and 35791395 hours give 2147483700,
// both already past the limit.
TEST_F(ProcessDateHelpersTest, GetMinutesCountsIn32BitsAndReportsAnOverflow) {
  struct Case {
    vb::Long days, hours, minutes;
    vb::Long total;
    bool overflow;
  } cases[] = {
      {1, 2, 30, 1590, false},
      {0, 0, 0, 0, false},
      {0, 0, -5, -5, false},
      {1491308, 2, 7, 2147483647, false},
      {1491308, 2, 8, 0, true},   // the last addition leaves the range
      {1491309, 0, 0, 0, true},   // the days alone do
      {0, 35791395, 0, 0, true},  // the hours alone do
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.days) + " " + std::to_string(c.hours) + " " +
                 std::to_string(c.minutes));
    // Cleared for each case, so an overflow message from one case cannot appear in the next.
    transcript::Current().Clear();
    EXPECT_EQ(modProcess::GetMinutes(c.days, c.hours, c.minutes), c.total);
    const std::vector<std::string> expected =
        c.overflow ? std::vector<std::string>{"[16] modProcess.GetMinutes - Scribbet: Error 6: "
                                              "Overflow"}
                   : std::vector<std::string>{};
    EXPECT_EQ(Messages(), expected);
  }
}

// The comparison is strict and uses the full date and time, so an earlier day at a later hour is
// not later, and the same moment is not later.
TEST_F(ProcessDateHelpersTest, CompareDateTimeIsTrueOnlyWhenTheSecondIsLater) {
  const vb::Date noon = WeekDay(kWednesday, 12, 0);
  struct Case {
    const char* name;
    vb::Date second;
    bool later;
  } cases[] = {
      {"the same moment", noon, false},
      {"a second later", noon + vb::TimeSerial(0, 0, 1), true},
      {"a second earlier", vb::DateAdd("s", -1, noon), false},
      {"an earlier day at a later hour", WeekDay(kTuesday, 23, 59), false},
      {"a later day at an earlier hour", WeekDay(kThursday, 0, 0), true},
      {"midnight that ends the day", WeekDay(kThursday), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(modProcess::CompareDateTime(noon, c.second), c.later) << c.name;
  }
  EXPECT_TRUE(Messages().empty());
}

// Accepts 12-hour and 24-hour times of day in either case. Rejects empty text, out-of-range hours,
// a date alone, and a date with a time, and raises no message box for any rejected text.
TEST_F(ProcessDateHelpersTest, ValidateTimeAcceptsTimesOfDayAndNeverSpeaks) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"08:00 AM", true}, {"12:00 AM", true}, {"11:30 PM", true}, {"14:30", true},
      {"8:05 pm", true},  {"", false},        {"abc", false},     {"13:00 PM", false},
      {"25:00", false},   {"3/5/2026", false}, {"08:00 AM 3/5/2026", false},
  };
  for (const Case& c : cases) EXPECT_EQ(modProcess::ValidateTime(c.text), c.valid) << c.text;
  EXPECT_TRUE(Messages().empty());
}

// GetDate replaces the given date's time part with the parsed time, so the 15:45 is dropped. 12:00
// AM gives the start of the same day, and seconds are kept.
TEST_F(ProcessDateHelpersTest, GetDatePutsTheTimeOnTheDayOrReportsAndGivesNothing) {
  const vb::Date afternoon = WeekDay(kWednesday, 15, 45);
  EXPECT_EQ(modProcess::GetDate(afternoon, "08:00 AM"), WeekDay(kWednesday, 8, 0));
  EXPECT_EQ(modProcess::GetDate(afternoon, "12:00 AM"), WeekDay(kWednesday));
  EXPECT_EQ(modProcess::GetDate(afternoon, "11:59:30 PM"),
            WeekDay(kWednesday) + vb::TimeSerial(23, 59, 30));
  {
    // A 24-hour profile with the day first still reads the records' 12-hour times.
    vb::ScopedRegionalSettings british(vb::RegionalSettings::UnitedKingdom());
    // 01:30 PM still reads as 13:30 under these settings.
    EXPECT_EQ(modProcess::GetDate(afternoon, "01:30 PM"), WeekDay(kWednesday, 13, 30));
  }
  EXPECT_TRUE(Messages().empty());

  // An unreadable time gives an empty optional and exactly one type-mismatch message from GetDate.
  EXPECT_EQ(modProcess::GetDate(afternoon, "25:00"), std::nullopt);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "[16] modProcess.GetDate - Scribbet: Error 13: Type mismatch"}));
}

}  // namespace
