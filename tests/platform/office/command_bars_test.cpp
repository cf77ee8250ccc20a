/*
 * Exercises the in-memory command bar model through the office interfaces. A fixture builds an
 * explorer's bar list on a shared click registry, and each test reaches controls through a bar's
 * Controls collection, either by one-based index or by caption. Caption lookup ignores single
 * ampersands and letter case, and every failure is checked as a Visual Basic error number read
 * back through ErrorNumberOf. A control keeps its index only while it is attached to a bar; Delete
 * and DiscardTemporary detach it. Buttons built on the same SharedClicks that carry the same tag
 * share their Click handlers, so the order of Press and Delete calls decides who hears a click.
 */
#include "platform/office/command_bars.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "error_number.h"
#include "platform/office/memory/command_bars.h"
#include "platform/office/memory/outlook_bars.h"
#include "platform/vb/error.h"

namespace {

using test_support::ErrorNumberOf;
namespace memory = office::memory;

// Counts up from index 1 because Item is one-based. Index 0 raises an error, so a zero-based loop
// would throw on its first step.
std::vector<std::string> Captions(office::CommandBarControls& controls) {
  std::vector<std::string> captions;
  for (vb::Long i = 1; i <= controls.Count(); ++i) captions.push_back(controls.Item(i)->Caption());
  return captions;
}

// Adds the button at the end of the given controls. The empty default tag keeps it out of any
// shared-click group, as the untagged buttons in AClickReachesEveryButtonOfTheSameTag show.
std::shared_ptr<office::CommandBarButton> AddButton(office::CommandBarControls& controls,
                                                    const std::string& caption,
                                                    const std::string& tag = {}) {
  auto button = office::AsButton(controls.Add(office::msoControlButton));
  button->SetCaption(caption);
  button->SetTag(tag);
  return button;
}

// Each test gets a fresh click registry and a fresh explorer bar list, so controls added in one
// test never show up in another. Members initialise in declaration order, which is why menuBar can
// be read from bars.
class CommandBarsTest : public ::testing::Test {
 protected:
  std::shared_ptr<memory::SharedClicks> clicks = std::make_shared<memory::SharedClicks>();
  std::shared_ptr<memory::BarList> bars = memory::ExplorerBars(clicks);
  std::shared_ptr<office::CommandBarControls> menuBar = bars->Item("Menu Bar")->Controls();
};

// The explorer list holds only two bars. Any other name, such as Formatting, raises invalid
// procedure call rather than returning null.
TEST_F(CommandBarsTest, BarsAreFoundByNameWhateverTheLetterCase) {
  EXPECT_EQ(bars->Count(), 2);
  EXPECT_EQ(bars->Item("standard")->Name(), "Standard");
  EXPECT_TRUE(bars->Item("Standard")->Visible());
  EXPECT_EQ(ErrorNumberOf([&] { bars->Item("Formatting"); }), vb::kInvalidProcedureCall);
}

// The menu bar holds seven menus, so valid indexes run from 1 to 7. Index 0, negative indexes and
// 8 are each rejected with invalid procedure call.
TEST_F(CommandBarsTest, ControlsAreFoundByIndexFromOne) {
  EXPECT_EQ(Captions(*menuBar), (std::vector<std::string>{"&File", "&Edit", "&View", "&Go",
                                                          "&Tools", "&Actions", "&Help"}));
  EXPECT_EQ(menuBar->Item(5)->Index(), 5);
  for (const vb::Long outside : {0, -1, 8}) {
    EXPECT_EQ(ErrorNumberOf([&] { menuBar->Item(outside); }), vb::kInvalidProcedureCall)
        << outside;
  }
}

// The Tools menu is looked up as "&Tools" and the Help menu as "Help": the accelerator mark and
// the letter case do not count, on either side.
TEST_F(CommandBarsTest, CaptionLookupIgnoresAcceleratorMarksAndLetterCase) {
  // Each case pairs the caption asked for with the stored caption expected. Once single ampersands
  // are dropped and letter case is folded, T&ools and tools reduce to the same key as &Tools.
  struct Case {
    const char* asked;
    const char* found;
  };
  const Case cases[] = {{"&Tools", "&Tools"}, {"Tools", "&Tools"}, {"T&ools", "&Tools"},
                        {"tools", "&Tools"},  {"Help", "&Help"},   {"&HELP", "&Help"}};
  for (const Case& each : cases) {
    EXPECT_EQ(menuBar->Item(each.asked)->Caption(), each.found) << each.asked;
  }
  // A bar whose tools menu is captioned without the mark is found by "&Tools" all the same.
  menuBar->Item("&Tools")->SetCaption("Tools");
  // After the stored caption loses its mark, "&Tools" still finds index 5. The mark is therefore
  // stripped from the stored side as well as from the side asked for.
  EXPECT_EQ(menuBar->Item("&Tools")->Index(), 5);

  // Tool is a prefix, &Tools&Help joins two captions, the empty string names no menu, and Toolsx
  // adds a letter. All four fail, so lookup compares whole reduced captions, not prefixes or
  // substrings.
  for (const char* missing : {"Tool", "&Tools&Help", "", "Toolsx"}) {
    EXPECT_EQ(ErrorNumberOf([&] { menuBar->Item(std::string(missing)); }),
              vb::kInvalidProcedureCall)
        << missing;
  }
}

// A doubled ampersand stays as one literal & while single marks are removed. Save && Close
// therefore matches in any letter case, but Save  Close does not; that is what the name would
// become if both ampersands were dropped.
TEST_F(CommandBarsTest, ADoubledAmpersandIsALiteralOne) {
  AddButton(*menuBar, "Save && Close");
  EXPECT_EQ(menuBar->Item("Save && Close")->Index(), 8);
  EXPECT_EQ(menuBar->Item("save && close")->Index(), 8);
  EXPECT_EQ(ErrorNumberOf([&] { menuBar->Item("Save  Close"); }), vb::kInvalidProcedureCall);
}

// A popup and a button that reduce to the same caption both sit on the bar. Item by caption
// returns the earlier one, the popup at index 8, while the button at index 9 stays reachable by
// index.
TEST_F(CommandBarsTest, TheFirstControlOfTheCaptionIsFoundWhateverItsKind) {
  const auto popup = office::AsPopup(menuBar->Add(office::msoControlPopup));
  popup->SetCaption("Scri&bbet");
  const auto button = AddButton(*menuBar, "Scribbet");
  EXPECT_EQ(menuBar->Item("Scribbet"), popup);
  // Taken as a button, the popup is a type mismatch, as in Visual Basic.
  EXPECT_EQ(ErrorNumberOf([&] { office::AsButton(menuBar->Item("Scribbet")); }),
            vb::kTypeMismatch);
  EXPECT_EQ(ErrorNumberOf([&] { office::AsPopup(menuBar->Item(9)); }), vb::kTypeMismatch);
  EXPECT_EQ(office::AsButton(menuBar->Item(9)), button);
  // AsButton on null returns null rather than raising a type mismatch. Only a control of the wrong
  // kind raises.
  EXPECT_EQ(office::AsButton(nullptr), nullptr);
}

// After the type, Add takes a second argument left unset here, then the parameter, the index to
// insert before, and the temporary flag. Inserting before 7 pushes Help from 7 to 8.
TEST_F(CommandBarsTest, AddPlacesBeforeTheIndexGivenAndRecordsParameterAndTemporary) {
  const auto atEnd = menuBar->Add(office::msoControlButton);
  EXPECT_EQ(atEnd->Index(), 8);
  EXPECT_FALSE(dynamic_cast<memory::ControlFields&>(*atEnd).Temporary());
  EXPECT_EQ(atEnd->Parameter(), "");

  const auto beforeHelp =
      menuBar->Add(office::msoControlPopup, std::nullopt, "Scribbet0", 7, true);
  EXPECT_EQ(beforeHelp->Type(), office::msoControlPopup);
  EXPECT_EQ(beforeHelp->Index(), 7);
  EXPECT_EQ(menuBar->Item(8)->Caption(), "&Help");
  EXPECT_EQ(beforeHelp->Parameter(), "Scribbet0");
  EXPECT_TRUE(dynamic_cast<memory::ControlFields&>(*beforeHelp).Temporary());

  EXPECT_EQ(menuBar->Add(office::msoControlButton, std::nullopt, std::nullopt, 1)->Index(), 1);
  // Ten controls are present at this point, so 11 is the one-past-the-end index and the button
  // lands last.
  EXPECT_EQ(menuBar->Add(office::msoControlButton, std::nullopt, std::nullopt, 11)->Index(), 11);
  // With eleven controls, before may run from 1 to 12. Both 0 and 13 fail without adding anything,
  // which the final Count of 11 confirms.
  for (const vb::Long outside : {0, 13}) {
    EXPECT_EQ(ErrorNumberOf([&] {
                menuBar->Add(office::msoControlButton, std::nullopt, std::nullopt, outside);
              }),
              vb::kInvalidProcedureCall)
        << outside;
  }
  // An integer cast to a control type that Add does not accept raises invalid procedure call
  // instead of creating a control.
  EXPECT_EQ(ErrorNumberOf([&] { menuBar->Add(static_cast<office::MsoControlType>(4)); }),
            vb::kInvalidProcedureCall);
  EXPECT_EQ(menuBar->Count(), 11);
}

// These are the values code sees on a button it has not touched yet, apart from its caption.
TEST_F(CommandBarsTest, ANewControlStartsAsOfficeMakesIt) {
  const auto button = AddButton(*menuBar, "x");
  EXPECT_TRUE(button->Visible());
  EXPECT_TRUE(button->Enabled());
  EXPECT_FALSE(button->BeginGroup());
  EXPECT_EQ(button->Priority(), 0);
  EXPECT_EQ(button->Style(), office::msoButtonAutomatic);
  EXPECT_EQ(button->FaceId(), 0);
  EXPECT_EQ(button->TooltipText(), "");
  EXPECT_EQ(button->OnAction(), "");
  EXPECT_EQ(button->Type(), office::msoControlButton);
}

TEST_F(CommandBarsTest, DeleteTakesTheControlOffItsBar) {
  const auto tools = office::AsPopup(menuBar->Item("&Tools"));
  // Tools starts with three entries, so this one is fourth. It stays at index 4 even after the
  // popup itself is detached.
  const auto entry = AddButton(*tools->Controls(), "Scri&bbet");
  tools->Delete();
  // Removing Tools closes the gap: the count falls from seven to six and Actions moves from index
  // 6 to index 5.
  EXPECT_EQ(menuBar->Count(), 6);
  EXPECT_EQ(ErrorNumberOf([&] { menuBar->Item("&Tools"); }), vb::kInvalidProcedureCall);
  EXPECT_EQ(menuBar->Item(5)->Caption(), "&Actions");
  // Gone from the bar, the object says so.
  EXPECT_EQ(ErrorNumberOf([&] { tools->Index(); }), vb::kInvalidProcedureCall);
  EXPECT_EQ(ErrorNumberOf([&] { tools->Delete(); }), vb::kInvalidProcedureCall);
  // Its entries stay with the popup.
  EXPECT_EQ(entry->Index(), 4);
}

// A popup's CommandBar takes the popup's caption as its name and shares its controls collection,
// so a button added through either side shows in both.
TEST_F(CommandBarsTest, APopupHasItsOwnBar) {
  const auto popup = office::AsPopup(menuBar->Add(office::msoControlPopup));
  popup->SetCaption("Corbell");
  const auto bar = popup->CommandBar();
  EXPECT_EQ(bar->Name(), "Corbell");
  EXPECT_EQ(bar->Controls(), popup->Controls());
  EXPECT_EQ(bar->Controls()->Count(), 0);
  AddButton(*bar->Controls(), "Scri&bbet");
  EXPECT_EQ(popup->Controls()->Item("Scribbet")->Caption(), "Scri&bbet");
  EXPECT_EQ(menuBar->Count(), 8);  // the entry is beneath the popup, not beside it
  // The popup's bar is not one to delete on its own.
  EXPECT_EQ(ErrorNumberOf([&] { bar->Delete(); }), vb::kInvalidProcedureCall);
}

// Bars made by Add start hidden, and their names must be unique regardless of letter case. Added
// bars can be deleted, but the built-in Standard bar refuses Delete.
TEST_F(CommandBarsTest, BarsAddedAreHiddenUniqueAndDeletable) {
  const auto added = bars->Add("Scribbet Quenlo", office::msoBarTop, std::nullopt, true);
  EXPECT_FALSE(added->Visible());
  EXPECT_EQ(bars->Item("Scribbet Quenlo"), added);
  EXPECT_EQ(ErrorNumberOf([&] { bars->Add("scribbet quenlo"); }), vb::kInvalidProcedureCall);
  added->Delete();
  EXPECT_EQ(bars->Count(), 2);
  EXPECT_EQ(ErrorNumberOf([&] { bars->Item("Standard")->Delete(); }), vb::kInvalidProcedureCall);
}

// Sets up one of each case before the discard: a temporary popup inside Tools with a child, a kept
// popup at index 5 holding one kept and one temporary button, a temporary bar and a kept bar.
TEST_F(CommandBarsTest, TemporaryBarsAndControlsGoWhenTheWindowCloses) {
  const auto tools = office::AsPopup(menuBar->Item("&Tools"));
  const auto kept = menuBar->Add(office::msoControlPopup, std::nullopt, std::nullopt, 5, false);
  const auto corbell = office::AsPopup(tools->Controls()->Add(office::msoControlPopup, {}, {}, {}, true));
  AddButton(*corbell->Controls(), "inside");
  const auto keptInside =
      office::AsButton(office::AsPopup(kept)->Controls()->Add(office::msoControlButton));
  const auto temporaryInside = office::AsButton(
      office::AsPopup(kept)->Controls()->Add(office::msoControlButton, {}, {}, {}, true));
  bars->Add("Scribbet Quenlo", office::msoBarTop, false, true);
  bars->Add("Kept");

  // Removes the temporary bar, the temporary popup and the temporary button inside the kept popup,
  // and detaches them. Kept controls, the kept bar and Tools' original entries are left alone.
  bars->DiscardTemporary();

  EXPECT_EQ(tools->Controls()->Count(), 3);  // Outlook's own entries only
  EXPECT_FALSE(dynamic_cast<memory::ControlFields&>(*corbell).Attached());
  EXPECT_EQ(kept->Index(), 5);
  // keptInside was added before its temporary sibling, so it is still first once that sibling is
  // gone.
  EXPECT_EQ(keptInside->Index(), 1);
  EXPECT_FALSE(dynamic_cast<memory::ControlFields&>(*temporaryInside).Attached());
  EXPECT_EQ(ErrorNumberOf([&] { bars->Item("Scribbet Quenlo"); }), vb::kInvalidProcedureCall);
  EXPECT_EQ(bars->Item("Kept")->Name(), "Kept");
}

// Buttons that share a non-empty tag share their Click, across the bars of one application.
TEST_F(CommandBarsTest, AClickReachesEveryButtonOfTheSameTag) {
  // otherWindow uses this fixture's click registry, so its buttons join the same tag groups across
  // windows. strangers has a registry of its own, so its Scribbet0 button is never reached from
  // these.
  const auto otherWindow = memory::InspectorBars(clicks);
  const auto strangers = memory::ExplorerBars(std::make_shared<memory::SharedClicks>());
  const auto first = AddButton(*bars->Item("Standard")->Controls(), "One", "Scribbet0");
  const auto second = AddButton(*otherWindow->Item("Standard")->Controls(), "Two", "Scribbet0");
  const auto otherTag = AddButton(*menuBar, "Three", "Scribbet1");
  const auto untagged = AddButton(*menuBar, "Four");
  const auto untaggedToo = AddButton(*menuBar, "Five");
  const auto elsewhere = AddButton(*strangers->Item("Standard")->Controls(), "Six", "Scribbet0");

  std::vector<std::string> heard;
  std::vector<com::Connection> connections;
  // Each handler records which button heard the click and which one was pressed, then sets cancel.
  // Both tagged buttons still hear the click, so cancel does not stop the other handlers of the
  // group.
  for (const auto& button : {first, second, otherTag, untagged, untaggedToo, elsewhere}) {
    connections.push_back(button->Click().Connect(
        [&heard, button](std::shared_ptr<office::CommandBarButton> clicked, bool& cancel) {
          heard.push_back(button->Caption() + " from " + clicked->Caption());
          cancel = true;
        }));
  }
  // The pressed button's own handler runs first, then the handlers of the other buttons sharing
  // its tag, even those on a bar in another window.
  std::dynamic_pointer_cast<memory::Button>(second)->Press();
  EXPECT_EQ(heard, (std::vector<std::string>{"Two from Two", "One from Two"}));

  heard.clear();
  // An empty tag forms no group: Five, also untagged, hears nothing when Four is pressed.
  std::dynamic_pointer_cast<memory::Button>(untagged)->Press();
  EXPECT_EQ(heard, (std::vector<std::string>{"Four from Four"}));

  // A deleted button no longer shares the clicks of its tag.
  first->Delete();
  heard.clear();
  std::dynamic_pointer_cast<memory::Button>(second)->Press();
  EXPECT_EQ(heard, (std::vector<std::string>{"Two from Two"}));
}

// The context menu and the inspector bars are each built on a registry of their own. The
// inspector's Tools popup is found without its mark, and its Standard bar starts with four
// controls.
TEST(OutlookBars, TheItemContextMenuStartsWithAButton) {
  const auto menu = memory::ItemContextMenu(std::make_shared<memory::SharedClicks>());
  EXPECT_EQ(menu->Name(), "Context Menu");
  EXPECT_NE(office::AsButton(menu->Controls()->Item(1)), nullptr);
  EXPECT_GT(menu->Controls()->Count(), 3);
  const auto inspector = memory::InspectorBars(std::make_shared<memory::SharedClicks>());
  EXPECT_EQ(inspector->Item("Menu Bar")->Controls()->Item("Tools")->Type(),
            office::msoControlPopup);
  EXPECT_EQ(inspector->Item("Standard")->Controls()->Count(), 4);
}

}  // namespace
