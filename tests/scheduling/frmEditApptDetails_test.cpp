// The appointment editor driven as a person does, opened the way both wizards open it, under a
// fixed "now" (Wednesday 9 December 2026, 10:15:30).
#include "scheduling/frmEditApptDetails.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "deliverables/configurations.h"
#include "platform/forms/constants.h"
#include "platform/vb/date.h"
#include "platform/vb/date_parse.h"
#include "scheduling/date_texts.h"
#include "scheduling/frmCalendar.h"
#include "scheduling/frmWizard.h"
#include "scheduling/reschedule_records.h"
#include "test_build_configuration.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Editor = frmEditApptDetails;
using Act = std::function<void(Editor&)>;

// The slot of the reschedule records that the tests edit. The scheduling wizard's slot is
// kWizardIndex.
constexpr vb::Long kIndex = 4;

// A one-hour visit, 9 to 10 AM on Thursday 10 December 2026, the day after the fixed now. Most
// tests start from it.
AppointmentRecord Visit() {
  AppointmentRecord record;
  record.strStartDate = "12/10/2026";
  record.strStartTime = "09:00 AM";
  record.strEndDate = "12/10/2026";
  record.strEndTime = "10:00 AM";
  record.strNotes = "Bring the contract";
  record.strSubject = "Visit";
  record.strID = "ACME";
  return record;
}

// The same visit as an all-day event, from midnight on 10 December to midnight on 11 December.
AppointmentRecord AllDayVisit() {
  AppointmentRecord record = Visit();
  record.blnAllDayEvent = true;
  record.strStartTime = "12:00 AM";
  record.strEndDate = "12/11/2026";
  record.strEndTime = "12:00 AM";
  return record;
}

class EditApptDetailsTest : public addin_test::AddinTest {
 protected:
  EditApptDetailsTest() {
    // The records are sized before the visit is written into slot kIndex.
    RescheduleWizardRecords().ReDim(3, 5);
    Record() = Visit();
  }
  ~EditApptDetailsTest() override {
    // Unloads only if a test left the editor open. After that, any error a handler recorded fails
    // the test.
    if (editor && editor->IsLoaded()) editor->Unload();
    EXPECT_THAT(Recorded("error"), ElementsAre()) << "no handler may fail unhandled";
  }

  // Returns a reference, so tests set up and read the record in place.
  static AppointmentRecord& Record() { return RescheduleWizardRecords()(kIndex); }

  // Opens the editor on the record at kIndex as the reschedule wizard does (or, with
  // `reschedule` false, as the scheduling wizard does), then acts in it.
  // The date picker, when an act opens it, takes the `picker` acts in turn.
  void Open(std::vector<Act> acts, bool reschedule = true,
            std::vector<forms_test::ScriptedDriver::Action> picker = {}) {
    // Each act is queued as a driver action on the editor. The picker actions follow them in the
    // queue and are taken, in order, by each picker an act opens from inside the editor.
    for (auto& act : acts) {
      driver.Then([act](forms::Form& form) { act(dynamic_cast<Editor&>(form)); });
    }
    for (auto& act : picker) driver.Then(act);
    // The record is read before loading, from whichever wizard is opening the editor.
    const AppointmentRecord record =
        reschedule ? Record() : WizardWindow()->Appointments()(kWizardIndex);
    editor = EditApptDetailsWindow();
    editor->Load();
    // As the reschedule wizard opens it, the notes are read-only and the ID is hidden with its
    // label. An opening with `reschedule` false leaves both as loaded.
    if (reschedule) {
      editor->txtNotes.SetLocked(true);
      editor->id.SetVisible(false);
      editor->txtID.SetVisible(false);
    }
    // blnReschedule and lngArrIndx decide which wizard's record Save writes to.
    editor->blnReschedule = reschedule;
    editor->lngArrIndx = reschedule ? kIndex : kWizardIndex;
    editor->txtSubject.SetText(record.strSubject);
    editor->txtID.SetText(record.strID);
    // Dates are shown with their weekday, so 12/10/2026 shows as "Thu 12/10/2026".
    editor->txtStartDate.SetText(scheduling::WeekdayDateText(vb::CDate(record.strStartDate)));
    // dtmStartDate is the start the end date is moved from when the start changes, and it begins
    // as the record's start.
    editor->dtmStartDate = vb::DateValue(record.strStartDate);
    editor->cboStartTime.SetText(record.strStartTime);
    editor->txtEndDate.SetText(scheduling::WeekdayDateText(vb::CDate(record.strEndDate)));
    editor->cboEndTime.SetText(record.strEndTime);
    editor->chkAllDayEvent.SetValue(record.blnAllDayEvent ? forms::vbChecked : forms::vbUnchecked);
    editor->txtNotes.SetText(record.strNotes);
    // Show is modal, so it returns only after the queued acts have closed the editor.
    editor->Show(forms::vbModal);
  }

  // The person puts the cursor in the box and types the text over what it held.
  static void Retype(forms::TextBox& box, const std::string& text) {
    // Focus comes first so that the box's leaving runs when the cursor later moves elsewhere, as
    // it does for a person.
    box.SetFocus();
    box.SetText("");
    box.UserType(text);
  }
  static void Retype(forms::ComboBox& box, const std::string& text) {
    box.SetFocus();
    box.SetText("");
    box.UserType(text);
  }
  // "start date start time - end date end time" as the boxes show them.
  static std::string Shown(Editor& dialog) {
    return dialog.txtStartDate.Text() + " " + dialog.cboStartTime.Text() + " - " +
           dialog.txtEndDate.Text() + " " + dialog.cboEndTime.Text();
  }

  std::string Messages() const {
    std::string all;
    // Each text ends with "\n", so "" means no message at all, and a single message compares as
    // its text plus "\n".
    for (const std::string& text : Recorded("msgbox")) all += text + "\n";
    return all;
  }

  static constexpr vb::Long kWizardIndex = 0;
  ScopedBuildConfiguration processBuild{build::kScribbetProcess};
  // Wednesday 9 December 2026, 10:15:30, which Esc in the picker falls back to as today.
  vb::ScopedNow now{vb::DateSerial(2026, 12, 9) + vb::TimeSerial(10, 15, 30)};
  std::shared_ptr<Editor> editor;
};

TEST_F(EditApptDetailsTest, OpensOnTheRecordAndSaveWritesTheTrimmedEntriesBack) {
  Open({[&](Editor& dialog) {
    EXPECT_EQ(dialog.Caption(), "Edit Appointment Details");
    // The cursor starts in the start date box.
    EXPECT_EQ(dialog.ActiveControl(), &dialog.txtStartDate);
    EXPECT_EQ(Shown(dialog), "Thu 12/10/2026 09:00 AM - Thu 12/10/2026 10:00 AM");
    // 48 entries, one for each half hour of a day.
    EXPECT_EQ(dialog.cboStartTime.ListCount(), 48);
    EXPECT_TRUE(dialog.txtNotes.Locked());
    EXPECT_FALSE(dialog.txtID.Visible());
    // These are set directly, with no typing or leaving, so only Save's trimming touches them:
    // "11:00 am " is trimmed but not upper-cased.
    dialog.txtSubject.SetText("  Visit the site  ");
    dialog.cboStartTime.SetText(" 09:30 AM ");
    dialog.cboEndTime.SetText("11:00 am ");
    dialog.cmdSave.UserClick();
  }});
  EXPECT_FALSE(editor->IsLoaded());
  const AppointmentRecord& record = Record();
  EXPECT_EQ(record.strSubject, "Visit the site");
  EXPECT_EQ(record.strStartDate, " 12/10/2026") << "the date part keeps its blank";
  EXPECT_EQ(record.strStartTime, "09:30 AM");
  EXPECT_EQ(record.strEndDate, " 12/10/2026");
  EXPECT_EQ(record.strEndTime, "11:00 am");
  EXPECT_FALSE(record.blnAllDayEvent);
  EXPECT_EQ(record.strNotes, "Bring the contract");
  EXPECT_EQ(record.strID, "ACME") << "written back though hidden";
  EXPECT_EQ(Messages(), "");
}

TEST_F(EditApptDetailsTest, SaveStopsAtTheFirstWrongEntryAndWritesNothing) {
  struct Case {
    const char* name;
    std::function<void(Editor&)> enter;
    std::string message;
    std::function<forms::Control&(Editor&)> focus;
  };
  const auto box = [](auto member) {
    // Turns a member pointer into a function that picks that control from a given dialog, so each
    // case can name the box that should get the cursor.
    return [member](Editor& dialog) -> forms::Control& { return dialog.*member; };
  };
  const std::vector<Case> cases = {
      {"blank subject", [](Editor& d) { d.txtSubject.SetText("   "); },
       "[64] Empty Subject - Scribbet: The subject is empty.\r\n\r\nPlease enter a subject for "
       "this appointment item.",
       box(&Editor::txtSubject)},
      {"no start date", [](Editor& d) { d.txtStartDate.SetText("  "); },
       "[64] Empty Start Date - Scribbet: The start date is empty.\r\n\r\nPlease enter a start "
       "date for this appointment item.",
       box(&Editor::txtStartDate)},
      {"start date no date", [](Editor& d) { d.txtStartDate.SetText("Thu someday"); },
       "[64] Invalid Start Date - Scribbet: Please enter a valid start date for this "
       "appointment item.",
       box(&Editor::txtStartDate)},
      // A day the month does not have, however large, is no date: it neither wraps round to a
      // day of its own month nor rolls over into a later one.
      {"start date past the 255th day", [](Editor& d) { d.txtStartDate.SetText("Fri 1/257/2020"); },
       "[64] Invalid Start Date - Scribbet: Please enter a valid start date for this "
       "appointment item.",
       box(&Editor::txtStartDate)},
      {"start date past the month's end",
       [](Editor& d) { d.txtStartDate.SetText("Mon 2/30/2026"); },
       "[64] Invalid Start Date - Scribbet: Please enter a valid start date for this "
       "appointment item.",
       box(&Editor::txtStartDate)},
      {"start time out of range", [](Editor& d) { d.cboStartTime.SetText("25:00"); },
       "[64] Invalid Start Time - Scribbet: Please enter a valid start time for this "
       "appointment item.",
       box(&Editor::cboStartTime)},
      {"no end date", [](Editor& d) { d.txtEndDate.SetText(""); },
       "[64] Empty End Date - Scribbet: The end date is empty.\r\n\r\nPlease enter a end date "
       "for this appointment item.",
       box(&Editor::txtEndDate)},
      {"end date no date", [](Editor& d) { d.txtEndDate.SetText("Fri 13/45/2026"); },
       "[64] Invalid End Date - Scribbet: Please enter a valid end date for this appointment "
       "item.",
       box(&Editor::txtEndDate)},
      {"end time no time", [](Editor& d) { d.cboEndTime.SetText("ten"); },
       "[64] Invalid End Time - Scribbet: Please enter a valid end time for this appointment "
       "item.",
       box(&Editor::cboEndTime)},
      {"end a minute before the start", [](Editor& d) { d.cboEndTime.SetText("08:59 AM"); },
       "[64] Invalid end date - Scribbet: The end date you entered occurs before the start "
       "date.\r\n\r\nPlease change the dates.",
       box(&Editor::txtEndDate)},
      {"end the day before the start", [](Editor& d) { d.txtEndDate.SetText("Wed 12/9/2026"); },
       "[64] Invalid end date - Scribbet: The end date you entered occurs before the start "
       "date.\r\n\r\nPlease change the dates.",
       box(&Editor::txtEndDate)},
      // Only the first failing check speaks.
      {"blank subject and bad times",
       [](Editor& d) {
         // Both entries are wrong, yet the subject is checked first.
         d.txtSubject.SetText("");
         d.cboStartTime.SetText("25:00");
       },
       "[64] Empty Subject - Scribbet: The subject is empty.\r\n\r\nPlease enter a subject for "
       "this appointment item.",
       box(&Editor::txtSubject)},
  };
  // Each case opens a fresh editor on the unchanged record.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transcript::Current().Clear();
    Open({[&](Editor& dialog) {
      // The cursor stays in the subject box, whose leaving changes nothing.
      dialog.txtSubject.SetFocus();
      c.enter(dialog);
      dialog.cmdSave.UserClick();
      EXPECT_TRUE(dialog.Visible());
      // A failed check keeps the dialog open and puts the cursor in the box at fault. The
      // end-before-start cases put it in the end date box even when the time is the wrong part.
      EXPECT_EQ(dialog.ActiveControl(), &c.focus(dialog));
      dialog.cmdCancel.UserClick();
    }});
    EXPECT_EQ(Messages(), c.message + "\n");
    const AppointmentRecord& record = Record();
    // Cancel after the failed Save leaves the record as Visit() made it.
    EXPECT_EQ(record.strStartDate, "12/10/2026");
    EXPECT_EQ(record.strEndTime, "10:00 AM");
    EXPECT_EQ(record.strSubject, "Visit");
  }
}

TEST_F(EditApptDetailsTest, AStartEqualToTheEndAndAnAllDayDayPassTheDateCheck) {
  Open({[&](Editor& dialog) {
    // An end equal to the start, 9:00 to 9:00, is not before it, so Save accepts it.
    dialog.cboEndTime.SetText("09:00 AM");
    dialog.cmdSave.UserClick();
  }});
  EXPECT_EQ(Record().strEndTime, "09:00 AM");

  Record() = AllDayVisit();
  // An all-day record from midnight to midnight on 10 December also passes.
  Record().strEndDate = "12/10/2026";
  Open({[&](Editor& dialog) { dialog.cmdSave.UserClick(); }});
  EXPECT_FALSE(editor->IsLoaded());
  EXPECT_TRUE(Record().blnAllDayEvent);
  EXPECT_EQ(Messages(), "");
}

TEST_F(EditApptDetailsTest, MovingTheStartDateMovesTheEndDateByAsManyDays) {
  // The end is one day after the start, so each move below shows the gap being kept.
  Record().strEndDate = "12/11/2026";
  Open({[&](Editor& dialog) {
    // 10 to 13 December is +3 days, so the end goes from 11 to 14 December. Moving the cursor to
    // the subject runs the start box's leaving.
    Retype(dialog.txtStartDate, "12/13/2026");
    dialog.txtSubject.SetFocus();
    EXPECT_EQ(Shown(dialog), "Sun 12/13/2026 09:00 AM - Mon 12/14/2026 10:00 AM");
    // 13 to 7 December is −6 days, so the end goes from 14 to 8 December.
    Retype(dialog.txtStartDate, "Thu 12/7/2026");
    dialog.txtSubject.SetFocus();
    EXPECT_EQ(Shown(dialog), "Mon 12/7/2026 09:00 AM - Tue 12/8/2026 10:00 AM")
        << "the typed weekday is wrong: the date decides";
    // An end moved by hand keeps its new distance from the start.
    Retype(dialog.txtEndDate, "12/12/2026");
    // The hand-set end, 12 December, is five days after the start of 7 December, so moving the
    // start to 8 December takes the end to 13 December.
    Retype(dialog.txtStartDate, "12/8/2026");
    dialog.txtSubject.SetFocus();
    EXPECT_EQ(Shown(dialog), "Tue 12/8/2026 09:00 AM - Sun 12/13/2026 10:00 AM");
    // A start that is no date moves nothing and is left as typed.
    Retype(dialog.txtStartDate, "next week");
    dialog.txtSubject.SetFocus();
    EXPECT_EQ(Shown(dialog), "next week 09:00 AM - Sun 12/13/2026 10:00 AM");
    // "next week" did not replace the last good start, so 8 to 9 December is +1 and the end goes
    // from 13 to 14 December.
    Retype(dialog.txtStartDate, "12/9/2026");
    dialog.txtSubject.SetFocus();
    EXPECT_EQ(dialog.txtEndDate.Text(), "Mon 12/14/2026") << "measured from the last good start";
    // An end that is no date stays as it is.
    Retype(dialog.txtEndDate, "soon");
    // The end box holds no date, so it is not moved.
    Retype(dialog.txtStartDate, "12/1/2026");
    dialog.txtSubject.SetFocus();
    EXPECT_EQ(Shown(dialog), "Tue 12/1/2026 09:00 AM - soon 10:00 AM");
    dialog.cmdCancel.UserClick();
  }});
  // Cancel leaves the record's start as it was loaded.
  EXPECT_EQ(Record().strStartDate, "12/10/2026");
}

TEST_F(EditApptDetailsTest, SaveFirstRunsTheLeavingOfTheBoxTheCursorIsIn) {
  Open({[&](Editor& dialog) {
    // The cursor is still in the start box when Save is pressed. Its leaving runs first, so the
    // end moves from 10 to 12 December by the same two days and both are saved.
    Retype(dialog.txtStartDate, "12/12/2026");
    dialog.cmdSave.UserClick();
  }});
  EXPECT_EQ(Record().strStartDate, " 12/12/2026");
  EXPECT_EQ(Record().strEndDate, " 12/12/2026");

  Open({[&](Editor& dialog) {
    // The leaving upper-cases the time before Save writes it, unlike the first test, where text
    // set directly was saved as typed.
    Retype(dialog.cboEndTime, "9:15 pm");
    dialog.cmdSave.UserClick();
  }});
  EXPECT_EQ(Record().strEndTime, "9:15 PM");
}

TEST_F(EditApptDetailsTest, LeavingATimeBoxUpperCasesOnlyATime) {
  Open({[&](Editor& dialog) {
    Retype(dialog.cboStartTime, "9:15 am");
    // Only text that reads as a time is upper-cased. "25:00" stays as typed and fails Save.
    Retype(dialog.cboEndTime, "25:00");
    dialog.txtSubject.SetFocus();
    EXPECT_EQ(dialog.cboStartTime.Text(), "9:15 AM");
    EXPECT_EQ(dialog.cboEndTime.Text(), "25:00");
    dialog.cmdSave.UserClick();
    dialog.cmdCancel.UserClick();
  }});
  EXPECT_THAT(Messages(), HasSubstr("Invalid End Time - Scribbet"));
}

TEST_F(EditApptDetailsTest, TheAllDayBoxKeepsTheTimesOfARecordWithTimes) {
  Open({[&](Editor& dialog) {
    EXPECT_EQ(dialog.chkAllDayEvent.Value(), forms::vbUnchecked);
    EXPECT_TRUE(dialog.cboStartTime.Enabled());
    // Ticking sets both times to 12:00 AM and disables both time boxes.
    dialog.chkAllDayEvent.UserClick();
    EXPECT_EQ(Shown(dialog), "Thu 12/10/2026 12:00 AM - Thu 12/10/2026 12:00 AM");
    EXPECT_FALSE(dialog.cboStartTime.Enabled());
    EXPECT_FALSE(dialog.cboEndTime.Enabled());
    // Unticking brings back what the boxes held before the tick.
    dialog.chkAllDayEvent.UserClick();
    EXPECT_EQ(Shown(dialog), "Thu 12/10/2026 09:00 AM - Thu 12/10/2026 10:00 AM");
    EXPECT_TRUE(dialog.cboEndTime.Enabled());
    Retype(dialog.cboStartTime, "01:00 PM");
    Retype(dialog.cboEndTime, "02:00 PM");
    // The typed 1 PM to 2 PM come back after a tick and an untick, so what is kept is the boxes'
    // last times, not the record's.
    dialog.chkAllDayEvent.UserClick();
    dialog.chkAllDayEvent.UserClick();
    EXPECT_EQ(Shown(dialog), "Thu 12/10/2026 01:00 PM - Thu 12/10/2026 02:00 PM");
    // Saved ticked: the record becomes all day, at midnight.
    dialog.chkAllDayEvent.UserClick();
    dialog.cmdSave.UserClick();
  }});
  EXPECT_TRUE(Record().blnAllDayEvent);
  EXPECT_EQ(Record().strStartTime, "12:00 AM");
  EXPECT_EQ(Record().strEndTime, "12:00 AM");
}

TEST_F(EditApptDetailsTest, ClearingTheAllDayBoxOfAnAllDayRecordGivesAHalfHourAtEight) {
  Record() = AllDayVisit();
  Open({[&](Editor& dialog) {
    EXPECT_EQ(dialog.chkAllDayEvent.Value(), forms::vbChecked);
    EXPECT_EQ(Shown(dialog), "Thu 12/10/2026 12:00 AM - Fri 12/11/2026 12:00 AM");
    EXPECT_FALSE(dialog.cboStartTime.Enabled());
    // The record is all day and has no times to bring back, so unticking gives 8:00 to 8:30.
    dialog.chkAllDayEvent.UserClick();
    EXPECT_EQ(dialog.cboStartTime.Text(), "08:00 AM");
    EXPECT_EQ(dialog.cboEndTime.Text(), "08:30 AM");
    Retype(dialog.cboStartTime, "01:00 PM");
    // Ticking and unticking again drop the typed 1 PM and give 8:00 to 8:30 once more.
    dialog.chkAllDayEvent.UserClick();
    dialog.chkAllDayEvent.UserClick();
    EXPECT_EQ(dialog.cboStartTime.Text(), "08:00 AM") << "the record is still all day";
    EXPECT_EQ(dialog.cboEndTime.Text(), "08:30 AM");
    dialog.cmdSave.UserClick();
  }});
  // Saved unticked, the record stops being all day and takes 8:00 AM.
  EXPECT_FALSE(Record().blnAllDayEvent);
  EXPECT_EQ(Record().strStartTime, "08:00 AM");
}

TEST_F(EditApptDetailsTest, EmptyNotesAskFirstAndNoGoesBackToTheNotes) {
  Record().strNotes = "";
  // The answer is queued before Open, so the first No Notes question gets "No".
  desktop->QueueAnswer("No");
  Open({[&](Editor& dialog) {
    dialog.txtSubject.SetText("Changed");
    dialog.cmdSave.UserClick();
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.ActiveControl(), &dialog.txtNotes) << "locked, yet it takes the cursor";
    // "Yes" answers the second Save's question, which then writes the changed subject.
    desktop->QueueAnswer("Yes");
    dialog.cmdSave.UserClick();
  }});
  EXPECT_THAT(Recorded("msgbox"),
              ElementsAre("[68] No Notes - Scribbet: The notes for this appointment item is "
                          "empty.\r\n\r\nDo you want to continue?",
                          "[68] No Notes - Scribbet: The notes for this appointment item is "
                          "empty.\r\n\r\nDo you want to continue?"));
  EXPECT_EQ(Record().strSubject, "Changed");
  EXPECT_EQ(Record().strNotes, "");

  // Notes of blanks count as empty, and are saved trimmed.
  desktop->QueueAnswer("Yes");
  Open({[&](Editor& dialog) {
    // Notes of blanks ask the question too, and are saved as "".
    dialog.txtNotes.SetText("   ");
    dialog.cmdSave.UserClick();
  }});
  EXPECT_EQ(Record().strNotes, "");
}

TEST_F(EditApptDetailsTest, CancelAndTheCloseBoxWriteNothing) {
  // Runs once by Cancel and once by the close box, each after changing the subject and the all-day
  // box.
  for (const bool byCloseBox : {false, true}) {
    Open({[&](Editor& dialog) {
      dialog.txtSubject.SetText("Changed");
      dialog.chkAllDayEvent.UserClick();
      if (byCloseBox) {
        dialog.UserClose();
      } else {
        dialog.cmdCancel.UserClick();
      }
    }});
    EXPECT_FALSE(editor->IsLoaded());
    EXPECT_EQ(Record().strSubject, "Visit");
    EXPECT_FALSE(Record().blnAllDayEvent);
  }
}

TEST_F(EditApptDetailsTest, TheBrowseButtonsPickADateFromThePicker) {
  Record().strEndDate = "12/11/2026";
  // Makes a picker action that clicks the given cell. December 2026 starts on a Tuesday, so cell 3
  // is 1 December and cell 17 is 15 December.
  const auto pickCell = [](int cell) {
    return [cell](forms::Form& form) { dynamic_cast<frmCalendar&>(form).Cell(cell).UserClick(); };
  };
  Open({[&](Editor& dialog) {
         dialog.cmdBrowse[Editor::kStart].UserClick();  // picks 15 December (cell 17)
         // Start 10 to 15 December is +5 days, so the end moves from 11 to 16 December.
         EXPECT_EQ(Shown(dialog), "Tue 12/15/2026 09:00 AM - Wed 12/16/2026 10:00 AM");
         EXPECT_EQ(dialog.ActiveControl(), &dialog.txtStartDate);
         dialog.cmdBrowse[Editor::kStart].UserClick();  // closed by the close box
         EXPECT_EQ(Shown(dialog), "Tue 12/15/2026 09:00 AM - Wed 12/16/2026 10:00 AM");
         dialog.cmdBrowse[Editor::kStart].UserClick();  // Esc: no day, so today
         // The start becomes 9 December, −6 days, which takes the end from 16 to 10 December.
         EXPECT_EQ(Shown(dialog), "Wed 12/9/2026 09:00 AM - Thu 12/10/2026 10:00 AM");
         dialog.cmdBrowse[Editor::kEnd].UserClick();  // picks 15 December: the start stays
         // The end browse moves only the end and puts the cursor in the end date box.
         EXPECT_EQ(Shown(dialog), "Wed 12/9/2026 09:00 AM - Tue 12/15/2026 10:00 AM");
         EXPECT_EQ(dialog.ActiveControl(), &dialog.txtEndDate);
         dialog.cmdSave.UserClick();
       }},
       true,
       {pickCell(17), [](forms::Form& form) { form.UserClose(); },
        // The picker's Cancel button lies out of sight: Escape presses it.
        [](forms::Form&) { forms::SendKeys("{ESC}"); },
        pickCell(17)});
  EXPECT_EQ(Messages(), "");
  // Both dates are saved with the leading blank, as in the first test.
  EXPECT_EQ(Record().strStartDate, " 12/9/2026");
  EXPECT_EQ(Record().strEndDate, " 12/15/2026");
}

TEST_F(EditApptDetailsTest, OpenedByTheSchedulingWizardItWritesIntoThatWizardsRun) {
  // An opening for the reschedule wizard leaves notes locked and the ID hidden...
  Open({[&](Editor& dialog) { dialog.cmdCancel.UserClick(); }});
  // ...and the next opening, from the scheduling wizard, starts with a fresh dialog.
  const auto wizard = WizardWindow();
  wizard->Load();
  const AppointmentRecord visit = Visit();
  for (const char* field : {"strStartDate", "strStartTime", "strEndDate", "strEndTime", "strNotes",
                            "strSubject", "strID"}) {
    // The wizard's slot 0 is filled field by field with the visit, read back by name from the
    // reschedule record.
    wizard->Set_arrAppointments_Values(
        kWizardIndex, field, scheduling::GetRecordField(RescheduleWizardRecords(), kIndex, field));
  }
  Open({[&](Editor& dialog) {
         // Opened from the scheduling wizard, the notes are editable and the ID shows.
         EXPECT_FALSE(dialog.txtNotes.Locked());
         EXPECT_TRUE(dialog.txtID.Visible());
         EXPECT_TRUE(dialog.id.Visible());
         dialog.txtID.SetText(" NEW ");
         dialog.txtNotes.SetText("Call first");
         dialog.cmdSave.UserClick();
       }},
       false);
  const AppointmentRecord& run = wizard->Appointments()(kWizardIndex);
  // " NEW " is saved trimmed into the wizard's run.
  EXPECT_EQ(run.strID, "NEW");
  EXPECT_EQ(run.strNotes, "Call first");
  EXPECT_EQ(run.strStartDate, " 12/10/2026");
  EXPECT_EQ(Record().strID, "ACME") << "the reschedule wizard's record is untouched";
  EXPECT_EQ(Record().strNotes, visit.strNotes);
  wizard->Unload();
}

TEST_F(EditApptDetailsTest, SetEndDateLeavesABoxWithoutADateAndReportsADateOutOfRange) {
  // SetEndDate is called directly, on an editor that is not opened. From the last case, its
  // arguments are the end box, the old start and the new start, and it returns the new end or an
  // empty Date.
  editor = EditApptDetailsWindow();
  editor->txtEndDate.SetText("someday");
  // The box holds no date, so nothing moves, no message is shown and the empty Date comes back.
  EXPECT_EQ(editor->SetEndDate(editor->txtEndDate, vb::DateSerial(2026, 12, 10),
                               vb::DateSerial(2026, 12, 12)),
            vb::Date());
  EXPECT_EQ(editor->txtEndDate.Text(), "someday");
  EXPECT_EQ(Messages(), "");

  editor->txtEndDate.SetText("Tue 12/15/2026");
  // Moving 15 December 2026 by the days from 10 December 2026 to 30 December 9999 passes the end
  // of the date range. Error 5 is reported and the box is kept.
  EXPECT_EQ(editor->SetEndDate(editor->txtEndDate, vb::DateSerial(2026, 12, 10),
                               vb::DateSerial(9999, 12, 30)),
            vb::Date());
  EXPECT_EQ(editor->txtEndDate.Text(), "Tue 12/15/2026");
  EXPECT_THAT(Messages(), HasSubstr("[16] frmEditApptDetails.SetEndDate - Scribbet: Error 5: "));

  editor->txtEndDate.SetText("Tue 12/15/2026");
  // 1 December is nine days before 10 December, so the end goes from 15 to 6 December, shown as
  // "Sun 12/6/2026".
  EXPECT_EQ(editor->SetEndDate(editor->txtEndDate, vb::DateSerial(2026, 12, 10),
                               vb::DateSerial(2026, 12, 1)),
            vb::DateSerial(2026, 12, 6));
  EXPECT_EQ(editor->txtEndDate.Text(), "Sun 12/6/2026");
}

}  // namespace
