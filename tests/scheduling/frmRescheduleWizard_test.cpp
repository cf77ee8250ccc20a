// The reschedule wizard driven as a person does, on a running process of four appointments
// under a fixed "now" (Wednesday 9 December 2026, 10:15:30):
//
//   event 1 "Call the client"  Thu 12/10/2026 09:00-09:30
//   event 2 "Send the pack"    Fri 12/11/2026 all day
//   event 3 "Visit"            Mon 12/14/2026 09:00-10:00
//   event 4 "Check in"         Wed 12/16/2026 10:00-10:30
//
// The run was created out of start order, so the calendar's order is not the run's.
#include "scheduling/frmRescheduleWizard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "deliverables/configurations.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/folder.h"
#include "platform/vb/date.h"
#include "platform/forms/keys.h"
#include "platform/vb/format.h"
#include "process/appointment_creation.h"
#include "scheduling/frmEditApptDetails.h"
#include "scheduling/reschedule_texts.h"
#include "shell/settings_catalogue.h"
#include "test_build_configuration.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Wizard = frmRescheduleWizard;
using ItemPtr = std::shared_ptr<outlook::Item>;

// One appointment of a run as MakeRun writes it: the one date serves as both start and end date,
// and eventNumber becomes its number within the run.
struct Appointment {
  std::string subject;
  std::string date;
  std::string start;
  std::string end;
  bool allDay = false;
  vb::Long eventNumber = 0;
};

// Fixture for the reschedule wizard. Each test opens one appointment of the run, queues the
// person's acts on the wizard, then shows it. Results are read back from the calendar and from the
// message boxes recorded in the transcript.
class RescheduleWizardTest : public addin_test::AddinTest {
 protected:
  RescheduleWizardTest() {
    // Someone else's appointment, before the run's.
    outlook.AddItem(Calendar(), outlook::olAppointment, "Dentist");
    // Made in the order visit, call, check in, pack: the visit's id names the group.
    MakeRun({{"Visit", "12/14/2026", "09:00 AM", "10:00 AM", false, 3},
             {"Call the client", "12/10/2026", "09:00 AM", "09:30 AM", false, 1},
             {"Check in", "12/16/2026", "10:00 AM", "10:30 AM", false, 4},
             {"Send the pack", "12/11/2026", "12:00 AM", "12:00 AM", true, 2}});
  }
  ~RescheduleWizardTest() override {
    // A test may finish or cancel the wizard itself, or never fetch it, so it is unloaded only
    // when it is present and still loaded.
    if (wizard && wizard->IsLoaded()) wizard->Unload();
  }

  std::shared_ptr<outlook::memory::Folder> Calendar() const {
    return mailbox->DefaultFolder(outlook::olFolderCalendar);
  }

  void MakeRun(const std::vector<Appointment>& appointments) {
    // group is emptied first and then passed for every appointment of this call; a later MakeRun
    // call starts from an empty group again.
    group.clear();
    for (const Appointment& appointment : appointments) {
      AppointmentRecord record;
      record.strSubject = appointment.subject;
      // Every body starts as "Notes of <subject>", which the notes tests look for behind the typed
      // text.
      record.strNotes = "Notes of " + appointment.subject;
      record.strStartDate = appointment.date;
      record.strStartTime = appointment.start;
      record.strEndDate = appointment.date;
      record.strEndTime = appointment.end;
      record.blnAllDayEvent = appointment.allDay;
      // ASSERT_TRUE here returns only from MakeRun, so the calling test goes on after a failed
      // creation.
      ASSERT_TRUE(modProcess::CreateAppointmentItem(record, group, appointment.eventNumber));
    }
  }

  ItemPtr Find(const std::string& subject) const {
    // Returns the first default-calendar item whose subject matches exactly, or nullptr; deleted
    // appointments are proved gone through it.
    const auto items = Calendar()->Items();
    for (vb::Long index = 1; index <= items->Count(); ++index) {
      if (items->Item(index)->Subject() == subject) return items->Item(index);
    }
    return nullptr;
  }
  static std::string When(const ItemPtr& item) {
    // Formats start and end as m/d/yyyy hh:nn, where nn is minutes in VB formats, and adds " all
    // day" for all-day items, e.g. "12/14/2026 09:00 - 12/14/2026 10:00".
    return vb::Format(item->Start(), "m/d/yyyy hh:nn") + " - " +
           vb::Format(item->End(), "m/d/yyyy hh:nn") + (item->AllDayEvent() ? " all day" : "");
  }

  // Opens the wizard from that appointment's window; the person's acts follow in turn.
  void Run(const std::string& openSubject, std::vector<std::function<void(Wizard&)>> acts) {
    // Displaying the appointment makes it the open item the wizard starts from; an empty subject
    // leaves whatever window a test opened itself.
    if (!openSubject.empty()) Find(openSubject)->Display();
    wizard = RescheduleWizardWindow();
    for (auto& act : acts) {
      // Each act is queued on the driver before the wizard is shown and receives the shown form as
      // a Wizard; the lambda holds its own copy of the act, so it outlives the local vector.
      driver.Then([act](forms::Form& form) { act(dynamic_cast<Wizard&>(form)); });
    }
    ShowRescheduleWizard();
  }
  // cmdNav is indexed by the wizard's kNext, kBack, kFinish and kCancel constants.
  static void Press(Wizard& dialog, int button) { dialog.cmdNav[button].UserClick(); }
  static void Next(Wizard& dialog, int times = 1) {
    for (int step = 0; step < times; ++step) Press(dialog, Wizard::kNext);
  }
  static void SetText(forms::TextBox& box, const std::string& text) {
    // Focusing first means a later focus change counts as leaving the box, which is when boxes
    // here act on what was typed.
    box.SetFocus();
    box.SetText(text);
  }

  // "new | old | subject" of every row, in the list's order.
  static std::vector<std::string> Rows(Wizard& dialog) {
    std::vector<std::string> rows;
    auto& items = dialog.lstViewEvents.ListItems();
    for (int row = 1; row <= items.Count(); ++row) {
      const auto item = items.Item(row);
      // Column 1 is the new date, 2 the old date and 3 the subject; rows with ForeColor 255 are
      // marked " (red)".
      rows.push_back(item->SubItems(1) + " | " + item->SubItems(2) + " | " + item->SubItems(3) +
                     (item->ForeColor() == 255 ? " (red)" : ""));
    }
    return rows;
  }

  std::string Messages() const {
    std::string all;
    // Each box text is followed by "\n", so no messages give "" and one gives exactly its text
    // plus a newline.
    for (const std::string& text : Recorded("msgbox")) all += text + "\n";
    return all;
  }

  ScopedBuildConfiguration processBuild{build::kScribbetProcess};
  // At 10:15:30 on 12/9 every appointment of the run is still ahead; a shift that lands before
  // this moment colours its row red.
  vb::ScopedNow now{vb::DateSerial(2026, 12, 9) + vb::TimeSerial(10, 15, 30)};
  std::string group;
  // Kept from Run so a test can check, after the acts, whether the wizard unloaded.
  std::shared_ptr<Wizard> wizard;
};

TEST_F(RescheduleWizardTest, LoadingCollectsTheRunInStartOrderFromTheOpenAppointment) {
  // The same run's appointment in another calendar folder is not found.
  const auto other = outlook.AddFolder(mailbox->RootFolder(), "Other calendar");
  const auto stray = outlook.AddItem(other, outlook::olAppointment, "Stray");
  // Same group, event number 9, but filed outside the default calendar that is searched.
  stray->SetMileage(",ZBProcessGroup=" + group + ",,ZBProcessEventNum=9,");
  stray->Save();

  Run("Visit", {[&](Wizard& dialog) {
        EXPECT_EQ(dialog.Caption(), "Reschedule Wizard");
        EXPECT_EQ(dialog.CurrentStep(), 0);
        // Four entries, with Dentist and the stray left out, in start order rather than the
        // creation order visit, call, check in, pack.
        ASSERT_EQ(dialog.cboEvents1.ListCount(), 4);
        const std::vector<std::string> expected = {"Call the client", "Send the pack", "Visit",
                                                   "Check in"};
        for (int index = 0; index < 4; ++index) {
          EXPECT_EQ(dialog.cboEvents1.List(index), expected[index]);
          EXPECT_EQ(dialog.cboEvents2.List(index), expected[index]);
        }
        // From is preset to the opened visit (index 2) and To to the last appointment, the
        // check-in (index 3), whose date is the current end date shown.
        EXPECT_EQ(dialog.cboEvents1.ListIndex(), 2);
        EXPECT_EQ(dialog.cboEvents2.ListIndex(), 3);
        EXPECT_EQ(dialog.txtRescheduleCurrentDate.Caption(), "Wed 12/16/2026");
        EXPECT_EQ(dialog.txtNewEndDate.Text(), "Wed 12/16/2026");
        EXPECT_EQ(dialog.lblRescheduleEndDate.Caption(), "Wed 12/16/2026 (Shift by 0 Day(s))");
        // By default the shift is a day count of 0, so only its box is enabled and the label shows
        // no change.
        EXPECT_TRUE(dialog.optSchXdays.Value());
        EXPECT_EQ(dialog.txtReschDays.Text(), "0");
        EXPECT_TRUE(dialog.txtReschDays.Enabled());
        EXPECT_FALSE(dialog.txtBackwardDays.Enabled());
        EXPECT_FALSE(dialog.txtNewEndDate.Enabled());
        EXPECT_FALSE(dialog.cmdCalendar.Enabled());
        EXPECT_TRUE(dialog.optLeaveInWkEnd.Value());
        EXPECT_FALSE(dialog.cmdNav[Wizard::kBack].Enabled());
        EXPECT_FALSE(dialog.cmdNav[Wizard::kFinish].Enabled());
        EXPECT_EQ(dialog.lstViewEvents.ColumnHeaders().Item(1)->Width(), 0);
        // The records keep the all-day appointment's end: the midnight after its day.
        const AppointmentRecord& pack = dialog.OriginalAppointments()(2);
        EXPECT_EQ(pack.strEndDate, "12/12/2026");
        EXPECT_TRUE(pack.blnAllDayEvent);
        EXPECT_EQ(pack.strOldStartTime, "12:00 AM");
        EXPECT_EQ(pack.strApptStoreID, Calendar()->StoreID());
        Press(dialog, Wizard::kCancel);
      }});
  EXPECT_FALSE(wizard->IsLoaded());
  EXPECT_EQ(Messages(), "");
}

TEST_F(RescheduleWizardTest, WeekendOptionFollowsTheSettingsExactly) {
  struct Case {
    // Only "True" in that exact case turns weekend exclusion on. Then only "FRIDAY" in capitals
    // moves appointments back before the weekend, and any other text, such as "friday" or
    // "MONDAY", moves them after it. Without exclusion the weekend is left alone, whatever the
    // shift text says.
    std::string exclude, shift;
    bool after, before, leave;
  } cases[] = {
      {"", "FRIDAY", false, false, true},
      {"true", "FRIDAY", false, false, true},
      {"True", "FRIDAY", false, true, false},
      {"True", "friday", true, false, false},
      {"True", "MONDAY", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exclude + "/" + c.shift);
    settings::Save(settings::ProcessExcludeWeekEnds, c.exclude);
    settings::Save(settings::ProcessShiftAppointment, c.shift);
    Run("Visit", {[&](Wizard& dialog) {
          EXPECT_EQ(dialog.optShftAftWkEnd.Value(), c.after);
          EXPECT_EQ(dialog.optShftB4WkEnd.Value(), c.before);
          EXPECT_EQ(dialog.optLeaveInWkEnd.Value(), c.leave);
          Press(dialog, Wizard::kCancel);
        }});
  }
}

TEST_F(RescheduleWizardTest, ForwardTwoDaysShiftsAfterTheWeekendAndFinishMovesTheAppointments) {
  Run("Visit", {[&](Wizard& dialog) {
        // Index 0 starts the range at the call, so all four appointments move.
        dialog.cboEvents1.UserSelect(0);
        SetText(dialog.txtReschDays, "2");
        dialog.optSchXdays.UserClick();
        // The label shows the last appointment's new end date: Wed 12/16 + 2 days = Fri 12/18.
        EXPECT_EQ(dialog.lblRescheduleEndDate.Caption(),
                  "Fri 12/18/2026 (Shift forward by 2 Day(s))");
        Next(dialog);
        EXPECT_EQ(dialog.CurrentStep(), 1);
        EXPECT_FALSE(dialog.cmdNav[Wizard::kFinish].Enabled());
        dialog.optShftAftWkEnd.UserClick();
        // Step 1 is the weekend page and step 2 the result page; only on the last is Finish on and
        // Next off.
        Next(dialog);
        EXPECT_EQ(dialog.CurrentStep(), 2);
        EXPECT_TRUE(dialog.cmdNav[Wizard::kFinish].Enabled());
        EXPECT_FALSE(dialog.cmdNav[Wizard::kNext].Enabled());
        // Saturday's call and Sunday's pack go to Monday.
        // The all-day pack starts at midnight, so it sorts before the call on the same day.
        EXPECT_THAT(Rows(dialog), ElementsAre("Mon 12/14/2026 | Fri 12/11/2026 | Send the pack",
                                              "Mon 12/14/2026 | Thu 12/10/2026 | Call the client",
                                              "Wed 12/16/2026 | Mon 12/14/2026 | Visit",
                                              "Fri 12/18/2026 | Wed 12/16/2026 | Check in"));
        EXPECT_TRUE(dialog.cmdDelete.Enabled());
        EXPECT_TRUE(dialog.lstViewEvents.ListItems().Item(1)->Selected());
        Press(dialog, Wizard::kFinish);
      }});
  EXPECT_FALSE(wizard->IsLoaded());
  // Times of day are kept: the call goes from Thu 12/10 + 2 = Sat 12/12 on to Mon 12/14, and the
  // all-day pack now runs from Mon 00:00 to Tue 00:00.
  EXPECT_EQ(When(Find("Call the client")), "12/14/2026 09:00 - 12/14/2026 09:30");
  EXPECT_EQ(When(Find("Send the pack")), "12/14/2026 00:00 - 12/15/2026 00:00 all day");
  EXPECT_EQ(When(Find("Visit")), "12/16/2026 09:00 - 12/16/2026 10:00");
  EXPECT_EQ(When(Find("Check in")), "12/18/2026 10:00 - 12/18/2026 10:30");
  EXPECT_EQ(Messages(), "[64] Reschedule Completed - Scribbet: 4 appointment item(s) has been "
                        "shifted forward by 2 day(s).\n");
}

// Each way of giving the shift, over the visit and the check-in (the preset range), with the
// weekend left alone.
TEST_F(RescheduleWizardTest, EachCriterionSetsItsLabelRowsAndSummary) {
  // Each case enters its value one of three ways: a day count forward, a day count backward, or a
  // new end date for the last appointment.
  enum Option { kForward, kBackward, kEndDate };
  struct Case {
    Option option;
    std::string typed;
    std::string label;
    std::vector<std::string> rows;
    std::string summary;
  } cases[] = {
      {kForward, " 1.5 ", "Fri 12/18/2026 (Shift forward by 1.5 Day(s))",
       {"Wed 12/16/2026 | Mon 12/14/2026 | Visit", "Fri 12/18/2026 | Wed 12/16/2026 | Check in"},
       "shifted forward by 2 day(s)."},
      {kForward, "2.5", "Fri 12/18/2026 (Shift forward by 2.5 Day(s))",
       {"Wed 12/16/2026 | Mon 12/14/2026 | Visit", "Fri 12/18/2026 | Wed 12/16/2026 | Check in"},
       "shifted forward by 2 day(s)."},
      {kForward, "-3", "Sun 12/13/2026 (Shift forward by -3 Day(s))",
       {"Fri 12/11/2026 | Mon 12/14/2026 | Visit", "Sun 12/13/2026 | Wed 12/16/2026 | Check in"},
       "shifted forward by -3 day(s)."},
      // The visit lands before now: red.
      {kBackward, "5", "Fri 12/11/2026 (Shift backward by 5 Day(s))",
       {"Wed 12/9/2026 | Mon 12/14/2026 | Visit (red)",
        "Fri 12/11/2026 | Wed 12/16/2026 | Check in"},
       "shifted backward by 5 day(s)."},
      {kEndDate, "Fri 12/11/2026", "Fri 12/11/2026 (Shift backward by 5 Day(s))",
       {"Wed 12/9/2026 | Mon 12/14/2026 | Visit (red)",
        "Fri 12/11/2026 | Wed 12/16/2026 | Check in"},
       "shifted backward by 5 day(s)."},
      {kEndDate, "12/20/2026", "Sun 12/20/2026 (Shift forward by 4 Day(s))",
       {"Fri 12/18/2026 | Mon 12/14/2026 | Visit", "Sun 12/20/2026 | Wed 12/16/2026 | Check in"},
       "shifted forward by 4 day(s)."},
  };
  // The label and the rows can differ. " 1.5 " is shown as typed, yet it and "2.5" both move the
  // rows 2 days, because halves round to even. "-3" forward moves back and leaves the check-in on
  // Sunday 12/13. End date 12/11 is 5 days before the check-in's 12/16, so it reads as backward 5,
  // and 12/20 reads as forward 4.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    transcript::Current().Clear();
    Run("Visit", {[&](Wizard& dialog) {
          switch (c.option) {
            case kForward:
              SetText(dialog.txtReschDays, c.typed);
              dialog.optSchXdays.UserClick();
              break;
            case kBackward:
              dialog.optShiftBackwardByDays.UserClick();
              SetText(dialog.txtBackwardDays, c.typed);
              // Focus leaves the backward box, as with the end-date box below, before the label is
              // read.
              dialog.cboEvents1.SetFocus();
              break;
            case kEndDate:
              dialog.optReSchEndDate.UserClick();
              SetText(dialog.txtNewEndDate, c.typed);
              // Leaving the box writes the weekday and shows the new end date.
              dialog.cboEvents1.SetFocus();
              break;
          }
          EXPECT_EQ(dialog.lblRescheduleEndDate.Caption(), c.label);
          // Two Nexts pass the weekend page unchanged, so the rows follow the leave-in-weekend
          // default.
          Next(dialog, 2);
          EXPECT_EQ(Rows(dialog), c.rows);
          Press(dialog, Wizard::kFinish);
        }});
    // The call and the pack lie outside the range, so two items are counted.
    EXPECT_THAT(Messages(), HasSubstr("Reschedule Completed - Scribbet: 2 appointment item(s) has "
                                      "been " + c.summary));
    // The two earlier appointments were outside the range.
    EXPECT_EQ(When(Find("Call the client")), "12/10/2026 09:00 - 12/10/2026 09:30");
    // Put the run back for the next case.
    Find("Visit")->SetStart(vb::DateSerial(2026, 12, 14) + vb::TimeSerial(9, 0, 0));
    Find("Check in")->SetStart(vb::DateSerial(2026, 12, 16) + vb::TimeSerial(10, 0, 0));
  }
}

TEST_F(RescheduleWizardTest, NothingChangedSavesEveryRowWithoutASummary) {
  Run("Visit", {[&](Wizard& dialog) {
        // Choosing the end-date option keeps the check-in's own date, so the shift is 0 days.
        dialog.optReSchEndDate.UserClick();
        EXPECT_EQ(dialog.lblRescheduleEndDate.Caption(), "Wed 12/16/2026 (Shift by 0 Day(s))");
        Next(dialog, 2);
        Press(dialog, Wizard::kFinish);
      }});
  EXPECT_FALSE(wizard->IsLoaded());
  // With no shift, no notes and no edit, Finish reports nothing and the visit keeps its time.
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(When(Find("Visit")), "12/14/2026 09:00 - 12/14/2026 10:00");
}

TEST_F(RescheduleWizardTest, NotesGoBeforeEveryBodyAndCountAsChanges) {
  Run("Visit", {[&](Wizard& dialog) {
        Next(dialog);
        // Notes are typed on the weekend page, and the following Next carries them into the
        // records.
        dialog.txtNotes.SetText("Client asked to wait");
        Next(dialog);
        // Record 3, the visit in start order, now holds the typed notes, a blank line ("\r\n\r\n")
        // and its own body.
        EXPECT_EQ(dialog.Appointments()(3).strNotes, "Client asked to wait\r\n\r\nNotes of Visit");
        Press(dialog, Wizard::kFinish);
      }});
  // Only the range from visit to check-in gets the notes, and notes without a shift are reported
  // as changed items.
  EXPECT_EQ(Find("Check in")->Body(), "Client asked to wait\r\n\r\nNotes of Check in");
  EXPECT_EQ(Find("Call the client")->Body(), "Notes of Call the client");
  EXPECT_EQ(Messages(), "[64] Reschedule Completed - Scribbet: 2 appointment item(s) has been "
                        "changed.\n");
}

TEST_F(RescheduleWizardTest, ADeletedRowDeletesItsAppointmentAtFinish) {
  Run("Visit", {[&](Wizard& dialog) {
        SetText(dialog.txtReschDays, "1");
        // A one-day shift over the visit and the check-in, so the result page holds two rows.
        Next(dialog, 2);
        auto& items = dialog.lstViewEvents.ListItems();
        // Nothing selected: told so, nothing asked, and the first row is selected again.
        dialog.lstViewEvents.SetSelectedItem(nullptr);
        dialog.cmdDelete.UserClick();
        EXPECT_EQ(items.Count(), 2);
        EXPECT_TRUE(items.Item(1)->Selected());
        EXPECT_TRUE(dialog.cmdDelete.Enabled());
        // No keeps the row.
        desktop->QueueAnswer("No");
        dialog.cmdDelete.UserClick();
        EXPECT_EQ(items.Count(), 2);
        desktop->QueueAnswer("Yes");
        dialog.cmdDelete.UserClick();
        ASSERT_EQ(items.Count(), 1);
        EXPECT_EQ(items.Item(1)->SubItems(3), "Check in");
        // Deleting marks the visit's record (3) instead of removing it; the check-in's record
        // stays unmarked.
        EXPECT_TRUE(dialog.Appointments()(3).blnDeleted);
        EXPECT_FALSE(dialog.Appointments()(4).blnDeleted);
        Press(dialog, Wizard::kFinish);
      }});
  // At Finish the marked visit is deleted and the check-in still moves one day, from Wed 12/16 to
  // Thu 12/17. The summary puts the deletion line before the shift line.
  EXPECT_EQ(Find("Visit"), nullptr);
  EXPECT_EQ(When(Find("Check in")), "12/17/2026 10:00 - 12/17/2026 10:30");
  EXPECT_THAT(Messages(), HasSubstr("[64] No Appointment SelectedScribbet: Select an appointment "
                                    "to delete!"));
  EXPECT_THAT(Messages(), HasSubstr("[36] Delete Appointment: Are you sure you want to delete "
                                    "this item?"));
  EXPECT_THAT(Messages(), HasSubstr("Reschedule Completed - Scribbet: 1 appointment item(s) has "
                                    "been deleted.\r\n1 appointment item(s) has been shifted "
                                    "forward by 1 day(s)."));
}

TEST_F(RescheduleWizardTest, DeletingEveryRowLeavesEditAsItWasAndBackRebuildsTheRows) {
  Run("Visit", {[&](Wizard& dialog) {
        Next(dialog, 2);
        auto& items = dialog.lstViewEvents.ListItems();
        // Row 1 comes up selected, so this adds a second selection.
        items.Item(2)->SetSelected(true);
        // Two selected: Edit is off until one row is selected again.
        dialog.lstViewEvents.SetFocus();
        EXPECT_FALSE(dialog.cmdEdit.Enabled());
        desktop->QueueAnswer("Yes");
        dialog.cmdDelete.UserClick();
        // With every row gone, Delete turns off and Edit stays off.
        EXPECT_EQ(items.Count(), 0);
        EXPECT_FALSE(dialog.cmdDelete.Enabled());
        EXPECT_FALSE(dialog.cmdEdit.Enabled());
        // F1 asks for help, which this window does not have: nothing changes.
        dialog.DeliverKey(forms::Key{forms::vbKeyF1, 0, ""});
        EXPECT_EQ(dialog.CurrentStep(), 2);
        EXPECT_TRUE(dialog.IsLoaded());
        // Back then Next rebuilds the rows from the records and clears the deletion marks; Cancel
        // then leaves the calendar as it was.
        Press(dialog, Wizard::kBack);
        Next(dialog);
        EXPECT_EQ(items.Count(), 2);
        EXPECT_FALSE(dialog.Appointments()(3).blnDeleted);
        Press(dialog, Wizard::kCancel);
      }});
  EXPECT_EQ(When(Find("Visit")), "12/14/2026 09:00 - 12/14/2026 10:00");
}

TEST_F(RescheduleWizardTest, TheEditRuleCountsSelectedRows) {
  Run("Visit", {[&](Wizard& dialog) {
        // Starting at the call gives four rows.
        dialog.cboEvents1.UserSelect(0);
        Next(dialog, 2);
        auto& list = dialog.lstViewEvents;
        list.SetSelectedItem(nullptr);
        list.SetFocus();
        // Edit is off only when more than one row is selected; none or one leaves it on.
        EXPECT_TRUE(dialog.cmdEdit.Enabled());
        list.UserClick(list.ListItems().Item(3));
        EXPECT_TRUE(dialog.cmdEdit.Enabled());
        list.UserClick(list.ListItems().Item(4), forms::vbCtrlMask);
        EXPECT_FALSE(dialog.cmdEdit.Enabled());
        Press(dialog, Wizard::kCancel);
      }});
}

TEST_F(RescheduleWizardTest, AnAllDayLastAppointmentEndsOnTheFollowingDay) {
  // A second run with its own group, whose only appointment is all day on Fri 12/18.
  MakeRun({{"Only event", "12/18/2026", "12:00 AM", "12:00 AM", true, 1}});
  Run("Only event", {[&](Wizard& dialog) {
        ASSERT_EQ(dialog.cboEvents1.ListCount(), 1);
        EXPECT_EQ(dialog.cboEvents1.ListIndex(), 0);
        EXPECT_EQ(dialog.cboEvents2.ListIndex(), 0);
        // Its end is the midnight after its day, so the current end date reads Saturday 12/19.
        EXPECT_EQ(dialog.txtRescheduleCurrentDate.Caption(), "Sat 12/19/2026");
        Press(dialog, Wizard::kCancel);
      }});
}

TEST_F(RescheduleWizardTest, OpenedOutsideTheCalendarNoFromEntryIsPreset) {
  // An appointment of the run kept in another folder: its number is no calendar appointment's.
  const auto other = outlook.AddFolder(mailbox->RootFolder(), "Other calendar");
  const auto copy = outlook.AddItem(other, outlook::olAppointment, "Copy");
  // Event 99 matches no appointment of the run in the calendar, so From gets no preset while To
  // still takes the last appointment.
  copy->SetMileage(",ZBProcessGroup=" + group + ",,ZBProcessEventNum=99,");
  copy->Save();
  copy->Display();
  // The empty subject keeps the copy displayed above as the open window.
  Run("", {[&](Wizard& dialog) {
        EXPECT_EQ(dialog.cboEvents1.ListCount(), 4);
        EXPECT_EQ(dialog.cboEvents1.ListIndex(), -1);
        EXPECT_EQ(dialog.cboEvents2.ListIndex(), 3);
        // Next to the result page with no from entry: told, and the page stays.
        Next(dialog, 2);
        EXPECT_EQ(dialog.CurrentStep(), 1);
        Press(dialog, Wizard::kCancel);
      }});
  EXPECT_THAT(Messages(), HasSubstr("Invalid range - Scribbet"));
}

// What cannot be rescheduled is said, and the window closes or stays with nothing changed.
TEST_F(RescheduleWizardTest, AnAppointmentWithoutARunIsRefused) {
  struct Case {
    std::string name;
    std::string mileage;  // "-" for no item window at all
    std::string title;
  } cases[] = {
      {"no window", "-", "No Appointment - Scribbet"},
      {"no keys", "", "No Process Appointment - Scribbet"},
      {"empty group id", ",ZBProcessGroup=,,ZBProcessEventNum=1,",
       "No Process Appointment - Scribbet"},
      {"no event number", ",ZBProcessGroup=ABC,", "No Process Appointment - Scribbet"},
      {"group not in the calendar", ",ZBProcessGroup=ABC,,ZBProcessEventNum=1,",
       "No Appointments Found - Scribbet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transcript::Current().Clear();
    // A fresh folder for each case keeps every opened item out of the default calendar, where the
    // run is searched.
    const auto other = outlook.AddFolder(mailbox->RootFolder(), "Elsewhere " + c.name);
    const auto item = outlook.AddItem(other, outlook::olAppointment, "Opened");
    // "-" skips the display, so no item window is open.
    if (c.mileage != "-") {
      item->SetMileage(c.mileage);
      item->Save();
      item->Display();
    }
    wizard = RescheduleWizardWindow();
    ShowRescheduleWizard();
    EXPECT_FALSE(wizard->IsLoaded());
    EXPECT_THAT(Messages(), HasSubstr(c.title));
    // The opened window is closed without saving, so the next case starts with its own item open.
    if (const auto window = outlook.App()->ActiveInspector()) window->Close(outlook::olDiscard);
  }
  // No case touched the run.
  EXPECT_EQ(When(Find("Visit")), "12/14/2026 09:00 - 12/14/2026 10:00");
}

// A run whose keys are damaged on one of its appointments cannot be ordered: the wizard says
// so and closes, and the next opening starts afresh. The last appointment in start order is
// copied before its number is read, so only the ordering's failure tells.
TEST_F(RescheduleWizardTest, ARunThatCannotBeOrderedIsRefusedAndTheNextOpeningStartsAfresh) {
  struct Case {
    std::string damaged;
    std::string damage;  // the keys it is left with, after its group
    std::string opened;
  } cases[] = {
      {"Visit", "", "Check in"},
      {"Check in", ",ZBProcessEventNum=4x,", "Visit"},
      {"Check in", "", "Call the client"},
  };
  // Case 1 strips the visit's number and opens the check-in. Case 2 gives the check-in a number
  // that does not read, and case 3 strips it and opens the call. Each damaged item keeps only its
  // group key plus the given damage.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damaged + " keeps" + c.damage);
    transcript::Current().Clear();
    const auto damaged = Find(c.damaged);
    const std::string keys = damaged->Mileage();
    damaged->SetMileage(",ZBProcessGroup=" + group + "," + c.damage);
    damaged->Save();
    Run(c.opened, {});
    EXPECT_FALSE(wizard->IsLoaded());
    EXPECT_THAT(Recorded("window"), Not(Contains(HasSubstr("Reschedule Wizard"))));
    // The ordering fails with a type mismatch reported from modProcess.Appointmentsort as a [16]
    // box, and no window titled "Reschedule Wizard" is recorded as shown.
    EXPECT_EQ(Messages(),
              "[16] modProcess.Appointmentsort - Scribbet: Error 13: Type mismatch\n");
    if (const auto window = outlook.App()->ActiveInspector()) window->Close(outlook::olDiscard);

    // The original keys are restored before the second opening.
    damaged->SetMileage(keys);
    damaged->Save();
    int rows = 0;
    Run(c.opened, {[&](Wizard& dialog) {
          EXPECT_EQ(dialog.cboEvents1.ListCount(), 4);
          rows = dialog.cboEvents2.ListCount();
          Press(dialog, Wizard::kCancel);
        }});
    // Both lists again hold all four entries, so nothing from the refused opening carried over.
    EXPECT_EQ(rows, 4);
    if (const auto window = outlook.App()->ActiveInspector()) window->Close(outlook::olDiscard);
  }
  EXPECT_EQ(When(Find("Visit")), "12/14/2026 09:00 - 12/14/2026 10:00");
  EXPECT_EQ(When(Find("Check in")), "12/16/2026 10:00 - 12/16/2026 10:30");
}

TEST_F(RescheduleWizardTest, ARangeOrCountThatCannotBeComputedKeepsThePage) {
  struct Case {
    std::string name;
    std::function<void(Wizard&)> set;
    std::string title;
  } cases[] = {
      {"to before from", [](Wizard& d) { d.cboEvents2.UserSelect(1); }, "Invalid range"},
      {"beyond 32 bits", [](Wizard& d) { d.txtReschDays.SetText("3000000000"); },
       "Invalid format"},
      {"beyond the calendar", [](Wizard& d) { d.txtReschDays.SetText("3000000"); },
       "Invalid Date"},
  };
  // Each case gets past step 0 and is stopped at the result page. The first puts To on index 1,
  // the pack, before From, the visit. The second asks 3000000000 days, past the 32-bit Long
  // maximum of 2147483647. The third asks 3000000 days, which fits a Long but gives a date beyond
  // the calendar's range.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transcript::Current().Clear();
    Run("Visit", {[&](Wizard& dialog) {
          c.set(dialog);
          // The first Next reaches step 1; the second is refused, so Finish stays off.
          Next(dialog, 2);
          EXPECT_EQ(dialog.CurrentStep(), 1);
          EXPECT_FALSE(dialog.cmdNav[Wizard::kFinish].Enabled());
          Press(dialog, Wizard::kCancel);
        }});
    EXPECT_THAT(Messages(), HasSubstr(c.title + " - Scribbet"));
  }
}

TEST_F(RescheduleWizardTest, NextChecksTheChosenCriterion) {
  struct Case {
    std::string name;
    std::function<void(Wizard&)> set;
    std::string message;
  } cases[] = {
      {"forward empty", [](Wizard& d) { d.txtReschDays.SetText("  "); },
       "[64] Number of Days is empty - Scribbet: Enter the number of days!"},
      {"forward not a number", [](Wizard& d) { d.txtReschDays.SetText("two"); },
       "[64] Invalid format - Scribbet: Enter the number of days!"},
      {"backward empty",
       [](Wizard& d) {
         d.optShiftBackwardByDays.UserClick();
         d.txtBackwardDays.SetText("");
       },
       "[64] Number of Days is empty - Scribbet: Enter the number of days!"},
      {"end date empty",
       [](Wizard& d) {
         d.optReSchEndDate.UserClick();
         d.txtNewEndDate.SetText("");
       },
       "[64] New end date is empty - Scribbet: Enter new end date!"},
      {"end date not a date",
       [](Wizard& d) {
         d.optReSchEndDate.UserClick();
         d.txtNewEndDate.SetText("someday");
       },
       "[64] Invalid Time - Scribbet: Date is invalid!\r\n\r\nPlease enter or select a valid "
       "date."},
  };
  // Each case leaves its chosen criterion empty or unreadable, and Next is refused on step 0 with
  // that case's message.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transcript::Current().Clear();
    Run("Visit", {[&](Wizard& dialog) {
          c.set(dialog);
          Next(dialog);
          EXPECT_EQ(dialog.CurrentStep(), 0);
          Press(dialog, Wizard::kCancel);
        }});
    EXPECT_THAT(Messages(), HasSubstr(c.message));
  }
}

TEST_F(RescheduleWizardTest, FinishGoesOnPastAnAppointmentDeletedMeanwhile) {
  Run("Visit", {[&](Wizard& dialog) {
        SetText(dialog.txtReschDays, "1");
        dialog.cboEvents1.UserSelect(0);
        Next(dialog, 2);
        // The pack is deleted from the calendar after the rows were built, while the wizard still
        // holds its record.
        Find("Send the pack")->Delete();
        Press(dialog, Wizard::kFinish);
      }});
  // From the call on with a shift of 1, the call goes from Thu 12/10 to Fri 12/11 and the check-in
  // from Wed 12/16 to Thu 12/17. The pack is listed as failed after a blank line, and the other
  // three are reported shifted.
  EXPECT_EQ(When(Find("Call the client")), "12/11/2026 09:00 - 12/11/2026 09:30");
  EXPECT_EQ(When(Find("Check in")), "12/17/2026 10:00 - 12/17/2026 10:30");
  EXPECT_EQ(Messages(), "[64] Reschedule Completed - Scribbet: 3 appointment item(s) has been "
                        "shifted forward by 1 day(s).\r\n\r\nThese appointment(s) could not be "
                        "rescheduled:\r\nSend the pack\n");
}

TEST_F(RescheduleWizardTest, AnEditedRowIsRewrittenRecolouredAndSortedIntoPlace) {
  Run("Visit", {[&](Wizard& dialog) {
        Next(dialog, 2);
        auto& list = dialog.lstViewEvents;
        // Rows are keyed "A" plus the record number, so A4 is the check-in.
        const auto checkIn = list.ListItems().Item("A4");
        // The editor opens on the check-in: notes locked, no ID; it moves to yesterday.
        driver.Then([&](forms::Form& form) {
          auto& editor = dynamic_cast<frmEditApptDetails&>(form);
          EXPECT_TRUE(editor.blnReschedule);
          EXPECT_EQ(editor.lngArrIndx, 4);
          EXPECT_TRUE(editor.txtNotes.Locked());
          EXPECT_FALSE(editor.txtID.Visible());
          EXPECT_FALSE(editor.id.Visible());
          EXPECT_EQ(editor.txtSubject.Text(), "Check in");
          EXPECT_EQ(editor.txtStartDate.Text(), "Wed 12/16/2026");
          EXPECT_EQ(editor.cboStartTime.Text(), "10:00 AM");
          EXPECT_EQ(editor.txtEndDate.Text(), "Wed 12/16/2026");
          EXPECT_EQ(editor.txtNotes.Text(), "Notes of Check in");
          // The end date follows the start when the start box is left.
          editor.txtStartDate.SetFocus();
          editor.txtStartDate.SetText("Tue 12/8/2026");
          editor.cboStartTime.SetFocus();
          // Tue 12/8 is before now, so the row turns red and sorts above the visit.
          EXPECT_EQ(editor.txtEndDate.Text(), "Tue 12/8/2026");
          editor.cmdSave.UserClick();
        });
        list.UserDoubleClick(checkIn);
        // The record keeps the date with a leading space, as the editor writes it back.
        EXPECT_EQ(dialog.Appointments()(4).strStartDate, " 12/8/2026");
        EXPECT_EQ(Rows(dialog), (std::vector<std::string>{
                                    "Tue 12/8/2026 | Wed 12/16/2026 | Check in (red)",
                                    "Mon 12/14/2026 | Mon 12/14/2026 | Visit"}));

        // Later again: black. Edit works on the selected row, wherever it now stands.
        driver.Then([&](forms::Form& form) {
          auto& editor = dynamic_cast<frmEditApptDetails&>(form);
          editor.txtStartDate.SetFocus();
          editor.txtStartDate.SetText("Sun 12/20/2026");
          editor.cboStartTime.SetFocus();
          editor.cmdSave.UserClick();
        });
        // The click selects the check-in, now the second row, and Edit opens it.
        list.UserClick(checkIn);
        dialog.cmdEdit.UserClick();
        EXPECT_EQ(Rows(dialog), (std::vector<std::string>{
                                    "Mon 12/14/2026 | Mon 12/14/2026 | Visit",
                                    "Sun 12/20/2026 | Wed 12/16/2026 | Check in"}));

        // Cancelled: the row is written again from the record as it stands.
        driver.Then([&](forms::Form& form) {
          dynamic_cast<frmEditApptDetails&>(form).cmdCancel.UserClick();
        });
        // The scribbled sort text shows that the cancelled edit rewrites the row from the record:
        // 12/20 at 10:00.
        checkIn->SetText("scribbled");
        list.UserDoubleClick(checkIn);
        EXPECT_EQ(checkIn->Text(), "2026-12-20 10:00");

        // With rows but none selected, Edit does nothing.
        list.SetSelectedItem(nullptr);
        transcript::Current().Clear();
        dialog.cmdEdit.UserClick();
        // No editor was shown, so no window was recorded.
        EXPECT_TRUE(Recorded("window").empty());
        Press(dialog, Wizard::kFinish);
      }});
  // Only the check-in changed, since no shift was given.
  EXPECT_EQ(When(Find("Check in")), "12/20/2026 10:00 - 12/20/2026 10:30");
  EXPECT_EQ(When(Find("Visit")), "12/14/2026 09:00 - 12/14/2026 10:00");
  EXPECT_THAT(Messages(), HasSubstr("Reschedule Completed - Scribbet: 1 appointment item(s) has "
                                    "been changed."));
}

// A start written through the named fields that does not read is told when the row is
// rebuilt, and the row keeps what it showed: never a red row of 30 December 1899.
TEST_F(RescheduleWizardTest, ARebuiltRowWhoseStartDoesNotReadIsToldAndKeepsItsTexts) {
  Run("Visit", {[&](Wizard& dialog) {
        Next(dialog, 2);
        const std::vector<std::string> before = Rows(dialog);
        const auto checkIn = dialog.lstViewEvents.ListItems().Item("A4");
        const std::string sortText = checkIn->Text();
        // Writes a start time that does not read into record 4 through the named-field setter,
        // without going through the editor.
        dialog.Set_arrAppointments_Values(4, "strStartTime", std::string("soon"));
        driver.Then([](forms::Form& form) {
          dynamic_cast<frmEditApptDetails&>(form).cmdCancel.UserClick();
        });
        transcript::Current().Clear();
        // Cancelling the editor rebuilds the row from the record; GetDate then fails once,
        // reported in a [16] type-mismatch box.
        dialog.lstViewEvents.UserDoubleClick(checkIn);
        EXPECT_EQ(Recorded("msgbox"),
                  (std::vector<std::string>{
                      "[16] modProcess.GetDate - Scribbet: Error 13: Type mismatch"}));
        EXPECT_EQ(Rows(dialog), before);
        EXPECT_EQ(checkIn->Text(), sortText);
        Press(dialog, Wizard::kCancel);
      }});
  // After Cancel the calendar keeps the check-in as it was.
  EXPECT_EQ(When(Find("Check in")), "12/16/2026 10:00 - 12/16/2026 10:30");
}

TEST(RescheduleSummaryTest, SaysWhatFinishDid) {
  using scheduling::RescheduleOutcome;
  // The expected lines, with updated = 3: pd from the deleted count, ps from a 4-day shift over
  // the updated items, pu counting every updated item when notes were given, and pc counting the
  // changed items.
  const std::string pd = "2 appointment item(s) has been deleted.";
  const std::string ps = "3 appointment item(s) has been shifted forward by 4 day(s).";
  const std::string pu = "3 appointment item(s) has been changed.";
  const std::string pc = "1 appointment item(s) has been changed.";
  struct Case {
    vb::Long deleted, shiftDays;
    bool notes;
    vb::Long changed;
    std::string expected;
  } cases[] = {
      {2, 4, false, 0, pd + "\r\n" + ps}, {2, 0, true, 1, pd + "\r\n" + pu},
      {2, 0, false, 1, pd + "\r\n" + pc}, {2, 0, false, 0, pd},
      {0, 4, true, 1, ps},                {0, 0, true, 0, pu},
      {0, 0, false, 1, pc},               {0, 0, false, 0, ""},
  };
  // The cases trace the rule. A deletion line comes first. A non-zero shift gives ps, and notes or
  // changes then add nothing. Without a shift, notes give pu, or else a non-zero changed count
  // gives pc. Lines are joined with "\r\n", and all zeros give "".
  for (const Case& c : cases) {
    RescheduleOutcome outcome;
    outcome.deleted = c.deleted;
    outcome.updated = 3;
    outcome.changed = c.changed;
    outcome.shiftDays = c.shiftDays;
    // The direction text carries its own trailing space, so "shifted " + "forward " + "by" reads
    // as one phrase.
    outcome.direction = "forward ";
    outcome.notesGiven = c.notes;
    EXPECT_EQ(scheduling::RescheduleSummary(outcome), c.expected)
        << c.deleted << " " << c.shiftDays << " " << c.notes << " " << c.changed;
  }
  RescheduleOutcome failedOnly;
  // With only failures, the text is just the heading and each subject on its own line, with no
  // blank line before it because nothing precedes it.
  failedOnly.failed = {"Visit", "Check in"};
  EXPECT_EQ(scheduling::RescheduleSummary(failedOnly),
            "These appointment(s) could not be rescheduled:\r\nVisit\r\nCheck in");
}

TEST(RescheduleDayCountTest, RoundsHalvesToEvenAndRefusesWhatIsNoCount) {
  struct Case {
    std::string text;
    std::optional<vb::Long> count;
  } cases[] = {
      {"2", 2},   {" 1.5 ", 2},       {"2.5", 2},           {"-3", -3},
      {"", {}},   {"   ", {}},        {"two", {}},          {"2147483647", 2147483647},
      {"2147483648", {}},             {"-2147483649", {}},  {"1e3", 1000},
  };
  // Surrounding spaces are ignored and halves round to even, so 1.5 and 2.5 both give 2. Empty,
  // blank or non-numeric text gives no count. Values must fit a 32-bit Long: 2147483647 reads,
  // while 2147483648 and -2147483649 do not. Exponent notation reads too, so "1e3" gives 1000.
  for (const Case& c : cases) {
    EXPECT_EQ(scheduling::ReadDayCount(c.text), c.count) << "'" << c.text << "'";
  }
}

}  // namespace
