// The events Outlook's windows and application raise for an add-in, and the windows' own bars.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/office/command_bars.h"
#include "platform/office/memory/command_bars.h"
#include "platform/outlook/application.h"
#include "platform/outlook/explorer.h"
#include "platform/outlook/item.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/explorer.h"
#include "platform/outlook/memory/item_window.h"

namespace {

namespace memory = outlook::memory;

// Fixture shared by every test: an in-memory Outlook built with a version string, its Exchange
// mailbox, that mailbox's Inbox and the Application the tests query. Fields initialize in
// declaration order, so mailbox needs outlook built first and inbox needs mailbox; reordering them
// would read an unbuilt member.
class WindowEventsTest : public ::testing::Test {
 protected:
  // The version string fixes MajorVersion for tests that never set one; its major part, 12, is at
  // the threshold the last test checks for the item context menu event.
  memory::Builder outlook{"12.0.0.6504"};
  std::shared_ptr<memory::Store> mailbox = outlook.ExchangeMailbox();
  std::shared_ptr<memory::Folder> inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
  // The last test calls SetVersion through outlook.App() but connects its handler through app, so
  // it relies on both naming the same Application.
  std::shared_ptr<outlook::Application> app = outlook.App();
};

// Outlook starts with no explorer. Each OpenExplorer adds one and makes it the active one, so the
// second opened is active until Display on the first makes that one active again.
TEST_F(WindowEventsTest, OutlookMayRunWithoutAnExplorerAndOpenSeveral) {
  EXPECT_EQ(app->ActiveExplorer(), nullptr);
  EXPECT_EQ(app->Explorers()->Count(), 0);
  const auto first = outlook.OpenExplorer(inbox);
  const auto second = outlook.OpenExplorer(inbox);
  EXPECT_EQ(app->Explorers()->Count(), 2);
  EXPECT_EQ(app->ActiveExplorer(), second);
  // Each window has its own bars.
  EXPECT_NE(first->CommandBars(), second->CommandBars());
  // The menu entry is looked up by its caption with the accelerator ampersand, "&Tools".
  EXPECT_EQ(first->CommandBars()->Item("Menu Bar")->Controls()->Item("&Tools")->Type(),
            office::msoControlPopup);
  first->Display();
  EXPECT_EQ(app->ActiveExplorer(), first);
}

// Close raises CloseEvent before the explorer leaves Explorers, so the handler reads 2, not 1.
// After that the remaining explorer becomes active, and closing the last one leaves ActiveExplorer
// null.
TEST_F(WindowEventsTest, ExplorerCloseFiresWhileItStillCounts) {
  const auto first = outlook.OpenExplorer(inbox);
  const auto second = outlook.OpenExplorer(inbox);
  std::vector<vb::Long> countsSeen;
  com::Connection onClose =
      first->CloseEvent().Connect([&] { countsSeen.push_back(app->Explorers()->Count()); });
  first->Close();
  EXPECT_EQ(countsSeen, (std::vector<vb::Long>{2}));
  EXPECT_EQ(app->Explorers()->Count(), 1);
  EXPECT_EQ(app->ActiveExplorer(), second);
  second->Close();
  EXPECT_EQ(app->ActiveExplorer(), nullptr);
  EXPECT_EQ(countsSeen.size(), 1u);  // only the window it was connected to
}

// Controls added with the temporary flag set are removed when their window closes, and the others
// stay. With N own entries, two adds give N+2 and the close leaves N+1, with the kept button at
// 1-based index N+1. The removed control reports Attached() as false.
TEST_F(WindowEventsTest, TemporaryControlsVanishWithTheirWindow) {
  const auto explorer = outlook.OpenExplorer(inbox);
  const auto standard = explorer->CommandBars()->Item("Standard")->Controls();
  const vb::Long ownEntries = standard->Count();
  // The last argument is the temporary flag; the other optional arguments are left empty.
  const auto temporary = standard->Add(office::msoControlPopup, {}, {}, {}, true);
  const auto kept = standard->Add(office::msoControlButton, {}, {}, {}, false);
  explorer->Close();
  EXPECT_EQ(standard->Count(), ownEntries + 1);
  EXPECT_EQ(standard->Item(ownEntries + 1), kept);
  // A reference dynamic_cast throws std::bad_cast if the control is not the in-memory kind, which
  // fails the test instead of dereferencing null.
  EXPECT_FALSE(dynamic_cast<office::memory::ControlFields&>(*temporary).Attached());
}

// BeforeFolderSwitch hands the handler the requested folder and a cancel flag by reference, and a
// true flag keeps the current folder. The first switch, cancelled, leaves the Inbox; the second,
// not cancelled, moves to Sent Items.
TEST_F(WindowEventsTest, BeforeFolderSwitchMayKeepTheFolder) {
  const auto explorer = outlook.OpenExplorer(inbox);
  const auto sent = mailbox->DefaultFolder(outlook::olFolderSentMail);
  // The handler reads cancel each time it fires, so flipping it at the later step changes the
  // second switch's outcome without reconnecting.
  bool cancel = true;
  std::shared_ptr<outlook::Folder> asked;
  com::Connection onSwitch = explorer->BeforeFolderSwitch().Connect(
      [&](std::shared_ptr<outlook::Folder> folder, bool& cancelSwitch) {
        asked = folder;
        cancelSwitch = cancel;
      });
  explorer->SetCurrentFolder(sent);
  EXPECT_EQ(asked, sent);
  EXPECT_EQ(explorer->CurrentFolder(), inbox);
  cancel = false;
  explorer->SetCurrentFolder(sent);
  EXPECT_EQ(explorer->CurrentFolder(), sent);
}

// Display and Activate each raise ActivateEvent, giving two "activate" entries. Close raises
// CloseEvent while the inspector is still counted in Inspectors, giving "1 open".
TEST_F(WindowEventsTest, InspectorCloseAndActivateEvents) {
  const auto mail = outlook.AddMail(inbox, "Quote");
  const auto window = mail->GetInspector();
  std::vector<std::string> seen;
  com::Connection onActivate = window->ActivateEvent().Connect([&] { seen.push_back("activate"); });
  com::Connection onClose = window->CloseEvent().Connect([&] {
    seen.push_back("close with " + std::to_string(app->Inspectors()->Count()) + " open");
  });
  window->Display();
  window->Activate();
  // The last argument makes the bar temporary, so it goes away with the window.
  const auto bar = window->CommandBars()->Add("Scribbet Quenlo", office::msoBarTop, {}, true);
  // "Help" finds a control whose caption is "&Help", so the lookup also takes the name without its
  // ampersand.
  EXPECT_EQ(window->CommandBars()->Item("Menu Bar")->Controls()->Item("Help")->Caption(), "&Help");
  // olDiscard closes the window without saving the item.
  window->Close(outlook::olDiscard);
  EXPECT_EQ(seen, (std::vector<std::string>{"activate", "activate", "close with 1 open"}));
  EXPECT_EQ(window->CommandBars()->Count(), 2);  // the temporary bar went with the window
}

// From Outlook 2007 on, a right-click on selected items hands the fresh menu to the add-ins.
TEST_F(WindowEventsTest, TheItemContextMenuEventComesFromVersionTwelve) {
  // The same one-item selection is shown once for each major version: 9, 11, 12 and 14. At 9 and
  // 11 the event is not raised and the menu keeps its own first entry, "&Open". At 12 and 14 the
  // handler inserts "Respond" before position 1, so it becomes Item(1).
  const auto mail = outlook.AddMail(inbox, "Quote");
  const auto explorer = outlook.OpenExplorer(inbox);
  explorer->Select({mail});
  for (const char* version : {"9.0.0.2416", "11.0.0.8312", "12.0.0.6504", "14.0.0.4760"}) {
    outlook.App()->SetVersion(version);
    std::shared_ptr<office::CommandBar> handed;
    // handed and selected are fresh on each pass, so a value left by a raised pass cannot make a
    // lower version look raised.
    vb::Long selected = 0;
    com::Connection onMenu = app->ItemContextMenuDisplay().Connect(
        [&](std::shared_ptr<office::CommandBar> menu, std::shared_ptr<outlook::Selection> items) {
          handed = menu;
          selected = items->Count();
          // The fourth argument, 1, places the new popup before the current first entry.
          menu->Controls()->Add(office::msoControlPopup, {}, {}, 1)->SetCaption("Respond");
        });
    const auto menu = outlook.App()->OpenItemContextMenu(explorer->Selection());
    // raised comes from the application's parsed MajorVersion, so the expectation follows whatever
    // SetVersion made of the string.
    const bool raised = outlook.App()->MajorVersion() >= 12;
    EXPECT_EQ(handed != nullptr, raised) << version;
    EXPECT_EQ(menu->Controls()->Item(1)->Caption(), raised ? "Respond" : "&Open") << version;
    if (raised) {
      EXPECT_EQ(handed, menu);
      EXPECT_EQ(selected, 1);
    }
  }
}

}  // namespace
