// The hook object on a stand-in Outlook: which item windows get a wrapper, the keys the
// wrappers take, letting go of Outlook when the last window closes (in any order) and hooking
// again when a window opens after that, and the "Respond" popup of the item context menu.
#include "addin/OutAddIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "addin/basExplCol.h"
#include "addin/basOutlInsp.h"
#include "addin_fixture.h"
#include "deliverables/configurations.h"
#include "platform/office/command_bars.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/redemption/prog_ids.h"
#include "test_build_configuration.h"

namespace {

using ExplorerPtr = std::shared_ptr<outlook::memory::Explorer>;
using ItemPtr = std::shared_ptr<outlook::memory::Item>;

class OutAddInTest : public addin_test::AddinTest {
 protected:
  // The second argument comes back later in the context buttons' OnAction text.
  void Hook() { hooks.HookOutlook(outlook.App(), "Scribbet.Connect"); }

  std::shared_ptr<outlook::memory::Folder> Inbox() const {
    return mailbox->DefaultFolder(outlook::olFolderInbox);
  }
  ExplorerPtr OpenExplorer() { return outlook.OpenExplorer(Inbox()); }
  ItemPtr AddItem(outlook::OlObjectClass kind) {
    return outlook.AddItem(Inbox(), kind, "Subject", "Body");
  }
  // Displays the item in its window and returns the window.
  std::shared_ptr<outlook::Inspector> OpenItem(const ItemPtr& item) {
    item->Display();
    return item->GetInspector();
  }
  static void CloseItem(const std::shared_ptr<outlook::Inspector>& inspector) {
    inspector->Close(outlook::olDiscard);
  }

  // Wrapper counts of the two global collections; the tests compare them with the number of open
  // windows.
  static vb::Long Explorers() { return basExplCol::Data().gExplorerWrappers.Count(); }
  static vb::Long Inspectors() { return basOutlInsp::Data().gInspectorWrappers.Count(); }
  // Listeners on the new-window events: one stays while resting, and none after UnhookOutlook.
  std::size_t NewExplorerListeners() const {
    return outlook.App()->Explorers()->NewExplorer().ConnectionCount();
  }
  std::size_t NewInspectorListeners() const {
    return outlook.App()->Inspectors()->NewInspector().ConnectionCount();
  }

  OutAddIn hooks;
};

// wrapped means a wrapper is added for the window; watched means objInsp becomes this window.
struct InspectorCase {
  outlook::OlObjectClass kind;
  bool wrapped;
  bool watched;  // becomes objInsp
};

TEST_F(OutAddInTest, ItemWindowsAreWrappedByTheirItemsKind) {
  // Notes are neither wrapped nor watched; contacts are watched but not wrapped.
  const InspectorCase cases[] = {
      {outlook::olMail, true, true},        {outlook::olPost, true, true},
      {outlook::olAppointment, true, true}, {outlook::olTask, true, true},
      {outlook::olNote, false, false},      {outlook::olContact, false, true},
  };
  OpenExplorer();
  Hook();
  for (const InspectorCase& each : cases) {
    SCOPED_TRACE(each.kind);
    // Kept so an unwatched kind can be shown to leave objInsp as it was.
    const auto before = hooks.objInsp();
    const vb::Long wrappersBefore = Inspectors();
    const auto inspector = OpenItem(AddItem(each.kind));
    EXPECT_EQ(Inspectors(), wrappersBefore + (each.wrapped ? 1 : 0));
    EXPECT_EQ(hooks.objInsp(), each.watched ? inspector : before);
    if (each.wrapped) {
      // The newest wrapper sits at index Count of the 1-based collection.
      const auto& wrapper = basOutlInsp::Data().gInspectorWrappers.Item(Inspectors());
      EXPECT_EQ(wrapper->Inspector(), inspector);
      const ItemPtr item = std::dynamic_pointer_cast<outlook::memory::Item>(inspector->CurrentItem());
      // For each wrapped kind, exactly one typed item accessor is set, the one matching the item.
      EXPECT_EQ(wrapper->MailItem() != nullptr, each.kind == outlook::olMail);
      EXPECT_EQ(wrapper->PostItem() != nullptr, each.kind == outlook::olPost);
      EXPECT_EQ(wrapper->AppointmentItem() != nullptr, each.kind == outlook::olAppointment);
      EXPECT_EQ(wrapper->TaskItem() != nullptr, each.kind == outlook::olTask);
    }
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(OutAddInTest, ItemWindowsOneAfterTheOtherTakeKeysZeroOneTwoThenThree) {
  OpenExplorer();
  Hook();
  // Each window closes before the next one opens, so the count goes back to 0 while the key keeps
  // rising.
  for (int expected = 0; expected < 3; ++expected) {
    const auto inspector = OpenItem(AddItem(outlook::olMail));
    ASSERT_EQ(Inspectors(), 1);
    EXPECT_EQ(basOutlInsp::Data().gInspectorWrappers.Item(1)->Key(), expected);
    EXPECT_TRUE(basOutlInsp::Data().gInspectorWrappers.Exists(std::to_string(expected)));
    CloseItem(inspector);
    EXPECT_EQ(Inspectors(), 0);
  }
  // After three windows the counter stands at 3, which the next window would take as its key.
  EXPECT_EQ(basOutlInsp::Data().gInspectorKey.Counter(), 3);
  // Closing item windows leaves the hooks in place while the explorer stays open.
  EXPECT_TRUE(hooks.Hooked());
}

TEST_F(OutAddInTest, TheCurrentMailIsKeptAndAMissingRedemptionShowsAfterTheWrapper) {
  OpenExplorer();
  Hook();
  const ItemPtr mail = AddItem(outlook::olMail);
  OpenItem(mail);
  // The mail shown in the last item window is kept as the current mail.
  EXPECT_EQ(hooks.objCurMailItem(), mail);

  // Makes creation of the Redemption safe mail object fail with error 429 for the next window.
  redemption->InjectCreationFault(redemption::kSafeMailItem, 429, "Cannot create object");
  OpenItem(AddItem(outlook::olTask));
  // The task window is still wrapped despite the failure, and the error message is recorded.
  EXPECT_EQ(Inspectors(), 2);
  EXPECT_EQ(
      Recorded("msgbox"),
      std::vector<std::string>{
          "[0] Scribbet: Error Number: 429Error Description(redemption): Cannot create object"});
}

// Whatever order the last windows close in, the hooks go with the last one, and not before.
TEST_F(OutAddInTest, TheHooksGoWithTheLastWindowWhateverTheOrder) {
  struct Order {
    const char* name;
    // Each order ends with all three windows closed.
    std::vector<int> closing;  // 0, 1: explorers; 2: the item window
  };
  const Order orders[] = {
      {"start-up explorer, other explorer, item", {0, 1, 2}},
      {"other explorer, item, start-up explorer", {1, 2, 0}},
      {"item, start-up explorer, other explorer", {2, 0, 1}},
      {"start-up explorer, item, other explorer", {0, 2, 1}},
  };
  for (const Order& order : orders) {
    SCOPED_TRACE(order.name);
    // Each order starts from freshly opened windows and a fresh hook.
    const ExplorerPtr startUp = OpenExplorer();
    Hook();
    const ExplorerPtr other = OpenExplorer();
    const auto item = OpenItem(AddItem(outlook::olMail));
    for (std::size_t i = 0; i < order.closing.size(); ++i) {
      // Checked before every close, so the hooks must hold until the very last window goes.
      EXPECT_TRUE(hooks.Hooked());
      switch (order.closing[i]) {
        case 0:
          startUp->Close();
          break;
        case 1:
          other->Close();
          break;
        default:
          CloseItem(item);
          break;
      }
    }
    EXPECT_FALSE(hooks.Hooked());
    EXPECT_TRUE(hooks.Resting());
    // The Outlook application reference is released.
    EXPECT_EQ(shell::Data().gOutlookApp, nullptr);
    EXPECT_EQ(Explorers(), 0);
    EXPECT_EQ(Inspectors(), 0);
    EXPECT_EQ(hooks.objExpl(), nullptr);
    // Unhooking from rest leaves the resting state and removes both new-window listeners.
    hooks.UnhookOutlook();
    EXPECT_FALSE(hooks.Resting());
    EXPECT_EQ(NewExplorerListeners(), 0u);
    EXPECT_EQ(NewInspectorListeners(), 0u);
  }
}

// The last window's wrapper still gets the window's Close after the hooks went.
TEST_F(OutAddInTest, TheLastWindowsWrapperStillHandlesItsClose) {
  const ExplorerPtr startUp = OpenExplorer();
  Hook();
  const auto inspector = OpenItem(AddItem(outlook::olMail));
  // A weak_ptr, so the check below shows whether anything still holds the wrapper.
  std::weak_ptr<clsInspWrap> wrapper = basOutlInsp::Data().gInspectorWrappers.Item("0");
  startUp->Close();
  // The item window is still open, so closing the explorer leaves the hooks in place.
  ASSERT_TRUE(hooks.Hooked());

  CloseItem(inspector);

  ASSERT_TRUE(hooks.Resting());
  // The wrapper is still alive after the hooks went.
  ASSERT_FALSE(wrapper.expired());
  // The wrapper dropped its window and its Close listener.
  EXPECT_EQ(wrapper.lock()->Inspector(), nullptr);
  EXPECT_EQ(inspector->CloseEvent().ConnectionCount(), 0u);
}

TEST_F(OutAddInTest, AWindowOpeningAfterTheLastClosedHooksAgainAndKeysGoOn) {
  const ExplorerPtr startUp = OpenExplorer();
  Hook();
  // Registers the start-up explorer under key 0.
  basExplCol::AddExpl(startUp);
  CloseItem(OpenItem(AddItem(outlook::olMail)));
  startUp->Close();
  ASSERT_TRUE(hooks.Resting());
  // Resting keeps one listener on each new-window event, so a new window can wake the add-in.
  EXPECT_EQ(NewExplorerListeners(), 1u);
  EXPECT_EQ(NewInspectorListeners(), 1u);

  OpenExplorer();
  EXPECT_TRUE(hooks.Hooked());
  EXPECT_FALSE(hooks.Resting());
  EXPECT_EQ(shell::Data().gOutlookApp, outlook.App());
  ASSERT_EQ(Explorers(), 1);
  // The explorer key goes on from 1 instead of starting over at 0.
  EXPECT_TRUE(basExplCol::Data().gExplorerWrappers.Exists("1"));
  EXPECT_EQ(NewExplorerListeners(), 1u);
  EXPECT_EQ(NewInspectorListeners(), 1u);

  OpenItem(AddItem(outlook::olMail));
  // The item window key goes on to 1 as well, since the closed mail took 0.
  EXPECT_TRUE(basOutlInsp::Data().gInspectorWrappers.Exists("1"));
}

TEST_F(OutAddInTest, AnItemWindowOpeningWhileRestingHooksAgainAndIsWrapped) {
  const ExplorerPtr startUp = OpenExplorer();
  Hook();
  startUp->Close();
  ASSERT_TRUE(hooks.Resting());

  // A post item window alone is enough to wake the add-in.
  const auto inspector = OpenItem(AddItem(outlook::olPost));
  EXPECT_TRUE(hooks.Hooked());
  EXPECT_EQ(Inspectors(), 1);
  EXPECT_EQ(hooks.objInsp(), inspector);
  CloseItem(inspector);
  // Closing the only window puts the add-in back to rest.
  EXPECT_TRUE(hooks.Resting());
}

// A hook that fails half-way while waking (Outlook refusing the namespace once) must not leave
// the add-in half hooked: it rests again, and the next window hooks it properly.
TEST_F(OutAddInTest, AWakeUpThatFailsHalfWayRestsAgainUntilTheNextWindow) {
  const ExplorerPtr startUp = OpenExplorer();
  Hook();
  startUp->Close();
  ASSERT_TRUE(hooks.Resting());

  // Only the next GetNamespace call fails, with error 287.
  outlook.App()->Faults().InjectOnce("GetNamespace", 287);
  const auto first = OpenItem(AddItem(outlook::olMail));
  // The failed wake-up leaves the add-in resting, with no wrapper for the window.
  EXPECT_TRUE(hooks.Resting());
  EXPECT_FALSE(hooks.Hooked());
  EXPECT_EQ(Inspectors(), 0);
  // The window that failed to hook closes while the add-in is resting.
  CloseItem(first);

  // The fault is gone, so this window hooks and is wrapped.
  const auto second = OpenItem(AddItem(outlook::olMail));
  EXPECT_TRUE(hooks.Hooked());
  EXPECT_EQ(Inspectors(), 1);
  CloseItem(second);
  EXPECT_TRUE(hooks.Resting());
}

// Fifty windows opened and closed in a random (seeded) order leave nothing behind.
TEST_F(OutAddInTest, FiftyWindowsInRandomOrderLeaveTheCollectionsEmpty) {
  // A fixed seed makes the open and close order the same on every run.
  std::mt19937 random(20261213);
  const ExplorerPtr startUp = OpenExplorer();
  Hook();
  basExplCol::AddExpl(startUp);

  struct Window {
    ExplorerPtr explorer;
    std::shared_ptr<outlook::Inspector> inspector;
  };
  // The start-up explorer counts as the first of the fifty.
  std::vector<Window> open{{startUp, nullptr}};
  const outlook::OlObjectClass kinds[] = {outlook::olMail, outlook::olPost, outlook::olAppointment,
                                          outlook::olTask, outlook::olNote, outlook::olContact};
  int opened = 1;
  // The loop runs until fifty windows have opened and every one of them has closed.
  while (opened < 50 || !open.empty()) {
    // While under fifty, opening comes about two times in three, and is forced whenever nothing is
    // open.
    const bool openOne = opened < 50 && (open.empty() || random() % 3 != 0);
    if (openOne) {
      if (random() % 2 == 0) {
        open.push_back({OpenExplorer(), nullptr});
      } else {
        // Any of the six kinds, including notes and contacts, which get no wrapper.
        open.push_back({nullptr, OpenItem(AddItem(kinds[random() % 6]))});
      }
      ++opened;
    } else {
      const std::size_t index = random() % open.size();
      const Window window = open[index];
      open.erase(open.begin() + static_cast<std::ptrdiff_t>(index));
      if (window.explorer) {
        window.explorer->Close();
      } else {
        CloseItem(window.inspector);
      }
    }
    // Unwrapped notes and contacts are why wrappers can be fewer than open windows but never more.
    EXPECT_EQ(Explorers() + Inspectors() <= static_cast<vb::Long>(open.size()), true);
  }
  EXPECT_EQ(Explorers(), 0);
  EXPECT_EQ(Inspectors(), 0);
  EXPECT_TRUE(hooks.Resting());
  // After all windows close, one listener stays on each new-window event.
  EXPECT_EQ(NewExplorerListeners(), 1u);
  EXPECT_EQ(NewInspectorListeners(), 1u);
}

class ContextMenuTest : public OutAddInTest {
 protected:
  ContextMenuTest() {
    explorer = OpenExplorer();
    Hook();
  }
  std::shared_ptr<office::CommandBar> RightClick(
      const std::vector<std::shared_ptr<outlook::Item>>& items) {
    // Opening the menu raises its display event with the given selection.
    return outlook.App()->OpenItemContextMenu(
        std::make_shared<outlook::memory::SelectionList>(items));
  }
  static std::shared_ptr<office::CommandBarControl> Control(
      const std::shared_ptr<office::CommandBar>& bar, vb::Long index) {
    return bar->Controls()->Item(index);
  }
  ExplorerPtr explorer;
};

TEST_F(ContextMenuTest, AMailGetsTheRespondPopupAtTheTopThenASeparator) {
  const ItemPtr mail = AddItem(outlook::olMail);
  const auto menu = RightClick({mail});
  const auto popup = office::AsPopup(Control(menu, 1));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Caption(), "Respond using Scribbet");
  // The control after the popup begins a group, which puts a separator under it.
  EXPECT_TRUE(Control(menu, 2)->BeginGroup());

  struct Expected {
    const char* caption;
    vb::Long faceId;
  };
  const Expected expected[] = {{"Reply using Template", 354},
                               {"Reply To All using Template", 355},
                               {"Forward using Template", 356}};
  ASSERT_EQ(popup->Controls()->Count(), 3);
  for (vb::Long i = 1; i <= 3; ++i) {
    const auto button = office::AsButton(popup->Controls()->Item(i));
    EXPECT_EQ(button->Caption(), expected[i - 1].caption);
    EXPECT_EQ(button->FaceId(), expected[i - 1].faceId);
    // Each button carries the right-clicked mail's EntryID as its parameter.
    EXPECT_EQ(button->Parameter(), mail->EntryID());
    EXPECT_EQ(button->OnAction(), "<!Scribbet.Connect>");
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(ContextMenuTest, OnlyAMailOrAPostFirstGetsThePopup) {
  const struct {
    outlook::OlObjectClass first;
    bool popup;
  } cases[] = {{outlook::olMail, true},
               {outlook::olPost, true},
               {outlook::olAppointment, false},
               {outlook::olTask, false},
               {outlook::olContact, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.first);
    // Only the first item decides; the mail second in the selection does not bring the popup.
    const auto menu = RightClick({AddItem(each.first), AddItem(outlook::olMail)});
    EXPECT_EQ(Control(menu, 1)->Caption() == "Respond using Scribbet", each.popup);
  }
  // An empty selection gets no popup either.
  const auto empty = RightClick({});
  EXPECT_NE(Control(empty, 1)->Caption(), "Respond using Scribbet");
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(ContextMenuTest, AMenuStartingWithAPopupGetsThePopupToo) {
  const auto selection = std::make_shared<outlook::memory::SelectionList>(
      std::vector<std::shared_ptr<outlook::Item>>{AddItem(outlook::olMail)});
  // The menu is opened on an empty selection, so no popup is added yet.
  const auto menu =
      outlook.App()->OpenItemContextMenu(std::make_shared<outlook::memory::SelectionList>(
          std::vector<std::shared_ptr<outlook::Item>>{}));
  const auto ownPopup =
      menu->Controls()->Add(office::msoControlPopup, std::nullopt, std::nullopt, 1);
  ownPopup->SetCaption("Categorize");

  // Raising the display event again, now with a mail selected, adds the popup.
  outlook.App()->ItemContextMenuDisplay().Raise(menu, selection);

  EXPECT_EQ(Control(menu, 1)->Caption(), "Respond using Scribbet");
  // The own popup moves to position 2 and becomes the start of a group.
  EXPECT_EQ(Control(menu, 2), ownPopup);
  EXPECT_TRUE(ownPopup->BeginGroup());
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(ContextMenuTest, AButtonsClickAsksForTheActiveWindowsSelection) {
  const auto menu = RightClick({AddItem(outlook::olMail)});
  const auto reply = office::AsButton(office::AsPopup(Control(menu, 1))->Controls()->Item(1));
  // The reply works on the main window's selection, where nothing is selected.
  bool cancel = false;
  // cancel is passed by reference to the click handlers.
  reply->Click().Raise(reply, cancel);
  ASSERT_EQ(Recorded("msgbox").size(), 1u);
  // The reply uses the active main window's selection, not the menu's, and nothing is selected
  // there.
  EXPECT_NE(Recorded("msgbox")[0].find("You have not selected any email."), std::string::npos);
}

TEST_F(OutAddInTest, TheBuildBeforeOutlook2007AddsNothingToTheContextMenu) {
  ScopedBuildConfiguration older(build::kScribbet);
  OpenExplorer();
  Hook();
  // The older build adds no listener to the context-menu display event.
  EXPECT_EQ(outlook.App()->ItemContextMenuDisplay().ConnectionCount(), 0u);
  const auto menu =
      outlook.App()->OpenItemContextMenu(std::make_shared<outlook::memory::SelectionList>(
          std::vector<std::shared_ptr<outlook::Item>>{AddItem(outlook::olMail)}));
  // No control of the menu carries the respond caption.
  for (vb::Long i = 1; i <= menu->Controls()->Count(); ++i) {
    EXPECT_NE(menu->Controls()->Item(i)->Caption(), "Respond using Scribbet");
  }
}

}  // namespace
