// The template window's commands as a person uses them: Insert and Insert with format in each
// mode, copying, the double click's settings, the right-click menu, New, Edit, Delete and
// another templates folder, with the early ends that keep the window open.
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addin/registration.h"
#include "engine/html_clipboard.h"
#include "engine/reply_merge.h"
#include "engine/template_log.h"
#include "platform/forms/constants.h"
#include "platform/forms/menu.h"
#include "platform/forms/tree_view.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/vb/date.h"
#include "platform/win/clipboard.h"
#include "platform/win/file_system.h"
#include "process/frmProcEvent.h"
#include "shell/basOutlook.h"
#include "template_window_fixture.h"
#include "test_build_configuration.h"
#include "watched_outlook.h"
#include "windows/frmPickFolder.h"
#include "windows/frmSaveTemplate.h"

namespace {

using ::testing::HasSubstr;
using FolderPtr = std::shared_ptr<outlook::memory::Folder>;
using ItemPtr = std::shared_ptr<outlook::memory::Item>;
using Texts = std::vector<std::string>;

// The fixture creates C:\Logs and turns the use log on, so each finished use appends a line to
// this file after its header.
constexpr char kLogPath[] = "C:\\Logs\\use.csv";
// Offer's HTML body; its [Date] field merges to the fixed date set in the fixture.
const std::string kOfferHtml = "<html><body><p><b>Offer</b> of [Date]</p></body></html>";

class TemplateCommandsTest : public template_window_test::TemplateWindowTest {
 protected:
  TemplateCommandsTest() {
    registration::RegisterAddin();
    // A fixed now makes the merged [Date] predictable: it renders as 05-Mar-2024 in every inserted
    // body.
    vb::SetNow(vb::DateSerial(2024, 3, 5));
    outlook.SmtpUser("Ann Lee", "ann.lee@example.com");
    // Offer is saved as HTML so an insert with format can stay HTML; Welcome is plain text with a
    // [FirstName] field that copying leaves unmerged.
    offer = outlook.AddMail(privateFolder, "Offer");
    offer->SetBodyFormat(outlook::olFormatHTML);
    offer->SetHTMLBody(kOfferHtml);
    offer->Save();
    welcome = outlook.AddMail(privateFolder, "Welcome", "Welcome aboard, [FirstName].");
    // Stores the private folder's path as the last templates folder, so the window opens listing
    // Offer and Welcome.
    settings::Save(settings::LastFolderName, basOutlook::GetFolderPath(privateFolder));
    machine->Files().MkDir("C:\\Logs");
    settings::Save(settings::LogTemplate, "True");
    basGlobals::SaveLogPath(kLogPath);
  }
  // A handler that fails would only show in the transcript.
  void TearDown() override { EXPECT_EQ(Recorded("error"), Texts{}); }

  FolderPtr Drafts() const { return mailbox->DefaultFolder(outlook::olFolderDrafts); }
  FolderPtr Inbox() const { return mailbox->DefaultFolder(outlook::olFolderInbox); }

  // The lines of the template-use log after its header.
  Texts LoggedUses() {
    // No file means no use has been logged yet, not a failure.
    if (!machine->Files().FileExists(kLogPath)) return {};
    Texts lines;
    const std::string log = machine->Files().ReadAllBytes(kLogPath);
    // Starts at the first CRLF to skip the header, then takes the text between each CRLF and the
    // next. A last line without CRLF still counts, since substr with npos runs to the end; a
    // trailing CRLF ends the loop. Example: "H\r\na\r\nb\r\n" gives a and b.
    std::size_t start = log.find("\r\n");
    while (start != std::string::npos && start + 2 < log.size()) {
      const std::size_t end = log.find("\r\n", start + 2);
      lines.push_back(log.substr(start + 2, end - start - 2));
      start = end;
    }
    return lines;
  }
  // Whether the log's last line names the template.
  bool LastUseIs(const ItemPtr& item) {
    const Texts uses = LoggedUses();
    // Looks for the entry id anywhere in the last line, so only the most recent use is checked.
    return !uses.empty() && uses.back().find(item->EntryID()) != std::string::npos;
  }

  // Opens the window in front, as the person sees it before acting (its activation selects
  // the first row).
  frmEmail& Start(const std::function<void(frmEmail&)>& setMode = {}) {
    Open(setMode);
    // Brings the window in front as a person would find it; the activation that selects the first
    // row runs only then.
    window->RequirePerson("look at the window");
    return *window;
  }

  // A person selects the listed template by its subject.
  void Select(const std::string& subject) {
    // Matches the subject exactly and selects the first matching row as a person clicks it; a
    // missing subject fails the test but does not stop it.
    const Texts listed = Listed();
    for (std::size_t row = 0; row < listed.size(); ++row) {
      if (listed[row] == subject) {
        window->lstEmails.UserSelect(static_cast<int>(row));
        return;
      }
    }
    ADD_FAILURE() << "not listed: " << subject;
  }

 public:
  // Ways an Insert can end early.
  void Unselect() { window->lstEmails.SetListIndex(-1); }
  // Public because the test bodies take member pointers to these through the base class name,
  // which C++ allows for a protected member only through the derived class.
  void EmptyList() { window->lstEmails.Clear(); }

 protected:
  // A new unsent mail to Ann open in its window, the cursor at the end of its text.
  std::shared_ptr<outlook::Item> OpenNewMail() {
    // The mail is saved with a resolved recipient and displayed so that it becomes the active
    // inspector.
    auto mail = outlook.App()->CreateItem(outlook::olMailItem);
    mail->SetSubject("Order");
    mail->SetBody("Hello");
    mail->Recipients()->Add("ann.lee@example.com");
    mail->Recipients()->ResolveAll();
    mail->Save();
    mail->Display();
    // The caret at 5 sits right after "Hello", where an insert at the cursor lands.
    std::dynamic_pointer_cast<outlook::memory::Inspector>(outlook.App()->ActiveInspector())
        ->Editor()
        .SetCaret(5);
    return mail;
  }
  // Null when no item window is open, which the checks use to tell that a command opened nothing.
  std::shared_ptr<outlook::Item> FrontItem() const {
    const auto inspector = outlook.App()->ActiveInspector();
    return inspector ? inspector->CurrentItem() : nullptr;
  }

  ItemPtr offer;
  ItemPtr welcome;
};

// --- Insert

TEST_F(TemplateCommandsTest, InsertInEachModeIsLoggedAndClosesTheWindow) {
  // Each of three modes runs with and without format: cursor inserts into an open mail, new mail
  // makes a draft, reply answers a received mail.
  struct Case {
    const char* mode;
    bool withFormat;
  };
  const auto received =
      outlook.AddReceivedMail(Inbox(), outlook.SmtpUser("Bob Stone", "bob.stone@example.com"),
                              "Chairs", "How much are the chairs?");
  // The log is never cleared in this test, so each case must add exactly one line to the running
  // count.
  int uses = 0;
  for (const Case& c : {Case{"cursor", false}, Case{"cursor", true}, Case{"new mail", false},
                        Case{"new mail", true}, Case{"reply", false}, Case{"reply", true}}) {
    SCOPED_TRACE(std::string(c.mode) + (c.withFormat ? " with format" : " text only"));
    const std::string mode = c.mode;
    // Only the cursor mode needs a target mail open beforehand; the other modes make their own
    // item.
    const auto target = mode == "cursor" ? OpenNewMail() : nullptr;
    Start([&](frmEmail& email) {
      email.blnNewMailUsingTempl = mode == "new mail";
      email.blnReplyUsingTempl = mode == "reply";
      if (mode == "reply") {
        // Reply mode hands the window the mail to answer and the reply action; the result's
        // subject then reads "RE: Chairs".
        email.oMail = received;
        email.intAction = basGlobals::kReplyAction;
      }
    });
    Select("Offer");
    (c.withFormat ? window->cmdInsertWithFormat : window->cmdInsert).UserClick();

    EXPECT_FALSE(window->IsLoaded());
    EXPECT_EQ(LoggedUses().size(), static_cast<std::size_t>(++uses));
    EXPECT_TRUE(LastUseIs(offer));
    const auto result = FrontItem();
    ASSERT_NE(result, nullptr);
    if (mode == "cursor") {
      EXPECT_EQ(result, target);
    }
    if (mode == "reply") {
      EXPECT_EQ(result->Subject(), "RE: Chairs");
    }
    // Every mode merges [Date], so each result holds the fixed date.
    EXPECT_THAT(result->Body(), HasSubstr("Offer of 05-Mar-2024"));
    if (mode == "new mail") {
      // A new mail keeps the template's HTML only when inserted with format; text only gives plain
      // text.
      EXPECT_EQ(result->BodyFormat(),
                c.withFormat ? outlook::olFormatHTML : outlook::olFormatPlain);
    }
    EXPECT_EQ(Boxes(), Texts{});
    // Discarding the result closes its window, so the next case's FrontItem is its own result.
    outlook.App()->ActiveInspector()->Close(outlook::olDiscard);
  }
}

TEST_F(TemplateCommandsTest, AnInsertThatEndsEarlyKeepsTheWindowAndLogsNothing) {
  struct Case {
    const char* situation;
    // The arrangement runs after Start, so it undoes the first-row selection or empties the list
    // the activation filled.
    void (TemplateCommandsTest::*arrange)();
    std::string box;
  };
  const std::vector<Case> cases = {
      {"no row selected", &TemplateCommandsTest::Unselect,
       "[64] Scribbet: Please select an item from the list first."},
      {"empty list", &TemplateCommandsTest::EmptyList,
       "[64] Scribbet: There are no items to insert text from.\r\nPlease search for another "
       "e-mail or create a standard item first."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    // Clearing the transcript before each case makes Boxes hold only that case's message.
    transcript::Current().Clear();
    Start([](frmEmail& email) { email.blnNewMailUsingTempl = true; });
    (this->*c.arrange)();
    window->cmdInsertWithFormat.UserClick();
    EXPECT_TRUE(window->IsLoaded());
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(Boxes(), Texts{c.box});
    EXPECT_EQ(LoggedUses(), Texts{});
    // No draft was made, so an early end leaves nothing behind in Outlook.
    EXPECT_EQ(Drafts()->Items()->Count(), 0);
    // Unloaded here because the early end left the window open.
    window->Unload();
  }
}

TEST_F(TemplateCommandsTest, AnInsertWithoutATemplatesFolderSaysSo) {
  // The stored folder is gone: the window opens without one.
  settings::Save(settings::LastFolderEntryid, "00000000DEAD");
  Start([](frmEmail& email) { email.blnNewMailUsingTempl = true; });
  // Cleared after Start, so a box shown while opening without a folder is not counted; only
  // Insert's box is checked.
  transcript::Current().Clear();
  window->cmdInsert.UserClick();
  EXPECT_TRUE(window->IsLoaded());
  EXPECT_EQ(Boxes(), Texts{"[64] Scribbet: The templates folder could not be found.\r\nPlease "
                           "choose the folder of your templates with Folder... and try again."});
  EXPECT_EQ(LoggedUses(), Texts{});
}

TEST_F(TemplateCommandsTest, ClosingTheWindowWhileDeleteRefreshesLeavesItClosed) {
  Start();
  Select("Welcome");
  // The answer and the close are queued before the click: Delete asks, gets Yes, and the person
  // closes the window during the refresh that follows.
  desktop->QueueAnswer("Yes");
  desktop->QueueInput([this] { window->UserClose(); });
  window->cmdDelete.UserClick();
  // The template is gone, and the closed window stays closed when the refresh ends.
  EXPECT_EQ(privateFolder->Items()->Count(), 1);
  EXPECT_FALSE(window->IsLoaded());
}

TEST_F(TemplateCommandsTest, TextOnlyAfterAnEarlyEndedInsertWithFormatDropsTheFormatting) {
  Start([](frmEmail& email) { email.blnNewMailUsingTempl = true; });
  // This Insert with format ends early for want of a selection; the text-only Insert after it must
  // not carry the format over.
  Unselect();
  window->cmdInsertWithFormat.UserClick();
  Select("Offer");
  window->cmdInsert.UserClick();
  const auto draft = FrontItem();
  ASSERT_NE(draft, nullptr);
  EXPECT_EQ(draft->BodyFormat(), outlook::olFormatPlain);
}

TEST_F(TemplateCommandsTest, AnInsertIntoAReceivedMailIsLoggedRefusedAndClosesTheWindow) {
  const auto received =
      outlook.AddReceivedMail(Inbox(), outlook.SmtpUser("Bob Stone", "bob.stone@example.com"),
                              "Chairs", "How much are the chairs?");
  // The received mail in front is the target; the use is logged and one refusal box shown, but its
  // body stays as received.
  received->Display();
  Start();
  Select("Welcome");
  window->cmdInsert.UserClick();
  EXPECT_FALSE(window->IsLoaded());
  EXPECT_TRUE(LastUseIs(welcome));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(received->Body(), "How much are the chairs?");
}

TEST_F(TemplateCommandsTest, PickingForAProcessEventHandsTheIdsBackOnlyWithTheSwitchOn) {
  for (const bool switchOn : {true, false}) {
    SCOPED_TRACE(switchOn ? "switch on" : "switch off");
    // Copies the current configuration and changes only the process switch; the scoped object puts
    // the old one back at the end of each pass.
    build::Configuration configuration = build::CurrentBuild();
    configuration.processSwitch = switchOn;
    ScopedBuildConfiguration scoped(configuration);
    const auto eventEditor = ProcEventWindow();
    // Clearing the ids first means a value left by the earlier pass cannot satisfy the checks.
    eventEditor->strTemplateEntryId.clear();
    eventEditor->strTemplateStoreId.clear();
    Start([&](frmEmail& email) {
      email.blnNewMailUsingTempl = true;
      email.blnProcTemplate = true;
      // With the switch on the event editor receives the picked template's ids; with it off the
      // flag has no effect and an ordinary Insert into a new mail runs and logs.
      email.pickedTemplateReceiver = eventEditor.get();
    });
    Select("Welcome");
    window->cmdInsert.UserClick();
    EXPECT_FALSE(window->IsLoaded());
    if (switchOn) {
      EXPECT_EQ(eventEditor->strTemplateEntryId, welcome->EntryID());
      EXPECT_EQ(eventEditor->strTemplateStoreId, privateFolder->StoreID());
      // Handing the ids back is not a use, so nothing is logged.
      EXPECT_EQ(LoggedUses(), Texts{});
    } else {
      EXPECT_EQ(eventEditor->strTemplateEntryId, "");
      EXPECT_TRUE(LastUseIs(welcome)) << "the ordinary Insert ran";
    }
  }
}

// --- Copy

TEST_F(TemplateCommandsTest, CopyPutsTheTemplateOnTheClipboardUnmergedLogsAndCloses) {
  win::Clipboard& clipboard = win::CurrentMachine().Clipboard();
  // With blnDisableInsert set the window is in the mode the double-click test calls browse, where
  // Copy is the command.
  Start([](frmEmail& email) { email.blnDisableInsert = true; });
  Select("Welcome");
  window->cmdCopyToClipBoard.UserClick();
  // The text copy keeps [FirstName] as written: copying does not merge.
  EXPECT_EQ(clipboard.GetText(), "Welcome aboard, [FirstName].");
  EXPECT_FALSE(window->IsLoaded());
  EXPECT_TRUE(LastUseIs(welcome));

  Start([](frmEmail& email) { email.blnDisableInsert = true; });
  Select("Offer");
  window->cmdCopyHTMLToClipB.UserClick();
  const std::string html = clipboard.GetData(html_clip::GetHTMLFormat());
  EXPECT_THAT(html, HasSubstr("<b>Offer</b> of [Date]"));
  // StartFragment shows the data went out in the HTML clipboard format, not as bare markup.
  EXPECT_THAT(html, HasSubstr("StartFragment"));
  EXPECT_FALSE(window->IsLoaded());
  EXPECT_TRUE(LastUseIs(offer));
  // Two copies, two lines in the log.
  EXPECT_EQ(LoggedUses().size(), 2u);
}

TEST_F(TemplateCommandsTest, ACopyDuringASearchRefreshLogsTheTemplateThatWasCopied) {
  // Two more templates whose subjects contain "quote", so the search refresh lists two rows.
  const auto sample = outlook.AddMail(privateFolder, "Quote (Sample)", "A sample quote.");
  outlook.AddMail(privateFolder, "Quote (Spring)", "A spring quote.");
  win::Clipboard& clipboard = win::CurrentMachine().Clipboard();
  // The quick-start tip yields while it fades: the person's click must wait for the refresh.
  settings::Save(settings::ShowTips, "False");
  struct Case {
    std::string command;
    // How many of the refresh's rows it has opened when the person acts (at its next yield).
    int afterRows;
    std::function<void()> act;
    std::function<std::string()> clipboardText;
    std::string copied;
    ItemPtr logged;
  };
  // Readers for the two clipboard formats; each case picks the one its command fills.
  const auto text = [&] { return clipboard.GetText(); };
  const auto html = [&] { return clipboard.GetData(html_clip::GetHTMLFormat()); };
  // Sets the index in code, as activation does, not by a person's click.
  const auto selectFirstRow = [this] { window->lstEmails.SetListIndex(0); };
  const Case cases[] = {
      // The preview still shows the template chosen before the search, while the refresh's
      // working list stands on "Quote (Sample)" or "Quote (Spring)".
      {"text only", 0, [this] { window->cmdCopyToClipBoard.UserClick(); }, text,
       "Welcome aboard, [FirstName].", welcome},
      {"text only after a listed row", 1, [this] { window->cmdCopyToClipBoard.UserClick(); }, text,
       "Welcome aboard, [FirstName].", welcome},
      // A row the refresh has listed, selected by code while the list is hidden (activation
      // does so when a window of the add-in closes): both copies take that row.
      {"text only of a listed row", 1,
       [&] {
         selectFirstRow();
         window->cmdCopyToClipBoard.UserClick();
       },
       text, "A sample quote.", sample},
      {"with format of a listed row", 1,
       [&] {
         selectFirstRow();
         window->cmdCopyHTMLToClipB.UserClick();
       },
       html, "A sample quote.", sample},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Deleting the log lets each case see exactly the one use its copy logs.
    if (machine->Files().FileExists(kLogPath)) machine->Files().Kill(kLogPath);
    clipboard.Clear();
    Start([](frmEmail& email) { email.blnDisableInsert = true; });
    Select("Welcome");
    // Typing starts a search refresh that rebuilds the list while the preview still shows Welcome.
    window->txtSearch.UserType("quote");
    int opened = 0;
    // Wraps the Outlook application so every row the refresh opens calls back; when the count
    // reaches afterRows, the person's action is queued for the refresh's next yield.
    shell::Data().gOutlookApp =
        std::make_shared<template_window_test::WatchedApplication>(outlook.App(), [&] {
          if (++opened == c.afterRows) desktop->QueueInput(c.act);
        });
    // With afterRows 0 the callback never matches, so the action is queued before the refresh
    // opens any row.
    if (c.afterRows == 0) desktop->QueueInput(c.act);
    // A full second lets the refresh and the queued action run to their end.
    desktop->AdvanceTime(1000);
    // Puts the plain application back so later code is not watched.
    shell::Data().gOutlookApp = outlook.App();
    EXPECT_THAT(c.clipboardText(), HasSubstr(c.copied));
    const Texts uses = LoggedUses();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_NE(uses[0].find(c.logged->EntryID()), std::string::npos) << uses[0];
    // The line must hold both the copied template's id and its quoted subject.
    EXPECT_NE(uses[0].find("\"" + c.logged->Subject() + "\""), std::string::npos) << uses[0];
    EXPECT_FALSE(window->IsLoaded());
  }
}

TEST_F(TemplateCommandsTest, CopyingAnEmptyPreviewOrNoRowDoesNothing) {
  Start([](frmEmail& email) { email.blnDisableInsert = true; });
  // A preview of blanks counts as empty, so Copy does nothing; then, with no row, Copy with format
  // does nothing either.
  window->txtPreview.SetText("  ");
  window->cmdCopyToClipBoard.UserClick();
  Unselect();
  window->cmdCopyHTMLToClipB.UserClick();
  EXPECT_TRUE(window->IsLoaded());
  EXPECT_EQ(LoggedUses(), Texts{});
  EXPECT_EQ(Boxes(), Texts{});
}

TEST_F(TemplateCommandsTest, AFailedCopyIsReportedAndNotLogged) {
  // A busy clipboard makes the copy fail; the box names the handler and error 521, the window
  // stays and nothing is logged.
  win::CurrentMachine().Clipboard().SetBusy(true);
  Start([](frmEmail& email) { email.blnDisableInsert = true; });
  Select("Welcome");
  window->cmdCopyToClipBoard.UserClick();
  EXPECT_TRUE(window->IsLoaded());
  EXPECT_EQ(LoggedUses(), Texts{});
  const Texts boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_THAT(boxes[0], HasSubstr("frmEmail.cmdCopyToClipBoard_Click - Scribbet: Error 521"));
}

// --- Double click

TEST_F(TemplateCommandsTest, TheDoubleClickRunsTheCommandTheSettingsName) {
  struct Case {
    bool browse;
    const char* stored;  // nullptr: never stored
    const char* expected;
  };
  win::Clipboard& clipboard = win::CurrentMachine().Clipboard();
  for (const Case& c : {
           // Stored names match exactly, case included: a lower-case name runs nothing. An
           // unstored or empty insert setting falls back to text only, and an unstored browse
           // setting to copying text.
           Case{false, nullptr, "insert text"},
           Case{false, "", "insert text"},
           Case{false, "Insert (text only)", "insert text"},
           Case{false, "Insert (with format)", "insert with format"},
           Case{false, "insert (with format)", "nothing"},
           Case{true, nullptr, "copy text"},
           Case{true, "Copy (text only)", "copy text"},
           Case{true, "Copy (with format)", "copy with format"},
           Case{true, "Edit template", "edit"},
           Case{true, "copy (text only)", "nothing"},
       }) {
    SCOPED_TRACE(std::string(c.browse ? "browse, " : "insert, ") + (c.stored ? c.stored : "-"));
    const auto key = c.browse ? settings::CopyDefaultFormat : settings::InsertDefaultFormat;
    // The cases never stored come first for their key.
    if (c.stored) settings::Save(key, c.stored);
    clipboard.Clear();
    // Counts taken before the double click, so each case is judged by what it adds.
    const std::size_t usesBefore = LoggedUses().size();
    const vb::Long draftsBefore = Drafts()->Items()->Count();
    Start([&](frmEmail& email) {
      email.blnDisableInsert = c.browse;
      email.blnNewMailUsingTempl = !c.browse;
    });
    Select("Offer");
    window->lstEmails.UserDoubleClick(window->lstEmails.ListIndex());

    const std::string expected = c.expected;
    std::string done = "nothing";
    // Works out what happened from its traces: a new draft is an insert whose format tells the two
    // apart; HTML on the clipboard a copy with format; text a copy; Offer in front an edit.
    if (Drafts()->Items()->Count() > draftsBefore) {
      const auto draft = FrontItem();
      done = draft->BodyFormat() == outlook::olFormatHTML ? "insert with format" : "insert text";
    } else if (clipboard.HasFormat(html_clip::GetHTMLFormat())) {
      done = "copy with format";
    } else if (!clipboard.GetText().empty()) {
      done = "copy text";
    } else if (FrontItem() == offer) {
      done = "edit";
    }
    EXPECT_EQ(done, expected);
    // Only a run that did nothing keeps the window open.
    EXPECT_EQ(window->IsLoaded(), expected == "nothing");
    EXPECT_EQ(LoggedUses().size() - usesBefore,
              expected == "nothing" || expected == "edit" ? 0u : 1u);
    if (window->IsLoaded()) window->Unload();
    if (FrontItem()) outlook.App()->ActiveInspector()->Close(outlook::olDiscard);
  }
}

TEST_F(TemplateCommandsTest, EditByDoubleClickNeedsTheEditButtonEnabled) {
  settings::Save(settings::CopyDefaultFormat, "Edit template");
  Start([](frmEmail& email) { email.blnDisableInsert = true; });
  Select("Offer");
  // With Edit disabled the double click's "Edit template" is refused and no item opens.
  window->cmdEdit.SetEnabled(false);
  window->lstEmails.UserDoubleClick(window->lstEmails.ListIndex());
  EXPECT_TRUE(window->IsLoaded());
  EXPECT_EQ(FrontItem(), nullptr);
}

// --- The right-click menu

TEST_F(TemplateCommandsTest, ARightClickSelectsTheRowUnderThePointerAndOpensTheMenu) {
  std::vector<std::string> popups;
  // The driver notes each popup's name and picks no entry, so the menu only opens.
  driver.pick = [&](forms::Menu& popup) -> forms::Menu* {
    popups.push_back(popup.Name());
    return nullptr;
  };
  Start();
  ASSERT_EQ(Listed(), (Texts{"Offer", "Welcome"}));
  ASSERT_EQ(window->lstEmails.ListIndex(), 0);
  // Rows are 13 pixels of 15 twips: 300 twips down is the second row.
  window->lstEmails.UserMouseDown(forms::vbRightButton, 100, 300);
  // 300 twips is 20 pixels, and 20 / 13 rounds down to row 1, the second row.
  EXPECT_EQ(window->lstEmails.ListIndex(), 1);
  EXPECT_EQ(window->txtSubject.Text(), "Welcome");
  // Below the last row nothing changes; the menu opens all the same.
  window->lstEmails.UserMouseDown(forms::vbRightButton, 100, 1500);
  EXPECT_EQ(window->lstEmails.ListIndex(), 1);
  // The left button does neither.
  window->lstEmails.UserMouseDown(forms::vbLeftButton, 100, 10);
  EXPECT_EQ(window->lstEmails.ListIndex(), 1);
  // Both right presses opened the menu; the left press opened none.
  EXPECT_EQ(popups, (Texts{"mnuTemplateMaint", "mnuTemplateMaint"}));
}

TEST_F(TemplateCommandsTest, TheMenusInsertEntryInsertsTheRowItSelected) {
  // The driver picks the menu's insert-with-format entry; pressing at y 0 selects row 0, Offer,
  // which is inserted as HTML.
  driver.pick = [&](forms::Menu&) -> forms::Menu* { return &window->mcmdInsertWithFormat; };
  Start([](frmEmail& email) { email.blnNewMailUsingTempl = true; });
  window->lstEmails.UserMouseDown(forms::vbRightButton, 100, 0);
  EXPECT_FALSE(window->IsLoaded());
  EXPECT_TRUE(LastUseIs(offer));
  ASSERT_NE(FrontItem(), nullptr);
  EXPECT_EQ(FrontItem()->BodyFormat(), outlook::olFormatHTML);
}

// --- New and Edit

TEST_F(TemplateCommandsTest, NewOpensAnEmptyMailAndRemembersTheFolder) {
  Start();
  // New makes the listed folder the templates folder and stores its id and path, then opens an
  // empty mail.
  window->cmdNew.UserClick();
  EXPECT_FALSE(window->IsLoaded());
  const auto mail = FrontItem();
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(mail->Subject(), "");
  EXPECT_EQ(settings::Get(settings::LastFolderEntryid), privateFolder->EntryID());
  EXPECT_EQ(settings::Get(settings::LastFolderName), basOutlook::GetFolderPath(privateFolder));
  EXPECT_EQ(Quillset::Data().gTemplateFolder, privateFolder);
}

TEST_F(TemplateCommandsTest, EditOpensTheTemplateUnlessItIsAlreadyInFront) {
  Start();
  Select("Welcome");
  window->cmdEdit.UserClick();
  EXPECT_FALSE(window->IsLoaded());
  EXPECT_EQ(FrontItem(), welcome);

  // Welcome is now open in front from the first Edit, so this second Edit is refused with a box
  // and the window stays.
  Start();
  Select("Welcome");
  window->cmdEdit.UserClick();
  EXPECT_TRUE(window->IsLoaded());
  EXPECT_EQ(Boxes(), Texts{"[64] Scribbet: This item is already open or it is selected in "
                           "Outlook.\r\n\r\nIf you want to edit it close the Scribbet  screen or "
                           "else choose another template to edit."});
}

// --- Delete

TEST_F(TemplateCommandsTest, DeleteAsksAndRebuildsTheList) {
  const std::string question =
      "[36] Confirm Delete - Scribbet: Are you sure that you want to delete the selected "
      "template: Welcome?";
  Start();
  Select("Welcome");
  // No keeps the list and the template; the box shows the question with style 36.
  desktop->QueueAnswer("No");
  window->cmdDelete.UserClick();
  EXPECT_EQ(Listed(), (Texts{"Offer", "Welcome"}));
  EXPECT_EQ(Boxes(), Texts{question});

  desktop->QueueAnswer("Yes");
  // Yes removes Welcome from the folder and the list, resets the preview subject and the pointer,
  // and keeps the window open.
  window->cmdDelete.UserClick();
  EXPECT_EQ(Listed(), Texts{"Offer"});
  EXPECT_EQ(privateFolder->Items()->Count(), 1);
  EXPECT_EQ(window->txtSubject.Text(), "Select a template from the list to preview");
  EXPECT_EQ(window->MousePointer(), forms::vbDefault);
  EXPECT_TRUE(window->IsLoaded());
}

TEST_F(TemplateCommandsTest, ADeleteThatFailsSaysWhyByTheErrorNumber) {
  struct Case {
    vb::Long number;
    std::string box;
  };
  for (const Case& c : {
           // The first number gets the text about an open or selected item, 70 the general one;
           // both boxes show the number and the fault's description.
           Case{-2147352567,
                "[16] Could not delete e-mail - Scribbet: This e-mail could not be deleted because "
                "it is currently selected in Outlook or it is open.\r\n\r\nError Number : "
                "-2147352567\r\nDescription : In use."},
           Case{70,
                "[16] Could not delete  e-mail - Scribbet: An error occured while trying to delete "
                "this e-mail.\r\n\r\nError Number : 70\r\nDescription : In use."},
       }) {
    SCOPED_TRACE(c.number);
    transcript::Current().Clear();
    // Makes Welcome's Delete fail with that number and description.
    welcome->Faults().Inject("Delete", c.number, "In use.");
    Start();
    Select("Welcome");
    desktop->QueueAnswer("Yes");
    window->cmdDelete.UserClick();
    EXPECT_EQ(Boxes().back(), c.box);
    // Nothing was deleted, yet the preview and the pointer are reset as after a delete.
    EXPECT_EQ(privateFolder->Items()->Count(), 2);
    EXPECT_EQ(window->txtSubject.Text(), "Select a template from the list to preview");
    EXPECT_EQ(window->MousePointer(), forms::vbDefault);
    window->Unload();
  }
}

TEST_F(TemplateCommandsTest, AnOpenTemplateIsNotDeleted) {
  // With Welcome open in its own window Delete refuses before asking, so no answer is queued.
  welcome->Display();
  Start();
  Select("Welcome");
  window->cmdDelete.UserClick();
  EXPECT_EQ(Boxes(), Texts{"[64] Item Open - Scribbet: You can not delete this Scribbet Template "
                           "while it is open."});
  EXPECT_EQ(privateFolder->Items()->Count(), 2);
}

// --- Folder...

class PickFolderCommandTest : public TemplateCommandsTest {
 protected:
  // The picker's next show: the person opens the folders above this one, clicks it and OK;
  // nothing picked means Cancel.
  void WillPick(const FolderPtr& folder) {
    // Queues an action for the picker's next show; calls queue in order, so two calls answer two
    // shows.
    driver.Then([folder](forms::Form& form) {
      auto& picker = dynamic_cast<frmPickFolder&>(form);
      if (!folder) {
        picker.cmdCancel.UserClick();
        return;
      }
      std::vector<FolderPtr> above;
      // Collects the ancestors root first by inserting each at the front.
      for (FolderPtr each = folder->ParentFolder(); each; each = each->ParentFolder()) {
        above.insert(above.begin(), each);
      }
      forms::TreeView& tree = picker.tvxOutlookFolders;
      for (const FolderPtr& each : above) {
        const auto node = tree.Nodes().Item(each->EntryID());
        // Expands only nodes still collapsed, walking down to the folder so its node is reachable.
        if (!node->Expanded()) tree.UserExpand(node);
      }
      tree.UserClick(tree.Nodes().Item(folder->EntryID()));
      picker.cmdOK.UserClick();
    });
  }
};

TEST_F(PickFolderCommandTest, AFolderWithoutPermissionAsksAgainUntilAGoodOneIsPicked) {
  const auto locked = outlook.AddFolder(mailbox->RootFolder(), "Locked");
  // Counting Locked's items fails with a permission fault, so the first pick is refused and the
  // picker shows again.
  locked->Faults().Inject("Items.Count", -2147024891, "You do not have permission.");
  const auto replies = outlook.AddFolder(mailbox->RootFolder(), "Replies");
  outlook.AddMail(replies, "Thanks for your order");
  Start();
  WillPick(locked);
  WillPick(replies);
  window->lblChangeFolder.UserClick();  // the folder panel opens below the list
  window->cmdPickfolder.UserClick();

  // Both queued picks were used: the picker showed twice.
  EXPECT_EQ(driver.PendingActions(), 0u);
  EXPECT_EQ(Boxes(), Texts{"[16] No Permission - Scribbet: You do not have permission to access "
                           "this folder. Please select another folder.\r\n\r\nDescription: (You "
                           "do not have permission.)"});
  EXPECT_EQ(window->txtFolder.Text(), "Replies");
  EXPECT_EQ(Listed(), Texts{"Thanks for your order"});
  EXPECT_EQ(window->MousePointer(), forms::vbDefault);
  // The pick becomes the templates folder only with the next command.
  EXPECT_NE(Quillset::Data().gTemplateFolder, replies);
  // New is the next command; it makes the pick the templates folder and stores its id.
  window->cmdNew.UserClick();
  EXPECT_EQ(Quillset::Data().gTemplateFolder, replies);
  EXPECT_EQ(settings::Get(settings::LastFolderEntryid), replies->EntryID());
}

TEST_F(PickFolderCommandTest, ACancelledPickKeepsTheFolderAndTheList) {
  Start([](frmEmail& email) { email.blnNewMailUsingTempl = true; });
  // A null folder makes the picker cancel.
  WillPick(nullptr);
  window->lblChangeFolder.UserClick();  // the folder panel opens below the list
  window->cmdPickfolder.UserClick();
  EXPECT_EQ(driver.PendingActions(), 0u);
  EXPECT_EQ(Boxes(), Texts{});
  EXPECT_EQ(Listed(), (Texts{"Offer", "Welcome"}));

  // Insert still finds its folder.
  Select("Welcome");
  window->cmdInsert.UserClick();
  EXPECT_FALSE(window->IsLoaded());
  EXPECT_TRUE(LastUseIs(welcome));
  EXPECT_EQ(Quillset::Data().gTemplateFolder, privateFolder);
}

}  // namespace

// --- Categorize

namespace {

class CategorizeCommandTest : public TemplateCommandsTest {
 protected:
  // The save window's next show, in categorize mode: the person's act in it.
  void InSaveWindow(std::function<void(frmSaveTemplate&)> act) {
    // Checks the mode on each show before running the act, so a save window opened in another mode
    // fails the test.
    driver.Then([act = std::move(act)](forms::Form& form) {
      auto& saveWindow = dynamic_cast<frmSaveTemplate&>(form);
      EXPECT_EQ(saveWindow.intMode, frmSaveTemplate::kCategorizeMode);
      act(saveWindow);
    });
  }
  // Right-clicks the second row and chooses Categorize from the menu.
  void CategorizeSecondRow() {
    driver.pick = [this](forms::Menu&) -> forms::Menu* { return &window->cmdCategorize; };
    // 300 twips down is the second row, Welcome, as in the right-click test.
    window->lstEmails.UserMouseDown(forms::vbRightButton, 100, 300);
  }
  Texts Categories() const {
    Texts listed;
    // Reads each entry of the window's category box in order.
    for (int row = 0; row < window->cmbCategories.ListCount(); ++row) {
      listed.push_back(window->cmbCategories.List(row));
    }
    return listed;
  }
};

TEST_F(CategorizeCommandTest, NewCategoriesReachTheTemplateTheCategoryListAndTheSameRow) {
  Start();
  InSaveWindow([](frmSaveTemplate& saveWindow) {
    EXPECT_EQ(saveWindow.txtSubject.Text(), "Welcome");
    // One text holding two categories split by a comma, one with quotes: the template keeps the
    // text as typed and the category list gains both entries separately.
    saveWindow.cmbCategories.SetText("Onboarding, \"New\" clients");
    saveWindow.cmdSave.UserClick();
  });
  CategorizeSecondRow();

  EXPECT_EQ(driver.PendingActions(), 0u);
  EXPECT_FALSE(SaveTemplateWindow()->IsLoaded());
  EXPECT_EQ(welcome->Categories(), "Onboarding, \"New\" clients");
  EXPECT_THAT(Categories(), ::testing::IsSupersetOf({"Onboarding", "\"New\" clients"}));
  // The list is rebuilt, yet the same row stays selected and previewed.
  EXPECT_EQ(Listed(), (Texts{"Offer", "Welcome"}));
  EXPECT_EQ(window->lstEmails.ListIndex(), 1);
  EXPECT_EQ(window->txtSubject.Text(), "Welcome");
  EXPECT_TRUE(window->IsLoaded());
  EXPECT_EQ(Boxes(), Texts{});
}

TEST_F(CategorizeCommandTest, TheSaveWindowsCloseBoxCountsAsCancel) {
  Start();
  const Texts before = Categories();
  // Closing by the close box acts as Cancel: the categories and the selected row stay.
  InSaveWindow([](frmSaveTemplate& saveWindow) { saveWindow.UserClose(); });
  CategorizeSecondRow();
  EXPECT_FALSE(SaveTemplateWindow()->IsLoaded());
  EXPECT_EQ(Boxes(), Texts{});
  EXPECT_EQ(Categories(), before);
  EXPECT_EQ(window->lstEmails.ListIndex(), 1);
}

TEST_F(CategorizeCommandTest, ACancelledCategorizeChangesNothingAndKeepsTheRow) {
  Start();
  const Texts before = Categories();
  InSaveWindow([](frmSaveTemplate& saveWindow) {
    // Text typed and then cancelled never reaches the template.
    saveWindow.cmbCategories.SetText("Never saved");
    saveWindow.cmdCancel.UserClick();
  });
  CategorizeSecondRow();

  EXPECT_FALSE(SaveTemplateWindow()->IsLoaded());
  EXPECT_EQ(welcome->Categories(), "");
  EXPECT_EQ(Categories(), before);
  EXPECT_EQ(window->lstEmails.ListIndex(), 1);
}

}  // namespace
