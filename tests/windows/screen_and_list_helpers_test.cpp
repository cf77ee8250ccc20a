/*
 * Tests the pixel-to-twip conversion at several screen resolutions and its overflow report, the
 * list box hit test that maps a client point to a visible row, and the setter for a list box's
 * horizontal scroll extent.
 */
#include "windows/screen_and_list_helpers.h"

#include <cstdint>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "error_number.h"
#include "platform/forms/desktop.h"
#include "platform/forms/list_box.h"
#include "platform/forms/picture_box.h"
#include "platform/vb/error.h"

namespace {

using test_support::ErrorNumberOf;

using ScreenAndListHelpersTest = addin_test::AddinTest;

class ShapedForm : public forms::Form {
 public:
  forms::PictureBox picture{*this, "picture"};
  forms::ListBox list{*this, "list"};
};

// --- Pixels to twips

TEST_F(ScreenAndListHelpersTest, PixelsToTwipsUsesTheScreensDotsPerInchOfTheAxis) {
  // Each case sets the screen's twips per pixel for both axes; a nonzero vertical picks the Y
  // axis, so 10 pixels at 15/12 give 150 twips on X but 120 on Y, and -1 counts as vertical too.
  struct Case {
    int twipsPerPixelX, twipsPerPixelY;
    std::int32_t pixels, vertical, twips;
  };
  const std::vector<Case> cases = {
      {15, 15, 96, 0, 1440},  // 96 dots per inch
      {12, 12, 10, 1, 120},   // 120 dots per inch
      {15, 12, 10, 0, 150},  {15, 12, 10, -1, 120}, {15, 15, 0, 0, 0}, {15, 15, -2, 0, -30},
  };
  for (const Case& c : cases) {
    desktop->Screen().SetTwipsPerPixel(c.twipsPerPixelX, c.twipsPerPixelY);
    EXPECT_EQ(basShapeFormGlobals::PixelsToTwips(c.pixels, c.vertical), c.twips)
        << c.pixels << " on " << c.twipsPerPixelX << "/" << c.twipsPerPixelY;
  }
  // A conversion that stays in range shows no message box.
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(ScreenAndListHelpersTest, PixelsToTwipsReportsAnOverflowAndAnswersZero) {
  // 1491309 * 1440 is just past the largest Long.
  EXPECT_EQ(basShapeFormGlobals::PixelsToTwips(1491309, 0), 0);
  // The overflow is shown as a message box carrying error 6's text, not thrown, and the call still
  // returns zero.
  EXPECT_EQ(Recorded("msgbox"), std::vector<std::string>{"[16] Error: 6: Overflow"});
}

// --- List boxes

TEST_F(ScreenAndListHelpersTest, ItemFromPointFindsTheRowInViewOrNone) {
  ShapedForm form;
  // Rows are 13 pixels high, so a client area 65 pixels tall holds exactly five rows counted from
  // the top index.
  form.list.Move(0, 0, 150 * 15, 5 * 13 * 15);  // 150 by 65 pixels: five rows in view
  for (int row = 0; row < 8; ++row) form.list.AddItem("row " + std::to_string(row));

  struct Case {
    std::string what;
    int topIndex;
    std::int32_t x, y, row;
  };
  // The row is the top index plus y divided by 13: top index 3 with y 26 gives 3 + 2 = 5, while
  // top index 6 with y 30 gives 8, past the last of rows 0 to 7, so none; x 150 and y 65 fall just
  // outside the 150 by 65 area.
  const std::vector<Case> cases = {
      {"the first row", 0, 5, 0, 0},
      {"the first row's last pixel", 0, 149, 12, 0},
      {"the second row", 0, 5, 13, 1},
      {"a row below the first in view", 3, 5, 26, 5},
      {"right of the client area", 0, 150, 5, -1},
      {"below the client area", 0, 5, 65, -1},
      {"below the last row", 6, 5, 30, -1},
  };
  for (const Case& c : cases) {
    form.list.SetTopIndex(c.topIndex);
    EXPECT_EQ(basListBoxHelper::ItemFromPoint(form.list, c.x, c.y), c.row) << c.what;
  }
}

TEST_F(ScreenAndListHelpersTest, ItemFromPointInAnEmptyListIsNone) {
  ShapedForm form;
  form.list.Move(0, 0, 1500, 1500);
  EXPECT_EQ(basListBoxHelper::ItemFromPoint(form.list, 5, 5), -1);
}

// A y of 32768 is one past the largest signed 16-bit value, so the helper raises an overflow
// rather than answering a row.
TEST_F(ScreenAndListHelpersTest, ItemFromPointOverflowsForAPointBeyondSixteenBits) {
  ShapedForm form;
  EXPECT_EQ(ErrorNumberOf([&] { basListBoxHelper::ItemFromPoint(form.list, 0, 32768); }),
            vb::kOverflow);
}

TEST_F(ScreenAndListHelpersTest, HorizontalExtentLetsTheListScrollSideways) {
  ShapedForm form;
  modHoriScrollBar::SetHorizontalExtent(form.list, 420);
  EXPECT_EQ(form.list.HorizontalExtent(), 420);
}

}  // namespace
