/*
 * Tests the tooltip controller clsToolTip and its balloon window frmToolTip on the desktop's
 * virtual clock. InitToolTip stores the anchor, text index, owner caption and handle, balloon
 * style, link and folder flag; DisplayToolTip then creates and shows the window, and UnloadToolTip
 * ends the tip so that Init may run again. The fixture shows an owner form with the caption the
 * tip is told to watch, because the tip closes when that owner loses the foreground. Time advances
 * in milliseconds to drive the thirty-second countdown and the fade, and applied opacities are
 * read back from the recorded effects.
 */
#include "windows/clsToolTip.h"

#include <functional>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/window_effects.h"
#include "platform/vb/error.h"
#include "resources/tooltip_strings.h"
#include "windows/link_colours.h"

namespace {

// The caption the tip watches; OwnerForm uses the same text so the foreground check finds its
// owner in front.
constexpr const char* kOwnerCaption = "Scribbet Templates";
// The text the tip shows for index 101, the default index in Init.
constexpr const char* kQuickStartText =
    "To search for a template, type any part of the template subject into the search for box";

// The window the tip belongs to.
class OwnerForm : public forms::Form {
 public:
  OwnerForm() {
    forms::Designing design(*this);
    SetCaption(kOwnerCaption);
  }
};

// A window with any caption, for putting something other than the owner in front.
class OtherForm : public forms::Form {
 public:
  explicit OtherForm(std::string caption) {
    forms::Designing design(*this);
    SetCaption(std::move(caption));
  }
};

class ToolTipTest : public addin_test::AddinTest {
 protected:
  // The owner is shown before every test, so a window with the watched caption exists when the tip
  // checks the foreground.
  ToolTipTest() { owner.Show(); }

  // Anchor arguments go top first, then left; the defaults are style 2, the quick-start text and
  // no link.
  bool Init(std::int16_t style = 2, std::int16_t tipIndex = 101, bool showLink = false,
            std::int16_t folderTip = 0) {
    return tip.InitToolTip(kAnchorTop, kAnchorLeft, tipIndex, kOwnerCaption, 4242, style, showLink,
                           "Add a folder", folderTip);
  }
  void Show(std::int16_t style = 2) {
    ASSERT_TRUE(Init(style));
    tip.DisplayToolTip();
  }
  // ToolTip() is null until DisplayToolTip has run, so call this only after a display.
  frmToolTip& Window() { return *tip.ToolTip(); }
  // A tip that closed itself leaves a window object that is no longer loaded, so both the null
  // check and IsLoaded are needed.
  bool Open() { return tip.ToolTip() != nullptr && tip.ToolTip()->IsLoaded(); }
  // Keeps the applied opacities in order, cutting the 20-character prefix "frmToolTip: opacity "
  // so only the number remains.
  std::vector<std::string> Opacities() {
    std::vector<std::string> applied;
    for (const std::string& effect : Recorded("effect")) {
      if (effect.starts_with("frmToolTip: opacity ")) applied.push_back(effect.substr(20));
    }
    return applied;
  }

  // The anchor point in twips; the placement test works each style's window corner out from it.
  static constexpr std::int32_t kAnchorLeft = 6000;
  static constexpr std::int32_t kAnchorTop = 5000;
  OwnerForm owner;
  clsToolTip tip;
};

// --- The controller's parameters and shown flag

TEST_F(ToolTipTest, InitStoresTheParametersAndTheSizeCodeOfTheText) {
  // Arguments in order: top, left, text index, owner caption, owner handle, style, show link, link
  // caption and folder flag.
  ASSERT_TRUE(tip.InitToolTip(111, 222, 101, "Owner", 77, 3, true, "Link", 1));
  EXPECT_EQ(tip.Top(), 111);
  EXPECT_EQ(tip.Left(), 222);
  EXPECT_EQ(tip.ParentCaption(), "Owner");
  EXPECT_EQ(tip.ParentHandle(), 77);
  EXPECT_EQ(tip.ToolTipStyle(), 3);
  EXPECT_EQ(tip.FldrTip(), 1);

  tip.DisplayToolTip();
  const frmToolTip& window = Window();
  EXPECT_EQ(window.strTip, kQuickStartText);
  EXPECT_EQ(window.intToolTipSize, 0);
  EXPECT_EQ(window.lngParentHandle, 77);
  EXPECT_EQ(window.lblTip.Caption(), kQuickStartText);
  EXPECT_TRUE(window.lblNewFolder.Visible());
  EXPECT_EQ(window.lblNewFolder.Caption(), "Link");
}

TEST_F(ToolTipTest, InitRefusesAMissingTextAndAShownTipAndStoresNothing) {
  // Index 102 has no text, so Init fails and leaves the stored caption empty.
  EXPECT_FALSE(tip.InitToolTip(1, 2, 102, "Owner", 0, 1, false, "", 0));
  EXPECT_EQ(tip.ParentCaption(), "");

  Show(2);
  // While a tip is shown a second Init is refused and the first parameters stay, so a caller must
  // unload before setting new ones.
  EXPECT_FALSE(tip.InitToolTip(1, 2, 101, "Someone else", 0, 4, false, "", 0));
  EXPECT_EQ(tip.ParentCaption(), kOwnerCaption);
  EXPECT_EQ(tip.ToolTipStyle(), 2);

  tip.UnloadToolTip();
  EXPECT_FALSE(Open());
  EXPECT_TRUE(tip.InitToolTip(1, 2, 101, "Someone else", 0, 4, false, "", 0));
}

TEST_F(ToolTipTest, ATipThatClosedItselfCountsAsShownUntilUnloaded) {
  Show();
  // Closing by the close box unloads the window, yet the controller still counts the tip as shown:
  // Init fails and a display opens nothing until UnloadToolTip.
  Window().imgClose.UserClick();
  EXPECT_FALSE(Open());
  EXPECT_FALSE(Init());
  tip.DisplayToolTip();  // still shown: no new window
  EXPECT_FALSE(Open());

  tip.UnloadToolTip();
  EXPECT_TRUE(Init());
  tip.DisplayToolTip();
  EXPECT_TRUE(Open());
}

TEST_F(ToolTipTest, UnloadWithoutATipWindowIgnoresTheFailure) {
  // Called twice with no window ever made; each time the failure of unloading nothing is
  // swallowed.
  EXPECT_NO_THROW(tip.UnloadToolTip());
  EXPECT_NO_THROW(tip.UnloadToolTip());
}

TEST_F(ToolTipTest, AStyleWithoutABitmapFailsTheDisplayWithTheResourceError) {
  // Style 5 has no balloon bitmap, so the display raises error 326 into the calling handler
  // instead of returning.
  ASSERT_TRUE(Init(5));
  // From inside a handler, as the template window calls it: the failure reaches the handler.
  forms::Dispatch("frmEmail.Form_Activate", [&] { tip.DisplayToolTip(); });
  EXPECT_EQ(Recorded("error"),
            std::vector<std::string>{"Unhandled error 326 in frmEmail.Form_Activate: Resource "
                                     "with identifier '5' not found"});
}

// --- The window: shape, place, layout

TEST_F(ToolTipTest, TheWindowTakesTheBalloonsSizeShapeAndTopMostBand) {
  Show(2);
  frmToolTip& window = Window();
  // Sizes are in twips at 15 per pixel: the style-2 balloon is 251 by 108 pixels.
  EXPECT_EQ(window.Width(), 251 * 15);
  EXPECT_EQ(window.Height(), 108 * 15);
  EXPECT_EQ(window.picBackGround.Picture(), "balloon_2");

  const forms::WindowEffects effects = forms::EffectsOf(window);
  EXPECT_TRUE(effects.topmost);
  EXPECT_EQ(effects.picture, "balloon_2");
  ASSERT_TRUE(effects.region.has_value());
  // The white corners are cut away; the pointer's tip (bottom right for style 2) stays.
  EXPECT_FALSE(effects.region->Contains(0, 0));
  // Region points are pixels of the 251 by 108 bitmap: both top corners and the bottom left are
  // cut, while the centre and the pointer's bottom-right corner stay.
  EXPECT_FALSE(effects.region->Contains(250, 0));
  EXPECT_TRUE(effects.region->Contains(125, 40));
  EXPECT_TRUE(effects.region->Contains(250, 107));
  EXPECT_FALSE(effects.region->Contains(0, 107));

  // The window starts fully opaque at 255 and takes the foreground.
  EXPECT_EQ(window.Opacity(), 255);
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(desktop->Foreground(), &window);
}

// For style 2 the pointer is bottom right, so left is 6000 − 3765 = 2235 and top 5000 − 1620 =
// 3380, which puts that corner on the anchor.
TEST_F(ToolTipTest, TheWindowPlacesThePointersCornerOnTheAnchor) {
  constexpr int kWidth = 251 * 15;
  constexpr int kHeight = 108 * 15;
  struct Case {
    std::int16_t style;
    int left, top;
    int closeTop, textTop;
  };
  // Bottom-pointer styles put the close box at 81 and the text at 162; top-pointer styles push
  // them down to 324 and 486.
  const std::vector<Case> cases = {
      {1, kAnchorLeft, kAnchorTop - kHeight, 81, 162},           // bottom-left
      {2, kAnchorLeft - kWidth, kAnchorTop - kHeight, 81, 162},  // bottom-right
      {3, kAnchorLeft, kAnchorTop, 324, 486},                    // top-left
      {4, kAnchorLeft - kWidth, kAnchorTop, 324, 486},           // top-right
  };
  for (const Case& c : cases) {
    Show(c.style);
    const frmToolTip& window = Window();
    EXPECT_EQ(window.Left(), c.left) << "style " << c.style;
    EXPECT_EQ(window.Top(), c.top) << "style " << c.style;
    EXPECT_EQ(window.imgClose.Left(), 3426) << "style " << c.style;  // 0.91 * 3765
    EXPECT_EQ(window.imgClose.Top(), c.closeTop) << "style " << c.style;
    EXPECT_EQ(window.lblTip.Top(), c.textTop) << "style " << c.style;
    EXPECT_EQ(window.lblTip.Width(), 3200) << "style " << c.style;  // 0.85 * 3765, to even
    EXPECT_EQ(window.lblTip.Left(), 240);
    EXPECT_EQ(window.lblTip.FontSize(), 6);
    // Each style is unloaded before the next, since Init refuses while a tip is shown.
    tip.UnloadToolTip();
  }
}

// The link's top depends on the style and the balloon's size; with showLink false it is hidden
// whatever the style.
TEST_F(ToolTipTest, TheLinkSitsByStyleAndSize) {
  ASSERT_TRUE(tip.InitToolTip(kAnchorTop, kAnchorLeft, 101, kOwnerCaption, 0, 1, true, "Go", 0));
  tip.DisplayToolTip();
  EXPECT_EQ(Window().lblNewFolder.Top(), 972);  // 0.6 of 1620 for the smallest balloon
  tip.UnloadToolTip();

  ASSERT_TRUE(tip.InitToolTip(kAnchorTop, kAnchorLeft, 101, kOwnerCaption, 0, 4, true, "Go", 0));
  tip.DisplayToolTip();
  EXPECT_EQ(Window().lblNewFolder.Top(), 1620 - 255);  // flush with the bottom
  tip.UnloadToolTip();

  ASSERT_TRUE(Init(1, 101, false));
  tip.DisplayToolTip();
  EXPECT_FALSE(Window().lblNewFolder.Visible());
}

// --- Fading and closing on the virtual clock

TEST_F(ToolTipTest, AfterThirtySecondsTheTipFadesInThirtySixStepsAndCloses) {
  Show();
  // 29,999 ms pass with no opacity change; the 30,000th turns the fade timer on and the unload
  // countdown timer off.
  desktop->AdvanceTime(29999);
  EXPECT_TRUE(Opacities().empty());
  desktop->AdvanceTime(1);  // the countdown ends: the fade starts
  EXPECT_TRUE(Window().tmrFadeForm.Enabled());
  EXPECT_FALSE(Window().tmrUnloadAtTime.Enabled());

  desktop->AdvanceTime(36);
  std::vector<std::string> expected;
  // Each fade tick takes 7 from 255: 248, 241 and so on down to 255 − 7 × 36 = 3 after 36 ticks;
  // the 37th tick closes the window instead of going below zero.
  for (int opacity = 248; opacity > 0; opacity -= 7) expected.push_back(std::to_string(opacity));
  ASSERT_EQ(expected.size(), 36u);
  EXPECT_EQ(expected.back(), "3");
  EXPECT_EQ(Opacities(), expected);
  EXPECT_TRUE(Open());

  desktop->AdvanceTime(1);  // the 37th tick
  EXPECT_FALSE(Open());
  EXPECT_EQ(Opacities().size(), 36u);
}

TEST_F(ToolTipTest, AClickOnTheTipOrItsTextStartsTheFade) {
  // Clicking the window, clicking its text or calling StartFade directly all start the same fade,
  // which closes the window within 37 ms.
  const std::vector<std::function<void(frmToolTip&)>> clicks = {
      [](frmToolTip& window) { window.UserClick(); },
      [](frmToolTip& window) { window.lblTip.UserClick(); },
      [](frmToolTip& window) { window.StartFade(); },
  };
  for (const auto& click : clicks) {
    Show();
    click(Window());
    desktop->AdvanceTime(37);
    EXPECT_FALSE(Open());
    tip.UnloadToolTip();
  }
}

TEST_F(ToolTipTest, MovingTheMouseOverAFadingTipMakesItOpaqueWithAFreshCountdown) {
  Show();
  // The link is put in its hover colour first, so the test can see the mouse move set it back to
  // normal.
  Window().lblNewFolder.SetForeColor(basGlobals::kLinkHoverColour);
  // 30,010 ms is the 30,000 countdown plus ten fade ticks: opacity 255 − 10 × 7 = 185.
  desktop->AdvanceTime(30010);  // ten fade steps
  EXPECT_EQ(Window().Opacity(), 255 - 70);

  // A mouse move restores full opacity, stops the fade and restarts the 30-second countdown, which
  // the later 29,999 and then 38 ms confirm.
  Window().UserMouseMove(100, 100);
  EXPECT_EQ(Window().Opacity(), 255);
  EXPECT_EQ(Opacities().back(), "255");
  EXPECT_FALSE(Window().tmrFadeForm.Enabled());
  EXPECT_EQ(Window().lblNewFolder.ForeColor(), basGlobals::kLinkNormalColour);

  desktop->AdvanceTime(29999);
  EXPECT_EQ(Window().Opacity(), 255);
  desktop->AdvanceTime(1 + 37);
  EXPECT_FALSE(Open());
}

TEST_F(ToolTipTest, TheCloseBoxClosesAtOnce) {
  Show();
  Window().imgClose.UserClick();
  EXPECT_FALSE(Open());
}

TEST_F(ToolTipTest, TheTopBandDragsTheBalloon) {
  Show();
  // Only a left press (button 1) above y 500 starts a caption drag: y 499 drags, y 500 does not,
  // and the right button (2) never does, hence one drag.
  Window().UserMouseDown(1, 300, 499);
  Window().UserMouseDown(1, 300, 500);
  Window().UserMouseDown(2, 300, 10);
  EXPECT_EQ(forms::EffectsOf(Window()).captionDrags, 1);
}

TEST_F(ToolTipTest, TheLinkColoursFollowTheMouse) {
  ASSERT_TRUE(Init(2, 101, true));
  tip.DisplayToolTip();
  frmToolTip& window = Window();
  // Hovering the link gives the hover colour; moving over the text puts the normal colour back.
  window.lblNewFolder.UserMouseMove();
  EXPECT_EQ(window.lblNewFolder.ForeColor(), basGlobals::kLinkHoverColour);
  window.lblTip.UserMouseMove();
  EXPECT_EQ(window.lblNewFolder.ForeColor(), basGlobals::kLinkNormalColour);
}

// --- The foreground watch

TEST_F(ToolTipTest, TheTipClosesWhenItsOwnerLosesTheForeground) {
  struct Case {
    std::string title;
    bool keepsTip;
  };
  // The owner caption is compared trimmed and without case, but as a whole: "Scribbet Template"
  // lacks the final s and closes the tip.
  const std::vector<Case> cases = {
      {kOwnerCaption, true},
      {"  scribbet TEMPLATES ", true},  // letter case and blanks do not count
      {"Inbox - Microsoft Outlook", false},
      {"Scribbet Template", false},
  };
  for (const Case& c : cases) {
    Show();
    desktop->AdvanceTime(200);  // the tip itself in front: kept
    EXPECT_TRUE(Open());

    OtherForm other(c.title);
    other.Show();
    desktop->AdvanceTime(100);
    EXPECT_EQ(Open(), c.keepsTip) << c.title;
    tip.UnloadToolTip();
  }
}

TEST_F(ToolTipTest, TheOwnerComingBackKeepsTheTip) {
  Show();
  desktop->AdvanceTime(100);
  // RequirePerson brings the owner back in front as a person would; the tip survives that, and a
  // later click on the tip itself keeps it too.
  owner.RequirePerson("click");  // the person clicks the owner window
  desktop->AdvanceTime(100);
  EXPECT_TRUE(Open());
  Window().UserClick();  // and the tip again
  desktop->AdvanceTime(1);
  EXPECT_TRUE(Open());
}

// --- The link's event

TEST_F(ToolTipTest, TheLinkRaisesShowNewTipWithTheFolderFlagInverted) {
  struct Case {
    std::int16_t folderTip;
    std::vector<std::int16_t> raised;
  };
  // Folder flag 0 raises 1 and 1 raises 0; flag 2 raises nothing. The tip stays open in every
  // case.
  const std::vector<Case> cases = {{0, {1}}, {1, {0}}, {2, {}}};
  for (const Case& c : cases) {
    std::vector<std::int16_t> raised;
    // The connection lives for one pass of the loop, so each case sees only what its own click
    // raised.
    com::Connection connection =
        tip.ShowNewTip.Connect([&raised](std::int16_t flag) { raised.push_back(flag); });
    ASSERT_TRUE(Init(2, 101, true, c.folderTip));
    tip.DisplayToolTip();
    Window().lblNewFolder.UserClick();
    EXPECT_EQ(raised, c.raised) << c.folderTip;
    EXPECT_TRUE(Open());
    tip.UnloadToolTip();
  }
}

}  // namespace
