// The find-before-add helpers on the stand-in's bars: what a new control carries, what a found
// one keeps, which kinds of control a lookup accepts, positions, and empty bars.
#include "addin/modCommandBarCode.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/office/memory/command_bars.h"

namespace {

using office::memory::Bar;

// Each test starts from a bar holding a button "&New" and a popup "Menu", where the popup holds a
// single button "Existing".
class CommandBarCodeTest : public ::testing::Test {
 protected:
  CommandBarCodeTest() {
    bars = std::make_shared<office::memory::BarList>(std::make_shared<office::memory::SharedClicks>());
    bar = bars->AddOwn("Standard");
    bar->Controls()->Add(office::msoControlButton)->SetCaption("&New");
    popup = office::AsPopup(bar->Controls()->Add(office::msoControlPopup));
    popup->SetCaption("Menu");
    popup->Controls()->Add(office::msoControlButton)->SetCaption("Existing");
  }

  // The reference dynamic_cast throws std::bad_cast for a control of any other class, so only
  // controls made by these bars can be checked.
  static bool Temporary(const std::shared_ptr<office::CommandBarControl>& control) {
    return dynamic_cast<office::memory::ControlFields&>(*control).Temporary();
  }
  // Controls are indexed from 1, so the loop runs up to and including Count.
  static std::vector<std::string> Captions(const std::shared_ptr<office::CommandBarControls>& controls) {
    std::vector<std::string> captions;
    for (vb::Long i = 1; i <= controls->Count(); ++i) captions.push_back(controls->Item(i)->Caption());
    return captions;
  }

  std::shared_ptr<office::memory::BarList> bars;
  std::shared_ptr<Bar> bar;
  std::shared_ptr<office::CommandBarPopup> popup;
};

TEST_F(CommandBarCodeTest, AddBarButtonGivesANewTemporaryButtonEveryPropertyAndTheOnAction) {
  const auto button = modCommandBarCode::AddBarButton(
      "Scribbet.Connect", bar, "&Templates", "ScribbetTemplates", "Show the templates", 1757, true,
      office::msoButtonIconAndCaption, false);

  ASSERT_NE(button, nullptr);
  // Index 3 because two controls were already there: the new button goes at the end.
  EXPECT_EQ(bar->Controls()->Item(3), button);
  // The seventh argument becomes BeginGroup and the last becomes Enabled; the first argument ends
  // up inside OnAction's "<!...>".
  EXPECT_TRUE(Temporary(button));
  EXPECT_EQ(button->Caption(), "&Templates");
  EXPECT_EQ(button->Tag(), "ScribbetTemplates");
  // Tag and Parameter both take the fourth argument.
  EXPECT_EQ(button->Parameter(), "ScribbetTemplates");
  EXPECT_EQ(button->TooltipText(), "Show the templates");
  EXPECT_EQ(button->FaceId(), 1757);
  EXPECT_EQ(button->Style(), office::msoButtonIconAndCaption);
  EXPECT_TRUE(button->BeginGroup());
  EXPECT_FALSE(button->Enabled());
  EXPECT_EQ(button->OnAction(), "<!Scribbet.Connect>");
}

TEST_F(CommandBarCodeTest, AddBarButtonSetsTheFaceOnlyWhenTheStyleShowsIcons) {
  struct Case {
    vb::Integer style;
    vb::Long face;
  };
  // Only the caption-only style keeps the face at 0; every other style takes the face passed in.
  const std::vector<Case> cases = {
      {office::msoButtonAutomatic, 354},
      {office::msoButtonIcon, 354},
      {office::msoButtonCaption, 0},
      {office::msoButtonIconAndCaption, 354},
  };
  for (const Case& c : cases) {
    // Each round uses a new caption, since a repeated caption would be found and give nullptr.
    const std::string caption = "Style " + std::to_string(c.style);
    const auto button =
        modCommandBarCode::AddBarButton("P", bar, caption, "", "", 354, false, c.style, true);
    ASSERT_NE(button, nullptr) << caption;
    EXPECT_EQ(button->FaceId(), c.face) << caption;
    EXPECT_TRUE(button->TooltipText().empty()) << caption;
  }
}

// Unlike the popup helpers, AddBarButton leaves a found button hidden and returns nullptr rather
// than the button.
TEST_F(CommandBarCodeTest, AddBarButtonOnABarThatHasTheButtonReturnsNothingAndChangesNothing) {
  const auto existing = bar->Controls()->Item(1);
  existing->SetVisible(false);

  // Lookups ignore the accelerator mark and letter case.
  EXPECT_EQ(modCommandBarCode::AddBarButton("P", bar, "&New", "t", "tip", 1, true, 3, false),
            nullptr);
  // "new" matches "&New" because the lookup drops the '&' and ignores case.
  EXPECT_EQ(modCommandBarCode::AddBarButton("P", bar, "new", "t", "tip", 1, true, 3, false),
            nullptr);

  EXPECT_EQ(Captions(bar->Controls()), (std::vector<std::string>{"&New", "Menu"}));
  EXPECT_FALSE(existing->Visible());
  EXPECT_TRUE(existing->Tag().empty());
  EXPECT_TRUE(existing->OnAction().empty());
}

// The three button operations, each on the place it works on, for one caption.
struct ButtonOperation {
  std::string name;
  std::function<std::shared_ptr<office::CommandBarButton>(const std::string& caption)> add;
  std::function<std::shared_ptr<office::CommandBarControls>()> place;
};

// The bar's "Menu" and the inner "Sub" are popups, so each button helper adds a new button of that
// caption instead of returning the popup.
TEST_F(CommandBarCodeTest, AControlOfTheCaptionThatIsNoButtonDoesNotCountForTheButtonOperations) {
  const auto inner = office::AsPopup(popup->Controls()->Add(office::msoControlPopup));
  inner->SetCaption("Sub");
  const std::vector<ButtonOperation> operations = {
      {"AddBarButton",
       [&](const std::string& caption) {
         return modCommandBarCode::AddBarButton("P", bar, caption, "", "", 0, false, 0, true);
       },
       [&] { return bar->Controls(); }},
      {"ExplorerMenuControlAdd",
       [&](const std::string& caption) {
         return modCommandBarCode::ExplorerMenuControlAdd(popup, caption, false, std::nullopt, 0, 0);
       },
       [&] { return popup->Controls(); }},
      {"AddPopUpButton",
       [&](const std::string& caption) { return modCommandBarCode::AddPopUpButton(popup, caption); },
       [&] { return popup->Controls(); }},
  };
  for (const ButtonOperation& operation : operations) {
    SCOPED_TRACE(operation.name);
    // AddBarButton works on the bar, where the popup is "Menu"; the other two work inside the
    // popup, where it is "Sub".
    const std::string caption = operation.name == "AddBarButton" ? "Menu" : "Sub";
    const vb::Long before = operation.place()->Count();

    const auto button = operation.add(caption);

    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Type(), office::msoControlButton);
    EXPECT_EQ(button->Caption(), caption);
    EXPECT_EQ(operation.place()->Count(), before + 1);
    // The new button goes after the controls counted before the call.
    EXPECT_EQ(operation.place()->Item(before + 1), button);
    // Remove it again, so that the next operation meets only the popup.
    button->Delete();
  }
}

// Both popup button helpers find "Existing" through a different spelling ("existing", "E&xisting")
// and only make it visible again.
TEST_F(CommandBarCodeTest, FoundButtonsInAPopupAreMadeVisibleAndOtherwiseLeftAsTheyAre) {
  const auto existing = office::AsButton(popup->Controls()->Item(1));
  existing->SetStyle(office::msoButtonCaption);
  existing->SetFaceId(12);
  for (int round = 0; round < 2; ++round) {
    // Hidden before each round, so each helper's own effect on visibility is seen.
    existing->SetVisible(false);
    const auto found = round == 0 ? modCommandBarCode::ExplorerMenuControlAdd(
                                        popup, "existing", true, 1, 926, office::msoButtonIconAndCaption)
                                  : modCommandBarCode::AddPopUpButton(popup, "E&xisting", 1, true);
    EXPECT_EQ(found, existing) << round;
    EXPECT_TRUE(existing->Visible()) << round;
    EXPECT_EQ(existing->Caption(), "Existing") << round;
    EXPECT_EQ(existing->Style(), office::msoButtonCaption) << round;
    EXPECT_EQ(existing->FaceId(), 12) << round;
    EXPECT_FALSE(existing->BeginGroup()) << round;
    // The count staying at 1 shows no button was added.
    EXPECT_EQ(popup->Controls()->Count(), 1) << round;
  }
}

// Unlike AddBarButton, ExplorerMenuControlAdd sets the face even for a caption-only style.
TEST_F(CommandBarCodeTest, ExplorerMenuControlAddSetsCaptionStyleFaceAndGroupWhateverTheStyle) {
  const auto captionOnly =
      modCommandBarCode::ExplorerMenuControlAdd(popup, "&Help", true, std::nullopt, 926, 2);
  const auto noFace =
      modCommandBarCode::ExplorerMenuControlAdd(popup, "Tutorial", false, 1, 0, 0);

  ASSERT_NE(captionOnly, nullptr);
  EXPECT_EQ(captionOnly->FaceId(), 926);
  EXPECT_EQ(captionOnly->Style(), office::msoButtonCaption);
  EXPECT_TRUE(captionOnly->BeginGroup());
  EXPECT_TRUE(captionOnly->Visible());
  EXPECT_TRUE(Temporary(captionOnly));
  // Buttons in popups carry no tag, no parameter and no action.
  EXPECT_TRUE(captionOnly->Tag().empty());
  EXPECT_TRUE(captionOnly->Parameter().empty());
  EXPECT_TRUE(captionOnly->OnAction().empty());
  ASSERT_NE(noFace, nullptr);
  EXPECT_EQ(noFace->FaceId(), 0);
  EXPECT_FALSE(noFace->BeginGroup());
  // "&Help" had no position, so it went to the end.
  EXPECT_EQ(Captions(popup->Controls()),
            (std::vector<std::string>{"Tutorial", "Existing", "&Help"}));
}

TEST_F(CommandBarCodeTest, AddPopUpButtonSetsOnlyCaptionAndGroupAndStartsNoGroupByDefault) {
  // Added first at the end, giving Existing, Plain; "Grouped" at position 2 then goes between
  // them.
  const auto plain = modCommandBarCode::AddPopUpButton(popup, "Plain");
  const auto grouped = modCommandBarCode::AddPopUpButton(popup, "Grouped", 2, true);

  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->BeginGroup());
  // Without a style or face argument the button keeps the automatic style and face 0.
  EXPECT_EQ(plain->Style(), office::msoButtonAutomatic);
  EXPECT_EQ(plain->FaceId(), 0);
  EXPECT_TRUE(Temporary(plain));
  ASSERT_NE(grouped, nullptr);
  EXPECT_TRUE(grouped->BeginGroup());
  EXPECT_EQ(Captions(popup->Controls()),
            (std::vector<std::string>{"Existing", "Grouped", "Plain"}));
}

// The two popup operations behave alike.
using PopUpAdd = std::function<std::shared_ptr<office::CommandBarControl>(
    const std::shared_ptr<office::CommandBar>&, const std::string&, const std::string&, bool,
    std::optional<vb::Long>)>;
// Both helpers share one signature, so each test runs over both with the same checks.
const std::vector<std::pair<std::string, PopUpAdd>> kPopUpOperations = {
    {"ExplorerMenuPopUpAdd", modCommandBarCode::ExplorerMenuPopUpAdd},
    {"AddBarPopUp", modCommandBarCode::AddBarPopUp},
};

TEST_F(CommandBarCodeTest, PopupOperationsAddATemporaryPopupOfPriorityOne) {
  for (const auto& [name, add] : kPopUpOperations) {
    SCOPED_TRACE(name);
    // With no position the popup goes at the end, which the Item(Count) check below confirms.
    const auto control = add(bar, "Scri&bbet " + name, "Our commands", true, std::nullopt);

    const auto added = office::AsPopup(control);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Caption(), "Scri&bbet " + name);
    EXPECT_EQ(added->TooltipText(), "Our commands");
    EXPECT_TRUE(added->BeginGroup());
    EXPECT_EQ(added->Priority(), 1);
    EXPECT_TRUE(added->Visible());
    EXPECT_TRUE(Temporary(added));
    EXPECT_EQ(bar->Controls()->Item(bar->Controls()->Count()), added);
    EXPECT_TRUE(added->Tag().empty());
    EXPECT_TRUE(added->OnAction().empty());
  }
}

// Both popup helpers return a control of the caption whether it is a button or a popup, make it
// visible again, and leave its tooltip and group as they were.
TEST_F(CommandBarCodeTest, PopupOperationsFindAControlOfTheCaptionWhateverItsKind) {
  for (const auto& [name, add] : kPopUpOperations) {
    SCOPED_TRACE(name);
    const auto button = bar->Controls()->Item("&New");
    // Hidden again in every round, since the previous helper's round made it visible.
    button->SetVisible(false);
    const auto menu = bar->Controls()->Item("Menu");
    menu->SetVisible(false);

    EXPECT_EQ(add(bar, "new", "tip", true, 1), button);
    EXPECT_EQ(add(bar, "&Menu", "tip", true, std::nullopt), menu);

    EXPECT_TRUE(button->Visible());
    EXPECT_TRUE(menu->Visible());
    EXPECT_TRUE(menu->TooltipText().empty());
    EXPECT_FALSE(menu->BeginGroup());
    // Nothing was added by either lookup.
    EXPECT_EQ(Captions(bar->Controls()), (std::vector<std::string>{"&New", "Menu"}));
  }
}

TEST_F(CommandBarCodeTest, APositionPutsTheNewPopupBeforeThatControl) {
  // Position 2 inserts before "Menu", so the new popup's Index is 2.
  const auto added = modCommandBarCode::ExplorerMenuPopUpAdd(bar, "&Tools", "", false, 2);

  EXPECT_EQ(Captions(bar->Controls()), (std::vector<std::string>{"&New", "&Tools", "Menu"}));
  EXPECT_EQ(added->Index(), 2);
}

// A null bar or popup gives nullptr; an exception would fail the test, so none is raised.
TEST_F(CommandBarCodeTest, WithoutABarOrPopupEveryOperationReturnsNothingAndRaisesNothing) {
  const std::shared_ptr<office::CommandBar> noBar;
  const std::shared_ptr<office::CommandBarPopup> noPopup;
  EXPECT_EQ(modCommandBarCode::AddBarButton("P", noBar, "A", "", "", 0, false, 0, true), nullptr);
  EXPECT_EQ(modCommandBarCode::ExplorerMenuControlAdd(noPopup, "A", false, std::nullopt, 0, 0),
            nullptr);
  EXPECT_EQ(modCommandBarCode::ExplorerMenuPopUpAdd(noBar, "A", "", false), nullptr);
  EXPECT_EQ(modCommandBarCode::AddBarPopUp(noBar, "A", "", false), nullptr);
  EXPECT_EQ(modCommandBarCode::AddPopUpButton(noPopup, "A"), nullptr);
}

TEST_F(CommandBarCodeTest, AnAddThatFailsLeavesNothingBehindAndReturnsNothing) {
  // A position past the end is refused by the bar.
  EXPECT_EQ(modCommandBarCode::ExplorerMenuPopUpAdd(bar, "Late", "", false, 9), nullptr);
  EXPECT_EQ(modCommandBarCode::ExplorerMenuControlAdd(popup, "Late", false, 9, 0, 0), nullptr);
  EXPECT_EQ(modCommandBarCode::AddPopUpButton(popup, "Late", 9), nullptr);
  // The failed adds left no half-made control behind in either list.
  EXPECT_EQ(Captions(bar->Controls()), (std::vector<std::string>{"&New", "Menu"}));
  EXPECT_EQ(Captions(popup->Controls()), (std::vector<std::string>{"Existing"}));
}

}  // namespace
