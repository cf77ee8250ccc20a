// The rows both wizards build from a record read its start through GetDate: a start whose time
// does not read is told to the person and leaves the row without a start, never a red row of 30
// December 1899.
#include "scheduling/result_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/forms/forms.h"
#include "platform/vb/date.h"
#include "scheduling/reschedule_rows.h"

namespace {

// A form holding the one list view the row builders fill. It is in report view with four columns,
// so three sub-items exist beside the row's text.
class frmRows : public forms::Form {
 public:
  frmRows() {
    forms::Designing design(*this);
    lvwEvents.SetView(forms::lvwReport);
    for (const char* text : {"Start", "Start or new", "End or old", "Subject"}) {
      lvwEvents.ColumnHeaders().Add(0, "", text);
    }
  }
  forms::ListView lvwEvents{*this, "lvwEvents"};
};

// Monday 7 December 2026, 9:00 to 10:00, moved from Friday 4 December; "now" is after it.
AppointmentRecord Record() {
  AppointmentRecord record;
  record.strStartDate = "12/7/2026";
  record.strStartTime = "09:00 AM";
  record.strEndDate = "12/7/2026";
  record.strEndTime = "10:00 AM";
  record.strSubject = "Visit";
  record.strID = "ACME";
  record.strOldStartDate = "12/4/2026";
  record.strOldStartTime = "09:00 AM";
  return record;
}

class ResultRowsTest : public addin_test::AddinTest {
 protected:
  // "text | column 1 | column 2 | column 3", with " (red)" for a row drawn as past.
  static std::string Shown(const forms::ListItem& row) {
    // The past colour is compared exactly, so a row in any other colour shows without the " (red)"
    // mark.
    return row.Text() + " | " + row.SubItems(1) + " | " + row.SubItems(2) + " | " +
           row.SubItems(3) + (row.ForeColor() == scheduling::kPastColour ? " (red)" : "");
  }

  // A fixed clock later than the record's end, so ColourPastRows treats the record as past.
  vb::ScopedNow now{vb::DateSerial(2026, 12, 9) + vb::TimeSerial(10, 15, 30)};
  frmRows form;
};

TEST_F(ResultRowsTest, AStartThatDoesNotReadIsToldAndGivesNoStart) {
  // This is the message the person sees when GetDate cannot read a start. The bracketed number is
  // the buttons value the box was shown with.
  const std::string told = "[16] modProcess.GetDate - Scribbet: Error 13: Type mismatch";
  struct Case {
    const char* name;
    std::function<void(AppointmentRecord&)> damage;
    // Builds the row of the record as its wizard fills its list.
    std::function<void(forms::ListView&, const AppointmentRecord&)> fill;
    std::string shown;
    std::vector<std::string> messages;
  } cases[] = {
      {"scheduling row", [](AppointmentRecord&) {},
       [](forms::ListView& list, const AppointmentRecord& record) {
         scheduling::AddResultRow(list, record, 3);
         // Colouring runs after the row exists. A row left without a start stays uncoloured, as
         // the next case shows.
         scheduling::ColourPastRows(list);
       },
       "2026-12-07 09:00 | Mon 12/7/2026 9:00:00 AM | 10:00 AM | Visit (ACME) (red)",
       {}},
      {"scheduling row, start time unreadable",
       [](AppointmentRecord& record) { record.strStartTime = "soon"; },
       [](forms::ListView& list, const AppointmentRecord& record) {
         scheduling::AddResultRow(list, record, 3);
         scheduling::ColourPastRows(list);
       },
       " |  | 10:00 AM | Visit (ACME)", {told}},
      {"reschedule row", [](AppointmentRecord&) {},
       [](forms::ListView& list, const AppointmentRecord& record) {
         // A reschedule row shows only dates for the new and the old start, takes its start from
         // RecordStart, and is never coloured.
         scheduling::AddRescheduleRow(list, record, 3, scheduling::RecordStart(record));
       },
       "2026-12-07 09:00 | Mon 12/7/2026 | Fri 12/4/2026 | Visit", {}},
      {"reschedule row, start time unreadable",
       [](AppointmentRecord& record) { record.strStartTime = "25:00"; },
       [](forms::ListView& list, const AppointmentRecord& record) {
         // An hour of 25 does not read either, and gives the same message as a text that is no
         // time at all.
         scheduling::AddRescheduleRow(list, record, 3, scheduling::RecordStart(record));
       },
       " |  | Fri 12/4/2026 | Visit", {told}},
      {"reschedule row, old start time unreadable",
       [](AppointmentRecord& record) { record.strOldStartTime = "soon"; },
       [](forms::ListView& list, const AppointmentRecord& record) {
         // An unreadable old start blanks only the old-start column; the new start and the row's
         // text still show.
         scheduling::AddRescheduleRow(list, record, 3, scheduling::RecordStart(record));
       },
       "2026-12-07 09:00 | Mon 12/7/2026 |  | Visit", {told}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The transcript and the list are cleared for each case, so each case sees only its own
    // message and its one row.
    transcript::Current().Clear();
    form.lvwEvents.ListItems().Clear();
    AppointmentRecord record = Record();
    c.damage(record);
    c.fill(form.lvwEvents, record);
    ASSERT_EQ(form.lvwEvents.ListItems().Count(), 1);
    const auto row = form.lvwEvents.ListItems().Item(1);
    // The row's key is "A" followed by the index passed to the builder.
    EXPECT_EQ(row->Key(), "A3");
    EXPECT_EQ(Shown(*row), c.shown);
    EXPECT_EQ(Recorded("msgbox"), c.messages);
  }
}

}  // namespace
