// The scheduling wizard driven as a person does, from loading to Finish, on a process folder of
// two processes under a fixed "now" (Wednesday 9 December 2026, 10:15:30).
#include "scheduling/frmWizard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/ado/registration.h"
#include "platform/forms/constants.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/explorer.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/user_property.h"
#include "platform/vb/date.h"
#include "platform/vb/msgbox.h"
#include "process/clsProcess.h"
#include "process/process_event_table.h"
#include "process/process_link_keys.h"
#include "scheduling/frmEditApptDetails.h"
#include "platform/forms/desktop.h"
#include "platform/vb/format.h"
#include "shell/settings_catalogue.h"
#include "shipped_help_files.h"
#include "deliverables/configurations.h"
#include "test_build_configuration.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Wizard = frmWizard;
using FolderPtr = std::shared_ptr<outlook::memory::Folder>;

using process_test::AllDay;
using process_test::Event;
using process_test::ExactTime;

// Fixture that builds a mailbox with a nested folder chain ending in the Process folder the wizard
// reads, a Templates folder holding a Welcome mail, and two processes in that folder with a task
// between them. Tests either use the plain `Run` or the result-list helpers of the subclass below.
class WizardTest : public addin_test::AddinTest {
 protected:
  WizardTest() {
    ado::RegisterClasses();
    FolderPtr settings = outlook.AddFolder(mailbox->RootFolder(), "Tessaly Settings");
    FolderPtr scribbet = outlook.AddFolder(settings, "Scribbet");
    processFolder = outlook.AddFolder(scribbet, "Process");
    FolderPtr templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
    // The "[FirstName]" text is kept so tests can check the merged body by its tail "welcome."
    // only.
    welcomeTemplate = outlook.AddMail(templates, "Welcome", "Dear [FirstName], welcome.");

    // Onboarding holds four events: an e-mail event at the run's start, an all-day one, one at a
    // fixed 9:00–10:00 AM and a marker. From the fixed "now" these lay out as Wed 12/9 10:15, Thu
    // 12/10 all day, Sat 12/12 9:00 and Mon 12/14 10:00.
    AddProcess(
        "Onboarding",
        {{.subject = "Call the client", .startTime = "0", .endTime = "0", .email = true},
         AllDay("Send the pack", 1),
         ExactTime("Visit", "09:00 AM", "10:00 AM", 1),
         {.subject = "Check in", .days = 2, .startTime = "0", .endTime = "0", .marker = true}});
    // Not a process: skipped, but it keeps its place in the folder's numbering.
    outlook.AddItem(processFolder, outlook::olTask, "A task");
    // A blank-named process with no events. It sits third in the folder, after Onboarding and the
    // task, and lists as "[No process name given]".
    AddProcess("   ", {});
  }
  ~WizardTest() override {
    // An act that fails before pressing Finish or Cancel can leave the wizard loaded; it is
    // unloaded here.
    if (wizard && wizard->IsLoaded()) wizard->Unload();
  }

  // A process of those events; an e-mail event creates its message from the Welcome template.
  void AddProcess(const std::string& name, std::vector<Event> events) {
    // Each process is stored as a mail item in the Process folder; the name becomes its subject
    // and the notes its body.
    clsProcess process;
    process.BindProcessEmail(process.ProcessNewMailMake(processFolder, name, "Notes of " + name));
    ASSERT_TRUE(process.ProcessMailOpen());
    // `events` is a by-value copy, so the template ids written here change only this call's
    // events.
    for (Event& event : events) {
      if (!event.email) continue;
      // Finish looks the template up by entry id and store id, so both are taken from the live
      // Welcome item. Deleting that item later makes the lookup fail.
      event.templateEntryId = welcomeTemplate->EntryID();
      event.templateStoreId = welcomeTemplate->Parent()->StoreID();
    }
    // ASSERT in a void helper only returns from the helper. The test goes on with a half-built
    // folder but reports the failure.
    ASSERT_TRUE(AddEvents(process, events));
  }

  // Opens the wizard in that start mode; the person's acts follow in turn.
  void Run(vb::Integer mode, std::vector<std::function<void(Wizard&)>> acts) {
    // Kept in `wizard` so the destructor and the tests can check `IsLoaded` after the window
    // closes.
    wizard = WizardWindow();
    for (auto& act : acts) {
      // Each act is copied into its lambda, since `acts` is gone once `Run` returns. The
      // dynamic_cast throws std::bad_cast if a form other than the wizard receives the act.
      driver.Then([act](forms::Form& form) { act(dynamic_cast<Wizard&>(form)); });
    }
    // The queued acts run while the wizard is shown. Tests read the calendar and messages only
    // after this returns, so an act should end with Finish or Cancel.
    ShowSchedulingWizard(mode);
  }
  static void Press(Wizard& dialog, int button) { dialog.cmdNav[button].UserClick(); }
  // Next from page 0 three times reaches the result page, page 3, where Finish and the row list
  // live.
  static void Next(Wizard& dialog, int times = 1) {
    for (int step = 0; step < times; ++step) Press(dialog, Wizard::kNext);
  }

  // "start | end | subject" of every row of the result list, in the list's order.
  static std::vector<std::string> Rows(Wizard& dialog) {
    std::vector<std::string> rows;
    auto& items = dialog.lstViewEvents.ListItems();
    // List items are 1-based. SubItems 1 to 3 hold start, end and subject; a fore colour of 255
    // marks a red row.
    for (int row = 1; row <= items.Count(); ++row) {
      const auto item = items.Item(row);
      rows.push_back(item->SubItems(1) + " | " + item->SubItems(2) + " | " + item->SubItems(3) +
                     (item->ForeColor() == 255 ? " (red)" : ""));
    }
    return rows;
  }

  FolderPtr Calendar() const { return mailbox->DefaultFolder(outlook::olFolderCalendar); }
  std::vector<std::string> CalendarSubjects() const {
    std::vector<std::string> subjects;
    const auto items = Calendar()->Items();
    // Outlook collections are 1-based, so the loop runs from 1 to Count inclusive.
    for (vb::Long index = 1; index <= items->Count(); ++index) {
      subjects.push_back(items->Item(index)->Subject());
    }
    return subjects;
  }

  std::string Messages() const {
    // Each recorded message box text is followed by "\n", so a test can match a message's end by
    // searching for its text plus "\n".
    std::string all;
    for (const std::string& text : Recorded("msgbox")) all += text + "\n";
    return all;
  }

  std::string UserProperty(const std::shared_ptr<outlook::Item>& item, const std::string& name) {
    const auto property = item->UserProperties()->Find(name);
    return property ? property->Value() : "<none>";
  }

  // The wizard is reached only with the process switch on.
  ScopedBuildConfiguration processBuild{build::kScribbetProcess};
  // 10:15:30 on a Wednesday. Rows laid out "from now" start at 10:15:00, so the seconds are
  // dropped and the first row is already past.
  vb::ScopedNow now{vb::DateSerial(2026, 12, 9) + vb::TimeSerial(10, 15, 30)};
  FolderPtr processFolder;
  std::shared_ptr<outlook::Item> welcomeTemplate;
  std::shared_ptr<Wizard> wizard;
};

// Each process list entry is the name padded to 500 characters, then the item's place in the
// folder. "Onboarding" has 10 characters plus 490 spaces then "1"; the blank one has 23 plus 477
// spaces then "3", because the skipped task takes place 2.
TEST_F(WizardTest, LoadingListsTheProcessesByTheirPlaceInTheFolder) {
  Run(Wizard::kStartNewMail, {[&](Wizard& dialog) {
        EXPECT_EQ(dialog.Caption(), "Use Process Wizard");
        ASSERT_EQ(dialog.lstProcTemplateList.ListCount(), 2);
        EXPECT_EQ(dialog.lstProcTemplateList.List(0),
                  "Onboarding" + std::string(490, ' ') + "1");
        EXPECT_EQ(dialog.lstProcTemplateList.List(1),
                  "[No process name given]" + std::string(500 - 23, ' ') + "3");
        EXPECT_EQ(dialog.lstProcTemplateList.ListIndex(), 0);
        EXPECT_EQ(dialog.txtProcName.Text(), "Onboarding");
        ASSERT_EQ(dialog.cboEvents.ListCount(), 4);
        EXPECT_EQ(dialog.cboEvents.List(3), "Check in");
        EXPECT_EQ(dialog.cboEvents.ListIndex(), 0);
        // Start defaults to today and end to the next day, both as weekday date text.
        EXPECT_EQ(dialog.txtStartOnDate.Text(), "Wed 12/9/2026");
        EXPECT_EQ(dialog.txtEndOnDate.Text(), "Thu 12/10/2026");
        EXPECT_TRUE(dialog.optNow.Value());
        EXPECT_TRUE(dialog.optLeaveInWeekend.Value());
        EXPECT_FALSE(dialog.txtStartOnDate.Enabled());
        EXPECT_EQ(dialog.cboTime[0].Text(), "08:00 AM");
        // 48 entries are 30-minute steps over a day.
        EXPECT_EQ(dialog.cboTime[0].ListCount(), 48);

        // A process with no event empties the events; Next then says so and stays.
        dialog.lstProcTemplateList.UserSelect(1);
        EXPECT_EQ(dialog.cboEvents.ListCount(), 0);
        EXPECT_EQ(dialog.txtProcName.Text(), "Onboarding");
        Next(dialog);
        EXPECT_EQ(dialog.CurrentStep(), 0);
        Press(dialog, Wizard::kCancel);
      }});
  EXPECT_THAT(Messages(), HasSubstr("Empty Process - Scribbet: The selected process does not "
                                    "have any events defined in it."));
  EXPECT_THAT(CalendarSubjects(), ElementsAre());
}

// Each page is a frame: the current one sits at Left 0 and the rest are moved to -10000. Finish is
// enabled only once the rows exist and still match page 2's choices.
TEST_F(WizardTest, ButtonsFollowThePagesAndFinishFollowsTheLayout) {
  Run(Wizard::kStartNewMail, {[&](Wizard& dialog) {
        struct Expected {
          bool back, next, finish;
        };
        const auto check = [&](int page, Expected expected) {
          SCOPED_TRACE("page " + std::to_string(page));
          EXPECT_EQ(dialog.CurrentStep(), page);
          EXPECT_EQ(dialog.cmdNav[Wizard::kBack].Enabled(), expected.back);
          EXPECT_EQ(dialog.cmdNav[Wizard::kNext].Enabled(), expected.next);
          EXPECT_EQ(dialog.cmdNav[Wizard::kFinish].Enabled(), expected.finish);
          for (int other = 0; other < Wizard::kPageCount; ++other) {
            EXPECT_EQ(dialog.fraStep[other].Left(), other == page ? 0 : -10000);
          }
        };
        check(0, {false, true, false});
        Next(dialog);
        check(1, {true, true, false});
        Next(dialog);
        check(2, {true, true, false});
        Next(dialog);
        // Page 3 is the last page, so Next goes off and Finish comes on.
        check(3, {true, false, true});
        EXPECT_TRUE(dialog.cmdEdit.Enabled());
        // Back to page 2 keeps the rows and Finish...
        Press(dialog, Wizard::kBack);
        check(2, {true, true, true});
        // ...until the layout's choices change: the rows no longer describe the page.
        dialog.optShiftAfter.UserClick();
        check(2, {true, true, false});
        Next(dialog);
        check(3, {true, false, true});
        // A time picked from the list is such a change too.
        Press(dialog, Wizard::kBack);
        dialog.optStartOnDate.UserClick();
        Next(dialog);
        check(3, {true, false, true});
        Press(dialog, Wizard::kBack);
        // Picking a time from the list counts as a layout change, like the option buttons.
        dialog.cboTime[0].UserSelect(28);
        check(2, {true, true, false});
        Next(dialog);
        check(3, {true, false, true});
        // Back to page 1 empties the run.
        Press(dialog, Wizard::kBack);
        Press(dialog, Wizard::kBack);
        check(1, {true, true, false});
        // Leaving the result page resets the record array to the single slot 0. Records proper
        // start at index 1, as later tests read `records(1)` to `records(4)`.
        EXPECT_EQ(dialog.Appointments().LBound(), 0);
        EXPECT_EQ(dialog.Appointments().UBound(), 0);
        Press(dialog, Wizard::kCancel);
      }});
}

TEST_F(WizardTest, ARunFromNowMakesItsAppointmentsAndTheFirstEventsEmail) {
  Run(Wizard::kStartNewMail, {[&](Wizard& dialog) {
        dialog.txtID.SetText("ACME");
        // Typing an ID before Next makes every subject end in " (ACME)". Without an ID the process
        // name is used, as in "(Onboarding)".
        Next(dialog, 3);
        // The first event starts now, to the minute: already past, so red.
        EXPECT_THAT(Rows(dialog),
                    ElementsAre("Wed 12/9/2026 10:15:00 AM | 10:45 AM | Call the client (ACME) (red)",
                                "Thu 12/10/2026 | All Day Event | Send the pack (ACME)",
                                "Sat 12/12/2026 9:00:00 AM | 10:00 AM | Visit (ACME)",
                                "Mon 12/14/2026 10:00:00 AM | 10:30 AM | [Marker Only] Check in "
                                "(ACME)"));
        Press(dialog, Wizard::kFinish);
      }});
  EXPECT_FALSE(wizard->IsLoaded());
  // The marker event is shown but never created.
  EXPECT_THAT(CalendarSubjects(), ElementsAre("Call the client (ACME)", "Send the pack (ACME)",
                                              "Visit (ACME)"));
  // The e-mail sentence follows only because the first created appointment's event carries an
  // e-mail.
  EXPECT_THAT(Messages(), HasSubstr("Appointments created - Scribbet: 3 Appointments for this "
                                    "process have been created.\r\n\r\nYour starting event in "
                                    "this process has an email associated with it."));
  const auto first = Calendar()->Items()->Item(1);
  const auto shown = outlook.App()->ActiveInspector();
  ASSERT_TRUE(shown);
  const auto mail = shown->CurrentItem();
  EXPECT_THAT(mail->Body(), HasSubstr("welcome."));
  // The mail is tied to the first appointment by its entry id and the calendar's store id, held as
  // user properties.
  EXPECT_EQ(UserProperty(mail, "ZBAppointmentEntryID"), first->EntryID());
  EXPECT_EQ(UserProperty(mail, "ZBAppointmentStoreID"), Calendar()->StoreID());
}

// Without the template Finish still makes a message, but a blank new mail, and it keeps the same
// tie to the first appointment.
TEST_F(WizardTest, AMissingTemplateGivesABlankEmailTiedToTheRun) {
  welcomeTemplate->Delete();
  Run(Wizard::kStartNewMail, {[&](Wizard& dialog) {
        Next(dialog, 3);
        Press(dialog, Wizard::kFinish);
      }});
  EXPECT_THAT(Messages(), HasSubstr("Template missing! - Scribbet: The email template associated "
                                    "with this Appointment has been moved or deleted."));
  const auto shown = outlook.App()->ActiveInspector();
  ASSERT_TRUE(shown);
  const auto mail = shown->CurrentItem();
  EXPECT_EQ(mail->Class(), outlook::olMail);
  EXPECT_EQ(mail->Body(), "");
  EXPECT_EQ(UserProperty(mail, "ZBAppointmentEntryID"), Calendar()->Items()->Item(1)->EntryID());
}

// A selected task cannot be replied to, so the template is used as a new mail: its subject is
// "Welcome" and it has no recipients.
TEST_F(WizardTest, AReplyToATaskBecomesANewEmail) {
  const auto inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
  const auto task = outlook.AddItem(inbox, outlook::olTask, "Follow up");
  const auto explorer = outlook.OpenExplorer(inbox);
  std::dynamic_pointer_cast<outlook::memory::Explorer>(explorer)->Select({task});
  Run(Wizard::kStartReplyToSelection, {[&](Wizard& dialog) {
        Next(dialog, 3);
        Press(dialog, Wizard::kFinish);
      }});
  const auto shown = outlook.App()->ActiveInspector();
  ASSERT_TRUE(shown);
  const auto mail = shown->CurrentItem();
  EXPECT_EQ(mail->Subject(), "Welcome");
  EXPECT_EQ(mail->Recipients()->Count(), 0);
}

// With the template gone the reply-to-all is still made from the selected mail and tied to the
// first appointment; only the message warns.
TEST_F(WizardTest, AReplyToASelectedMailWhoseTemplateIsGoneIsStillMadeAndTied) {
  const auto inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
  const auto order = outlook.AddMail(inbox, "Order 1142", "Please send the pack.");
  const auto explorer = outlook.OpenExplorer(inbox);
  std::dynamic_pointer_cast<outlook::memory::Explorer>(explorer)->Select({order});
  welcomeTemplate->Delete();
  Run(Wizard::kStartReplyAllToSelection, {[&](Wizard& dialog) {
        Next(dialog, 3);
        Press(dialog, Wizard::kFinish);
      }});
  EXPECT_THAT(Messages(), HasSubstr("Template missing! - Scribbet"));
  const auto shown = outlook.App()->ActiveInspector();
  ASSERT_TRUE(shown);
  const auto reply = shown->CurrentItem();
  EXPECT_EQ(reply->Subject(), "RE: Order 1142");
  EXPECT_EQ(UserProperty(reply, "ZBAppointmentEntryID"), Calendar()->Items()->Item(1)->EntryID());
  EXPECT_EQ(UserProperty(reply, "ZBAppointmentStoreID"), Calendar()->StoreID());
}

TEST_F(WizardTest, AForwardOfTheOpenMailMergesTheTemplate) {
  const auto inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
  const auto order = outlook.AddMail(inbox, "Order 1142", "Please send the pack.");
  // Displaying the mail makes it the open item that the forward-open-item mode works on.
  order->Display();
  Run(Wizard::kStartForwardOpenItem, {[&](Wizard& dialog) {
        Next(dialog, 3);
        Press(dialog, Wizard::kFinish);
      }});
  const auto shown = outlook.App()->ActiveInspector();
  ASSERT_TRUE(shown);
  const auto forward = shown->CurrentItem();
  EXPECT_EQ(forward->Subject(), "FW: Order 1142");
  EXPECT_THAT(forward->Body(), HasSubstr("welcome."));
  EXPECT_EQ(UserProperty(forward, "ZBAppointmentEntryID"), Calendar()->Items()->Item(1)->EntryID());
}

// No explorer is open, so the reply has no selection. The three appointments are still created,
// once, and no mail window opens.
TEST_F(WizardTest, AReplyWithNoExplorerSaysSoAndMakesTheAppointmentsOnce) {
  Run(Wizard::kStartReplyToSelection, {[&](Wizard& dialog) {
        Next(dialog, 3);
        Press(dialog, Wizard::kFinish);
      }});
  EXPECT_FALSE(wizard->IsLoaded());
  EXPECT_EQ(CalendarSubjects().size(), 3u);
  EXPECT_THAT(Messages(), HasSubstr("No Item Selected - Scribbet"));
  EXPECT_FALSE(outlook.App()->ActiveInspector());
}

TEST_F(WizardTest, AStartDateInThePastShowsRedRowsAndMakesNoEmail) {
  Run(Wizard::kStartNewMail, {[&](Wizard& dialog) {
        // Two Next presses reach page 2, where the start or end date options are set.
        Next(dialog, 2);
        dialog.optStartOnDate.UserClick();
        EXPECT_TRUE(dialog.txtStartOnDate.Enabled());
        EXPECT_FALSE(dialog.txtEndOnDate.Enabled());
        // A plain short date becomes weekday date text when the box loses the focus.
        dialog.txtStartOnDate.SetFocus();
        dialog.txtStartOnDate.SetText("12/1/2026");
        dialog.cboTime[0].SetFocus();
        EXPECT_EQ(dialog.txtStartOnDate.Text(), "Tue 12/1/2026");
        // A loosely typed time is accepted and rewritten as "9:00 AM" when Next validates it.
        dialog.cboTime[0].SetText("9:00 am");
        Next(dialog);
        EXPECT_EQ(dialog.cboTime[0].Text(), "9:00 AM");
        // Every row lies before "now", so all are red. The first event ends 30 minutes after 9:00
        // AM.
        EXPECT_THAT(Rows(dialog),
                    ElementsAre("Tue 12/1/2026 9:00:00 AM | 09:30 AM | Call the client (Onboarding) (red)",
                                "Wed 12/2/2026 | All Day Event | Send the pack (Onboarding) (red)",
                                "Fri 12/4/2026 9:00:00 AM | 10:00 AM | Visit (Onboarding) (red)",
                                "Sun 12/6/2026 10:00:00 AM | 10:30 AM | [Marker Only] Check in "
                                "(Onboarding) (red)"));
        Press(dialog, Wizard::kFinish);
      }});
  EXPECT_EQ(CalendarSubjects().size(), 3u);
  // The message ends right after the count: a run that starts in the past gets no e-mail.
  EXPECT_THAT(Messages(), HasSubstr("Appointments created - Scribbet: 3 Appointments for this "
                                    "process have been created.\n"));
  EXPECT_FALSE(outlook.App()->ActiveInspector());
}

// With weekends excluded and shifting to Friday, the layout runs back from an end of Sat 12/19
// 5:00 PM. The marker ends exactly then, on the Saturday, while earlier events land on Thu 12/17,
// Tue 12/15 and Fri 12/11 11:30 PM.
TEST_F(WizardTest, AnEndDateWithTheWeekendRuleSparesTheLastEvent) {
  settings::Save(settings::ProcessExcludeWeekEnds, "True");
  settings::Save(settings::ProcessShiftAppointment, "FRIDAY");
  Run(Wizard::kStartNewMail, {[&](Wizard& dialog) {
        // The FRIDAY setting preselects shifting before the weekend.
        EXPECT_TRUE(dialog.optShiftBefore.Value());
        Next(dialog, 2);
        dialog.optEndOnDate.UserClick();
        dialog.txtEndOnDate.SetText("Sat 12/19/2026");
        dialog.cboTime[1].SetText("05:00 PM");
        Next(dialog);
        EXPECT_THAT(Rows(dialog),
                    ElementsAre("Fri 12/11/2026 11:30:00 PM | 12:00 AM | Call the client (Onboarding)",
                                "Tue 12/15/2026 | All Day Event | Send the pack (Onboarding)",
                                "Thu 12/17/2026 9:00:00 AM | 10:00 AM | Visit (Onboarding)",
                                "Sat 12/19/2026 4:30:00 PM | 05:00 PM | [Marker Only] Check in "
                                "(Onboarding)"));
        Press(dialog, Wizard::kCancel);
      }});
  EXPECT_THAT(CalendarSubjects(), ElementsAre());
}

TEST_F(WizardTest, NextChecksTheDateAndTimeOfTheChosenOption) {
  Run(Wizard::kStartNewMail, {[&](Wizard& dialog) {
        Next(dialog, 2);
        dialog.optStartOnDate.UserClick();
        dialog.txtStartOnDate.SetText("someday");
        // An unreadable date keeps the wizard on page 2 with the "Invalid Date" message.
        Next(dialog);
        EXPECT_EQ(dialog.CurrentStep(), 2);
        dialog.txtStartOnDate.SetText("Wed 12/9/2026");
        // Hour 25 is refused the same way, with the time message.
        dialog.cboTime[0].SetText("25:00");
        Next(dialog);
        EXPECT_EQ(dialog.CurrentStep(), 2);
        // An all-day start needs no time: it becomes midnight.
        dialog.chkAllDayEvent[0].UserClick();
        EXPECT_FALSE(dialog.cboTime[0].Enabled());
        Next(dialog);
        EXPECT_EQ(dialog.CurrentStep(), 3);
        EXPECT_EQ(dialog.cboTime[0].Text(), "12:00 AM");
        Press(dialog, Wizard::kCancel);
      }});
  EXPECT_THAT(Messages(), HasSubstr("[48] Invalid Date - Scribbet: Enter or select a valid date!"));
  EXPECT_THAT(Messages(), HasSubstr("[48] Scribbet: Enter or select a valid time!"));
}

TEST_F(WizardTest, WithoutAProcessFolderTheWizardSaysSoAndCloses) {
  processFolder->Delete();
  // No acts are queued: the wizard reports the missing folder with one message and closes itself.
  Run(Wizard::kStartNewMail, {});
  EXPECT_FALSE(wizard->IsLoaded());
  EXPECT_EQ(Recorded("msgbox").size(), 1u);
}

// The result list of a run from now with the ID "ACME": "Call the client" (A1, started this
// minute, red), "Send the pack" (A2, all day), "Visit" (A3) and the marker "Check in" (A4).
class WizardResultListTest : public WizardTest {
 protected:
  using EditorAct = std::function<void(frmEditApptDetails&)>;

  // Lays the run out, acts on the result page, then cancels the wizard if it is still open.
  // The appointment editor, each time an act opens it, takes the next of `editorActs`.
  void OnResults(std::function<void(Wizard&)> act, std::vector<EditorAct> editorActs = {}) {
    // The wizard act is queued first and runs when the wizard shows. The editor acts follow in
    // order, one for each time an act opens the editor.
    wizard = WizardWindow();
    driver.Then([act](forms::Form& form) {
      auto& dialog = dynamic_cast<Wizard&>(form);
      dialog.txtID.SetText("ACME");
      Next(dialog, 3);
      act(dialog);
      // Closing a still-open wizard lets `ShowSchedulingWizard` return.
      if (dialog.IsLoaded()) Press(dialog, Wizard::kCancel);
    });
    for (auto& editorAct : editorActs) {
      driver.Then([editorAct](forms::Form& form) {
        editorAct(dynamic_cast<frmEditApptDetails&>(form));
      });
    }
    ShowSchedulingWizard(Wizard::kStartNewMail);
    // Checks that every queued act was used, so an editor that never opened fails the test.
    EXPECT_EQ(driver.PendingActions(), 0u);
    EXPECT_THAT(Recorded("error"), ElementsAre());
  }
  static std::shared_ptr<forms::ListItem> Row(Wizard& dialog, const std::string& key) {
    // Rows are keyed "A" plus their record index, which stays fixed as rows are sorted or deleted.
    return dialog.lstViewEvents.ListItems().Item(key);
  }
  static std::vector<std::string> Keys(Wizard& dialog) {
    std::vector<std::string> keys;
    auto& items = dialog.lstViewEvents.ListItems();
    for (int row = 1; row <= items.Count(); ++row) keys.push_back(items.Item(row)->Key());
    return keys;
  }
  // Clears and then types the text key by key, so the box's typing and focus handling run as they
  // would for a person.
  static void Retype(forms::TextBox& box, const std::string& text) {
    box.SetFocus();
    box.SetText("");
    box.UserType(text);
  }
  std::vector<std::string> EditorsShown() const {
    std::vector<std::string> shown;
    // Editors are counted by the window titles recorded when they open.
    for (const std::string& text : Recorded("window")) {
      if (text.find("Edit Appointment Details") != std::string::npos) shown.push_back(text);
    }
    return shown;
  }
};

// Edit is enabled with zero or one row selected and disabled with two or more. Ctrl-clicks toggle
// rows in and out of the selection.
TEST_F(WizardResultListTest, EditIsEnabledForOneOrNoSelectedRowAndDisabledForTwo) {
  OnResults([&](Wizard& dialog) {
    auto& list = dialog.lstViewEvents;
    EXPECT_TRUE(dialog.cmdEdit.Enabled()) << "rows, none selected";
    list.UserClick(Row(dialog, "A2"));
    EXPECT_TRUE(dialog.cmdEdit.Enabled());
    list.UserClick(Row(dialog, "A3"), forms::vbCtrlMask);
    EXPECT_FALSE(dialog.cmdEdit.Enabled());
    list.UserClick(Row(dialog, "A4"), forms::vbCtrlMask);
    EXPECT_FALSE(dialog.cmdEdit.Enabled());
    list.UserClick(Row(dialog, "A3"), forms::vbCtrlMask);
    list.UserClick(Row(dialog, "A4"), forms::vbCtrlMask);
    EXPECT_TRUE(dialog.cmdEdit.Enabled());
    // The rule never touches Delete.
    EXPECT_TRUE(dialog.cmdDelete.Enabled());
  });
}

// Deletion removes the rows from the list but only flags their records. Finish then skips the
// flagged records by index.
TEST_F(WizardResultListTest, DeleteRemovesExactlyTheSelectedRowsAndFinishSkipsTheirRecords) {
  OnResults([&](Wizard& dialog) {
    auto& list = dialog.lstViewEvents;
    list.UserClick(Row(dialog, "A2"));
    list.UserClick(Row(dialog, "A4"), forms::vbCtrlMask);
    // The answer queued here goes to the confirmation box; "No" leaves all four rows.
    desktop->QueueAnswer("No");
    dialog.cmdDelete.UserClick();
    EXPECT_EQ(Keys(dialog), (std::vector<std::string>{"A1", "A2", "A3", "A4"}));
    desktop->QueueAnswer("Yes");
    dialog.cmdDelete.UserClick();
    EXPECT_EQ(Keys(dialog), (std::vector<std::string>{"A1", "A3"}));
    EXPECT_EQ(dialog.ActiveControl(), &dialog.lstViewEvents);
    EXPECT_TRUE(dialog.cmdEdit.Enabled());
    const auto& records = dialog.Appointments();
    EXPECT_FALSE(records(1).blnDeleted);
    EXPECT_TRUE(records(2).blnDeleted);
    EXPECT_FALSE(records(3).blnDeleted);
    EXPECT_TRUE(records(4).blnDeleted);
    Press(dialog, Wizard::kFinish);
  });
  EXPECT_THAT(Recorded("msgbox"),
              testing::Contains("[68] Confirm delete - Scribbet: Are you sure you want to delete "
                                "the selected item(s)?"));
  // The marker was never going to be created; the deleted "Send the pack" is not either.
  EXPECT_THAT(CalendarSubjects(), ElementsAre("Call the client (ACME)", "Visit (ACME)"));
}

// With nothing selected, Delete still asks; "Yes" then removes nothing and focus returns to the
// list.
TEST_F(WizardResultListTest, DeleteAsksEvenWithNoRowSelectedAndAnEmptiedListDisablesBoth) {
  OnResults([&](Wizard& dialog) {
    desktop->QueueAnswer("Yes");
    dialog.cmdDelete.UserClick();
    EXPECT_EQ(Keys(dialog).size(), 4u) << "Yes with nothing selected removes nothing";
    EXPECT_EQ(dialog.ActiveControl(), &dialog.lstViewEvents);

    for (const char* key : {"A1", "A2", "A3", "A4"}) {
      dialog.lstViewEvents.UserClick(Row(dialog, key), forms::vbCtrlMask);
    }
    EXPECT_FALSE(dialog.cmdEdit.Enabled());
    desktop->QueueAnswer("Yes");
    dialog.cmdDelete.UserClick();
    EXPECT_EQ(Keys(dialog).size(), 0u);
    EXPECT_FALSE(dialog.cmdDelete.Enabled());
    EXPECT_FALSE(dialog.cmdEdit.Enabled());

    // Delete on an empty list asks nothing; Edit does nothing.
    dialog.cmdDelete.SetEnabled(true);
    dialog.cmdEdit.SetEnabled(true);
    dialog.cmdDelete.UserClick();
    EXPECT_FALSE(dialog.cmdDelete.Enabled());
    EXPECT_FALSE(dialog.cmdEdit.Enabled());
    dialog.cmdEdit.SetEnabled(true);
    dialog.cmdEdit.UserClick();
  });
  // Only the two confirmations asked while the list had rows are recorded.
  EXPECT_EQ(Recorded("msgbox").size(), 2u);
  EXPECT_THAT(EditorsShown(), ElementsAre());
}

// With every record flagged deleted, Finish reports 0 appointments, closes and opens no mail.
TEST_F(WizardResultListTest, FinishOnAListEmptiedByDeletionsCreatesNothingAndSaysSo) {
  OnResults([&](Wizard& dialog) {
    for (const char* key : {"A1", "A2", "A3", "A4"}) {
      dialog.lstViewEvents.UserClick(Row(dialog, key), forms::vbCtrlMask);
    }
    desktop->QueueAnswer("Yes");
    dialog.cmdDelete.UserClick();
    ASSERT_EQ(Keys(dialog).size(), 0u);
    // Removing rows leaves Finish as the layout set it.
    EXPECT_TRUE(dialog.cmdNav[Wizard::kFinish].Enabled());
    transcript::Current().Clear();
    Press(dialog, Wizard::kFinish);
  });
  EXPECT_EQ(Recorded("msgbox"),
            (std::vector<std::string>{"[64] No Appointment Created - Scribbet: 0 Appointments "
                                      "for this process have been created."}));
  EXPECT_FALSE(wizard->IsLoaded());
  EXPECT_THAT(CalendarSubjects(), ElementsAre());
  EXPECT_FALSE(outlook.App()->ActiveInspector());
}

// A record whose appointment cannot be made is told and skipped: the next one made becomes the
// first of the run, names its group and decides the e-mail.
TEST_F(WizardResultListTest, AFailedCreationIsSkippedAndTheNextMadeLeadsTheRun) {
  struct Case {
    const char* name;
    std::function<void(Wizard&)> breakOne;
    std::string failure;
    std::vector<std::string> made;
    bool email;  // the first made is "Call the client", whose event has the e-mail
  } cases[] = {
      {"the first, refused by Outlook",
       [&](Wizard&) {
         // The fault fires once, on the first appointment. "Call the client", the e-mail event, is
         // lost, so no mail follows.
         outlook.App()->Faults().InjectOnce("CreateItem", -2147467259, "Unspecified error");
       },
       "[16] modProcess.CreateAppointmentItem - Scribbet: Error -2147467259: Unspecified error",
       {"Send the pack (ACME)", "Visit (ACME)"},
       false},
      {"a later one, whose end time does not read",
       [](Wizard& dialog) {
         // Record 3's end time cannot be read as a date, so "Visit" fails while the e-mail event
         // still leads.
         dialog.Set_arrAppointments_Values(3, "strEndTime", std::string("noon"));
       },
       "[16] modProcess.GetDate - Scribbet: Error 13: Type mismatch",
       {"Call the client (ACME)", "Send the pack (ACME)"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transcript::Current().Clear();
    // The calendar is emptied first, so the previous case's appointments do not count in this one.
    const auto leftFromBefore = Calendar()->Contents();
    for (const auto& item : leftFromBefore) item->Delete();
    OnResults([&](Wizard& dialog) {
      c.breakOne(dialog);
      Press(dialog, Wizard::kFinish);
    });
    EXPECT_FALSE(wizard->IsLoaded());
    EXPECT_EQ(CalendarSubjects(), c.made);
    const std::string created = "[64] Appointments created - Scribbet: 2 Appointments for this "
                                "process have been created.";
    const auto messages = Recorded("msgbox");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], c.failure);
    // `rfind(created, 0) == 0` checks that the message starts with the count sentence.
    EXPECT_EQ(messages[1].rfind(created, 0), 0u) << messages[1];
    EXPECT_EQ(messages[1] != created, c.email) << "the e-mail sentence follows the count";

    // Both appointments carry the first made one's entry id as their group.
    const auto items = Calendar()->Items();
    ASSERT_EQ(items->Count(), 2);
    const std::string first = items->Item(1)->EntryID();
    for (vb::Long index = 1; index <= 2; ++index) {
      // The group is stored in the appointment's Mileage field, as the group key and the first
      // appointment's entry id between commas.
      EXPECT_THAT(items->Item(index)->Mileage(),
                  HasSubstr(std::string(",") + process_link_keys::kProcessGroup + first + ","));
    }
    const auto shown = outlook.App()->ActiveInspector();
    EXPECT_EQ(shown != nullptr, c.email);
    if (shown) {
      EXPECT_EQ(UserProperty(shown->CurrentItem(), "ZBAppointmentEntryID"), first);
      // Discarding the mail keeps it from counting as the active inspector in the next case.
      shown->Close(outlook::olDiscard);
    }
  }
}

// Editing rewrites the record and row, then re-sorts the list by start. Three editor acts answer
// in turn: A3 double-clicked, A1 by Edit, A4 double-clicked and cancelled.
TEST_F(WizardResultListTest, AnEditedRowIsRebuiltSortedIntoPlaceAndRecoloured) {
  OnResults(
      [&](Wizard& dialog) {
        // "Visit" moves before "Call the client", into the past, and loses its ID.
        dialog.lstViewEvents.UserDoubleClick(Row(dialog, "A3"));
        // Moved to Tue 12/8, "Visit" is before "now", so it sorts first and turns red. Its emptied
        // ID leaves the subject without a suffix.
        EXPECT_EQ(Keys(dialog), (std::vector<std::string>{"A3", "A1", "A2", "A4"}));
        EXPECT_EQ(Rows(dialog)[0], "Tue 12/8/2026 9:00:00 AM | 10:00 AM | Visit (red)");
        // "Call the client" moves a day later, out of the past: black again.
        dialog.lstViewEvents.UserClick(Row(dialog, "A1"));
        dialog.cmdEdit.UserClick();
        // On Thu 12/10, "Call the client" sorts after the all-day "Send the pack" of the same day.
        EXPECT_EQ(Keys(dialog), (std::vector<std::string>{"A3", "A2", "A1", "A4"}));
        EXPECT_EQ(Rows(dialog)[2],
                  "Thu 12/10/2026 10:15:00 AM | 10:45 AM | Call the client (ACME)");
        // A fore colour of 0 is black: the row is no longer in the past.
        EXPECT_EQ(Row(dialog, "A1")->ListSubItems().Item(1).ForeColor(), 0);
        // A cancelled edit still writes the row afresh; the marker keeps its prefix.
        dialog.lstViewEvents.UserDoubleClick(Row(dialog, "A4"));
        EXPECT_EQ(Rows(dialog)[3],
                  "Mon 12/14/2026 10:00:00 AM | 10:30 AM | [Marker Only] Check in (ACME)");
        const auto& records = dialog.Appointments();
        // The stored start date keeps a leading space.
        EXPECT_EQ(records(3).strStartDate, " 12/8/2026");
        EXPECT_EQ(records(3).strID, "");
        Press(dialog, Wizard::kFinish);
      },
      {[](frmEditApptDetails& editor) {
         // The editor opens on record 3 as an edit, not a reschedule, with its fields filled from
         // the record.
         EXPECT_FALSE(editor.blnReschedule);
         EXPECT_EQ(editor.lngArrIndx, 3);
         EXPECT_EQ(editor.txtSubject.Text(), "Visit");
         EXPECT_EQ(editor.txtID.Text(), "ACME");
         EXPECT_TRUE(editor.txtID.Visible());
         EXPECT_FALSE(editor.txtNotes.Locked());
         EXPECT_EQ(editor.txtStartDate.Text(), "Sat 12/12/2026");
         Retype(editor.txtStartDate, "12/8/2026");
         editor.txtID.SetText("");
         editor.txtNotes.SetText("Moved");
         editor.cmdSave.UserClick();
       },
       [](frmEditApptDetails& editor) {
         Retype(editor.txtStartDate, "12/10/2026");
         editor.txtNotes.SetText("Later");
         editor.cmdSave.UserClick();
       },
       [](frmEditApptDetails& editor) {
         // The subject change is discarded by Cancel, yet the row is still rewritten.
         editor.txtSubject.SetText("Changed");
         editor.cmdCancel.UserClick();
       }});
  // Finish creates what the edits made.
  const auto items = Calendar()->Items();
  ASSERT_EQ(items->Count(), 3);
  std::vector<std::string> made;
  for (vb::Long index = 1; index <= items->Count(); ++index) {
    // `CStr` of an all-day start shows only the date, as with "Send the pack".
    made.push_back(items->Item(index)->Subject() + " " + vb::CStr(items->Item(index)->Start()));
  }
  EXPECT_THAT(made, testing::UnorderedElementsAre("Call the client (ACME) 12/10/2026 10:15:00 AM",
                                                  "Send the pack (ACME) 12/10/2026",
                                                  "Visit 12/8/2026 9:00:00 AM"));
}

// The all-day row opens with the box ticked and the time at midnight. Unticking restores
// 08:00–08:30, and saving makes the row a timed one.
TEST_F(WizardResultListTest, AnAllDayRowOpensTheEditorTickedAtMidnight) {
  OnResults(
      [&](Wizard& dialog) {
        dialog.lstViewEvents.UserDoubleClick(Row(dialog, "A2"));
        EXPECT_EQ(Rows(dialog)[1], "Thu 12/10/2026 8:00:00 AM | 08:30 AM | Send the pack (ACME)");
      },
      {[](frmEditApptDetails& editor) {
        EXPECT_EQ(editor.chkAllDayEvent.Value(), forms::vbChecked);
        EXPECT_FALSE(editor.cboStartTime.Enabled());
        EXPECT_EQ(editor.cboStartTime.Text(), "12:00 AM");
        editor.chkAllDayEvent.UserClick();
        EXPECT_EQ(editor.cboStartTime.Text(), "08:00 AM");
        EXPECT_EQ(editor.cboEndTime.Text(), "08:30 AM");
        editor.cmdSave.UserClick();
      }});
}

// Edit with rows but none selected opens no editor and leaves the list as it was.
TEST_F(WizardResultListTest, EditWithRowsButNoneSelectedOpensNothing) {
  OnResults([&](Wizard& dialog) {
    dialog.cmdEdit.UserClick();
    EXPECT_EQ(Keys(dialog).size(), 4u);
  });
  EXPECT_THAT(EditorsShown(), ElementsAre());
}

// F1 in the list opens the shipped manual from the application path. F2 opens nothing, so exactly
// one shell open is recorded.
TEST_F(WizardResultListTest, F1ActsAsHelpAndOtherKeysDoNothing) {
  const std::string manual = machine->Profile().AppPath() + "\\Scribbet_manual.chm";
  addin_test::InstallShippedHelpFiles(*machine);
  OnResults([&](Wizard& dialog) {
    dialog.lstViewEvents.SetFocus();
    forms::SendKeys("{F2}");
    forms::SendKeys("{F1}");
  });
  const auto& opened = machine->Shell().OpenedSoFar();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].target, manual);
}

}  // namespace
