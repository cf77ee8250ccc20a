// The getting-started wizard driven as a person does: the navigation buttons page by page, the
// check box reloaded from the setting, what Finish and the other ways out store, and the
// introduction message copied into the Inbox once, never half.
#include "addin/shell_windows/frmStartUpWizard.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/forms/constants.h"
#include "platform/forms/desktop.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/memory/item.h"
#include "platform/outlook/memory/message_file.h"
#include "platform/redemption/memory/rdo_mail.h"
#include "platform/redemption/prog_ids.h"
#include "platform/vb/date.h"
#include "platform/vb/format.h"
#include "platform/win/file_system.h"
#include "platform/win/machine.h"
#include "shell/settings_catalogue.h"

namespace {

using Wizard = frmStartUpWizard;
using FolderPtr = std::shared_ptr<outlook::memory::Folder>;

// The subject and HTML body checked on the added Inbox item come from this JSON text, so changing
// either means changing those expectations too.
const std::string kIntroduction =
    R"({"subject": "Welcome to Scribbet", "htmlBody": "<p>Tips to get you started.</p>"})";

// Fixture for the wizard tests; each call to Run builds a fresh wizard window and drives it
// through queued acts.
class StartUpWizardTest : public addin_test::AddinTest {
 protected:
  // Creates the profile's app folder before any test writes the message file into it; MkDir runs
  // only when the folder is missing.
  StartUpWizardTest() {
    auto& files = win::CurrentMachine().Files();
    if (!files.FolderExists(AppPath())) files.MkDir(AppPath());
  }
  // Unloads a wizard that a failing act left open, so the next test starts with no loaded window;
  // the null check covers tests that never called Run.
  ~StartUpWizardTest() override {
    if (wizard && wizard->IsLoaded()) wizard->Unload();
  }
  // Every test also fails if anything was recorded under "error" while it ran, so single tests
  // need not check this.
  void TearDown() override { EXPECT_TRUE(Recorded("error").empty()); }

  static std::string AppPath() { return win::CurrentMachine().Profile().AppPath(); }
  // The introduction message file that Finish reads; tests write, overwrite or delete it at this
  // path.
  static std::string MessageFile() { return AppPath() + "\\Introducing_Scribbet_Quenlo.msg"; }
  // Replaces any earlier content of the file; with no argument it writes the valid introduction.
  static void PutMessageFile(const std::string& text = kIntroduction) {
    win::CurrentMachine().Files().WriteAll(MessageFile(), text);
  }
  FolderPtr Inbox() const { return mailbox->DefaultFolder(outlook::olFolderInbox); }
  FolderPtr DeletedItems() const { return mailbox->DefaultFolder(outlook::olFolderDeletedItems); }
  // The count is taken fresh on each call, so a count before a run and one after it show how many
  // items the run added or removed.
  static vb::Long CountIn(const FolderPtr& folder) { return folder->Items()->Count(); }

  // Shows the wizard modally; the person's acts follow in turn.
  void Run(std::vector<std::function<void(Wizard&)>> acts) {
    // A new window is taken on each Run and kept in `wizard`, so after Show returns a test can
    // still ask whether it unloaded.
    wizard = StartUpWizardWindow();
    // Acts must be queued before Show because Show is modal and returns only once the window
    // closes; the driver hands the shown form to each act in turn, and the cast throws if that
    // form is not the wizard.
    for (auto& act : acts) {
      driver.Then([act](forms::Form& form) { act(dynamic_cast<Wizard&>(form)); });
    }
    wizard->Show(forms::vbModal);
  }
  // Clicks the button as the person does, so the button's own handler runs rather than a direct
  // call.
  static void Press(Wizard& dialog, int button) { dialog.cmdNav[button].UserClick(); }
  // Next until the page is shown.
  static void GoTo(Wizard& dialog, int page) {
    while (dialog.CurrentPage() < page) Press(dialog, Wizard::kNext);
  }
  // Leaves through Finish, the only path that stores the check box and copies the introduction;
  // most copy tests use this as their single act.
  static void FinishFromLastPage(Wizard& dialog) {
    // Page 6 is the last row of the button table in the first test: Next is off there and Finish
    // is on.
    GoTo(dialog, 6);
    Press(dialog, Wizard::kFinish);
  }

  std::shared_ptr<Wizard> wizard;
};

// Page by page: which buttons are offered, and that only the page shown is in view.
TEST_F(StartUpWizardTest, ButtonsAndPagesFollowThePageShown) {
  // One row per page index, saying whether Back, Next and Finish are enabled on that page.
  struct Expected {
    bool back, next, finish;
  };
  // Page 0 has no Back, Finish first appears on page 5, and page 6 has no Next; the loops index
  // this table by page number, so it needs at least kPageCount rows.
  const std::vector<Expected> table = {
      {false, true, false}, {true, true, false}, {true, true, false}, {true, true, false},
      {true, true, false},  {true, true, true},  {true, false, true}};
  // Besides the buttons, only the shown frame sits at Left 0 and is enabled; every other frame is
  // moved to -10000 and disabled.
  auto check = [&](Wizard& dialog, int page) {
    SCOPED_TRACE("page " + std::to_string(page));
    EXPECT_EQ(dialog.CurrentPage(), page);
    EXPECT_EQ(dialog.cmdNav[Wizard::kBack].Enabled(), table[page].back);
    EXPECT_EQ(dialog.cmdNav[Wizard::kNext].Enabled(), table[page].next);
    EXPECT_EQ(dialog.cmdNav[Wizard::kFinish].Enabled(), table[page].finish);
    for (int other = 0; other < Wizard::kPageCount; ++other) {
      EXPECT_EQ(dialog.fraStep[other].Left(), other == page ? 0 : -10000) << "frame " << other;
      EXPECT_EQ(dialog.fraStep[other].Enabled(), other == page) << "frame " << other;
    }
  };
  // A single act walks every page forward and then back, and closes the window itself so that Run
  // can return.
  Run({[&](Wizard& dialog) {
    EXPECT_EQ(dialog.Caption(), "Getting Started with Scribbet");
    EXPECT_EQ(dialog.lblWelcome.Caption(), "Welcome to Scribbet.");
    EXPECT_FALSE(dialog.cmdNav[Wizard::kHelp].Visible());
    EXPECT_FALSE(dialog.cmdNav[Wizard::kCancel].Visible());
    EXPECT_EQ(dialog.cmdNav[Wizard::kBack].Caption(), "< &Back");
    EXPECT_EQ(dialog.cmdNav[Wizard::kNext].Caption(), "&Next >");
    EXPECT_EQ(dialog.cmdNav[Wizard::kFinish].Caption(), "&Finish");
    // Page 0 is checked as first shown; each later page is reached by exactly one Next.
    for (int page = 0; page < Wizard::kPageCount; ++page) {
      if (page > 0) Press(dialog, Wizard::kNext);
      check(dialog, page);
    }
    // Back down again: Finish goes away on page 4 and stays away.
    for (int page = Wizard::kPageCount - 2; page >= 0; --page) {
      Press(dialog, Wizard::kBack);
      check(dialog, page);
    }
    // The close box rather than Finish, so this test stores nothing.
    dialog.UserClose();
  }});
}

// Enter on page 4 must not close the wizard because Finish is off there; one Next reaches page 5,
// where Enter acts as Finish and stores the unticked box as "False".
TEST_F(StartUpWizardTest, EnterFinishesOnlyWhereFinishIsOffered) {
  // A valid message file is written so the Finish reached by Enter has an introduction to copy.
  PutMessageFile();
  Run({[](Wizard& dialog) {
    GoTo(dialog, 4);
    forms::SendKeys("{ENTER}");
    EXPECT_TRUE(dialog.IsLoaded());
    Press(dialog, Wizard::kNext);
    forms::SendKeys("{ENTER}");
  }});
  EXPECT_FALSE(wizard->IsLoaded());
  EXPECT_EQ(settings::Get(settings::DonotShowStartupWiz), "False");
}

// F1 on page 1 must neither close the wizard nor move it to another page.
TEST_F(StartUpWizardTest, F1LeavesTheWizardAsItWas) {
  Run({[](Wizard& dialog) {
    Press(dialog, Wizard::kNext);
    forms::SendKeys("{F1}");
    EXPECT_TRUE(dialog.IsLoaded());
    EXPECT_EQ(dialog.CurrentPage(), 1);
    dialog.UserClose();
  }});
}

// The folder label is filled from LastFolderName only when Next leads from page 0 to page 1: a
// change made while on page 1 is not shown after going to page 2 and back, and is shown only after
// Back to page 0 and Next again.
TEST_F(StartUpWizardTest, FolderPathIsTheOneStoredWhenNextLeadsToPageOne) {
  settings::Save(settings::LastFolderName, "\\Mailbox - Jane Smith\\Templates");
  Run({[](Wizard& dialog) {
    Press(dialog, Wizard::kNext);
    EXPECT_EQ(dialog.lblFolderPath.Caption(), "\\Mailbox - Jane Smith\\Templates");
    settings::Save(settings::LastFolderName, "\\Mailbox - Jane Smith\\Moved");
    Press(dialog, Wizard::kNext);
    Press(dialog, Wizard::kBack);
    EXPECT_EQ(dialog.lblFolderPath.Caption(), "\\Mailbox - Jane Smith\\Templates");
    Press(dialog, Wizard::kBack);
    Press(dialog, Wizard::kNext);
    EXPECT_EQ(dialog.lblFolderPath.Caption(), "\\Mailbox - Jane Smith\\Moved");
    dialog.UserClose();
  }});
}

// The check box shows the stored choice each time page 5 is reached, whatever was ticked.
TEST_F(StartUpWizardTest, CheckBoxIsReloadedFromTheSetting) {
  // `stored` is the setting's text before the run; `shown` is the check box value expected on the
  // page.
  struct Case {
    const char* stored;
    int shown;
  };
  // Only the exact text "True" ticks the box: lower-case "true" and an empty setting both show it
  // unticked.
  for (const Case& c : {Case{"True", forms::vbChecked}, Case{"False", forms::vbUnchecked},
                        Case{"true", forms::vbUnchecked}, Case{"", forms::vbUnchecked}}) {
    SCOPED_TRACE(std::string("stored \"") + c.stored + "\"");
    settings::Save(settings::DonotShowStartupWiz, c.stored);
    // The act captures `c` by reference, which holds because Run returns before the loop moves to
    // the next case.
    Run({[&](Wizard& dialog) {
      GoTo(dialog, 5);
      EXPECT_EQ(dialog.chkDoNotShowStartupWiz.Value(), c.shown);
      // The box is clicked on page 6, then Back and Next reach page 6 again, and the stored value
      // shows once more, so the click is lost.
      Press(dialog, Wizard::kNext);
      dialog.chkDoNotShowStartupWiz.UserClick();
      Press(dialog, Wizard::kBack);
      Press(dialog, Wizard::kNext);
      EXPECT_EQ(dialog.chkDoNotShowStartupWiz.Value(), c.shown);
      // Leaving by the close box stores nothing, so the setting still holds the text saved before
      // the run.
      dialog.UserClose();
    }});
    EXPECT_EQ(settings::Get(settings::DonotShowStartupWiz), c.stored);
  }
}

// Three runs on one setting: Finish after an untick stores "False", Finish after a tick stores
// "True", and closing after an untick keeps "True".
TEST_F(StartUpWizardTest, FinishStoresTheCheckBoxAndOtherWaysOutStoreNothing) {
  PutMessageFile();
  // Starts ticked, so the first run's click unticks the box.
  settings::Save(settings::DonotShowStartupWiz, "True");
  Run({[](Wizard& dialog) {
    GoTo(dialog, 6);
    EXPECT_EQ(dialog.chkDoNotShowStartupWiz.Value(), forms::vbChecked);
    dialog.chkDoNotShowStartupWiz.UserClick();
    Press(dialog, Wizard::kFinish);
  }});
  EXPECT_FALSE(wizard->IsLoaded());
  EXPECT_EQ(settings::Get(settings::DonotShowStartupWiz), "False");

  // This run reloads the stored "False", so the same click now ticks the box.
  Run({[](Wizard& dialog) {
    GoTo(dialog, 6);
    dialog.chkDoNotShowStartupWiz.UserClick();
    Press(dialog, Wizard::kFinish);
  }});
  EXPECT_EQ(settings::Get(settings::DonotShowStartupWiz), "True");

  // The click unticks again, but the window is closed instead of finished, so nothing is written.
  Run({[](Wizard& dialog) {
    GoTo(dialog, 6);
    dialog.chkDoNotShowStartupWiz.UserClick();
    dialog.UserClose();
  }});
  EXPECT_FALSE(wizard->IsLoaded());
  EXPECT_EQ(settings::Get(settings::DonotShowStartupWiz), "True");
}

// Two Finishes add one item only: the first stores "CREATED" in IntroEmailCreated, and the second
// then copies nothing.
TEST_F(StartUpWizardTest, FinishCopiesTheIntroductionIntoTheInboxOnce) {
  PutMessageFile();
  const vb::Long before = CountIn(Inbox());
  // Fixes the clock for the run, so the time texts on the item can be compared with CStr(Now())
  // read after it.
  vb::ScopedNow now(vb::DateSerial(2026, 3, 14) + vb::TimeSerial(9, 30, 0));
  Run({FinishFromLastPage});
  ASSERT_EQ(CountIn(Inbox()), before + 1);
  EXPECT_EQ(settings::Get(settings::IntroEmailCreated), "CREATED");

  // The new item is the last in the Inbox, at index before + 1, since the count has grown by
  // exactly one and indexing starts at 1.
  const auto added =
      std::dynamic_pointer_cast<outlook::memory::Item>(Inbox()->Items()->Item(before + 1));
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Subject(), "Welcome to Scribbet");
  EXPECT_EQ(added->HTMLBody(), "<p>Tips to get you started.</p>");
  // The copy is a plain note marked as sent and unread, as a delivered message would be.
  EXPECT_EQ(added->MessageClass(), "IPM.Note");
  EXPECT_TRUE(added->Sent());
  EXPECT_TRUE(added->UnRead());
  // Both the submit and the delivery time hold the same text, Now at the fixed clock turned into a
  // string.
  const outlook::PropertyValue today = vb::CStr(vb::Now());
  EXPECT_EQ(added->Property(redemption::memory::PR_CLIENT_SUBMIT_TIME_TEXT), today);
  EXPECT_EQ(added->Property(redemption::memory::PR_MESSAGE_DELIVERY_TIME_TEXT), today);

  Run({FinishFromLastPage});
  EXPECT_EQ(CountIn(Inbox()), before + 1);
  EXPECT_EQ(settings::Get(settings::IntroEmailCreated), "CREATED");
}

// With this version string the copy still lands once and "CREATED" is stored.
TEST_F(StartUpWizardTest, OutlookTwoThousandLogsTheSessionOnToTheProfile) {
  outlook.App()->SetVersion("9.0.0.2416");
  PutMessageFile();
  const vb::Long before = CountIn(Inbox());
  Run({FinishFromLastPage});
  EXPECT_EQ(CountIn(Inbox()), before + 1);
  EXPECT_EQ(settings::Get(settings::IntroEmailCreated), "CREATED");
}

// A copy that cannot be made still closes the wizard, adds nothing, says nothing, and is tried
// again at the next Finish.
TEST_F(StartUpWizardTest, AMissingOrUnreadableMessageFileAddsNothing) {
  // Three bad inputs: no file at all, text that is not JSON, and JSON that is an array instead of
  // an object with a subject and body.
  for (const char* content : {static_cast<const char*>(nullptr), "not a message", "[1, 2]"}) {
    SCOPED_TRACE(content ? content : "(no file)");
    auto& files = win::CurrentMachine().Files();
    // Removes the file left by the previous round, so the no-file round really has none.
    if (files.FileExists(MessageFile())) files.Kill(MessageFile());
    if (content) PutMessageFile(content);
    const vb::Long before = CountIn(Inbox());
    Run({FinishFromLastPage});
    EXPECT_FALSE(wizard->IsLoaded());
    EXPECT_EQ(CountIn(Inbox()), before);
    // A failed copy stores "NOTCREATED", unlike the run without Outlook, which stores nothing.
    EXPECT_EQ(settings::Get(settings::IntroEmailCreated), "NOTCREATED");
    EXPECT_TRUE(Recorded("msgbox").empty());
  }
  // After three failures, a valid file makes the next Finish copy it, so failures never block a
  // retry.
  PutMessageFile();
  Run({FinishFromLastPage});
  EXPECT_EQ(settings::Get(settings::IntroEmailCreated), "CREATED");
}

// Injecting the GetItemFromID fault leaves a saved but unfilled item, which must end in Deleted
// Items rather than the Inbox; once the fault is cleared, the next Finish copies normally.
TEST_F(StartUpWizardTest, ACopyFailingAfterTheItemWasMadeLeavesNoItemAndNoCreated) {
  PutMessageFile();
  const vb::Long before = CountIn(Inbox());
  const vb::Long deletedBefore = CountIn(DeletedItems());
  // The new item is saved, but cannot be opened again to take the message's content.
  mailbox->Faults().Inject("GetItemFromID", -2147221233);
  Run({FinishFromLastPage});
  EXPECT_EQ(CountIn(Inbox()), before);
  EXPECT_EQ(CountIn(DeletedItems()), deletedBefore + 1);
  EXPECT_EQ(settings::Get(settings::IntroEmailCreated), "NOTCREATED");

  mailbox->Faults().Clear("GetItemFromID");
  Run({FinishFromLastPage});
  EXPECT_EQ(CountIn(Inbox()), before + 1);
  EXPECT_EQ(settings::Get(settings::IntroEmailCreated), "CREATED");
}

// No message file is written and creating the session fails, yet the "CREATED" stored before the
// run is kept.
TEST_F(StartUpWizardTest, AFailureNeverTakesBackAnEarlierCopy) {
  settings::Save(settings::IntroEmailCreated, "CREATED");
  redemption->InjectCreationFault(redemption::kRDOSession, 429);
  Run({FinishFromLastPage});
  EXPECT_EQ(settings::Get(settings::IntroEmailCreated), "CREATED");
}

// With gOutlookApp reset, Finish copies nothing and IntroEmailCreated stays empty, neither
// "CREATED" nor "NOTCREATED".
TEST_F(StartUpWizardTest, WithoutOutlookNothingIsCopiedOrRecorded) {
  PutMessageFile();
  shell::Data().gOutlookApp.reset();
  const vb::Long before = CountIn(Inbox());
  Run({FinishFromLastPage});
  EXPECT_EQ(CountIn(Inbox()), before);
  EXPECT_EQ(settings::Get(settings::IntroEmailCreated), "");
}

}  // namespace
