/*
 * Tests turning a picture into a window region, and setting a window's opacity, top-most state and
 * caption dragging. Each test builds a fresh ShapedForm, a form with a picture box and a list box.
 * For the region tests, ShowPicture paints the given rows into a bitmap, registers it under a name
 * and sizes the picture box to match. MakeRegionFromPicture then reads the picture back against a
 * key colour, and the resulting rects are compared with the runs expected. The other tests call
 * the opacity, top-most and drag helpers and check what forms::EffectsOf and the transcript
 * recorded for the form.
 */
#include "windows/window_shape.h"

#include <string>
#include <vector>

#include "addin_fixture.h"
#include "error_number.h"
#include "platform/forms/bitmap.h"
#include "platform/forms/desktop.h"
#include "platform/forms/list_box.h"
#include "platform/forms/window_effects.h"
#include "platform/vb/error.h"

namespace {

using test_support::ErrorNumberOf;

using WindowShapeTest = addin_test::AddinTest;

class ShapedForm : public forms::Form {
 public:
  forms::PictureBox picture{*this, "picture"};
  forms::ListBox list{*this, "list"};
};

// kKey is the colour left out of every region; kA and kB are two other colours, so a test can show
// that different non-key colours side by side still make one run.
constexpr std::uint32_t kKey = 0xFFFFFF;
constexpr std::uint32_t kA = 0x00FFFF;
constexpr std::uint32_t kB = 0x0000FF;

// A picture of the rows given (one colour per pixel), shown in the form's picture box at its
// full size.
void ShowPicture(ShapedForm& form, const std::string& name,
                 const std::vector<std::vector<std::uint32_t>>& rows) {
  // The width comes from the first row, so every case needs at least one row, and every row must
  // be as long as the first.
  forms::Bitmap bitmap(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), 0);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) bitmap.SetPixel(x, y, rows[y][x]);
  }
  forms::RegisterPicture(name, bitmap);
  form.picture.SetPicture(name);
  // Sizes are set in twips at 15 per pixel. A 5-pixel row gives 75 twips, which the scale test
  // reads back on a 12-twips-per-pixel screen.
  form.picture.SetWidth(bitmap.width * 15);
  form.picture.SetHeight(bitmap.height * 15);
}

// --- Region from a picture

TEST_F(WindowShapeTest, RegionHoldsTheRunsOfPixelsThatAreNotTheKeyColour) {
  struct Case {
    std::string what;
    std::vector<std::vector<std::uint32_t>> rows;
    std::vector<forms::PixelRect> runs;
  };
  // Runs are {left, top, right, bottom} with right and bottom exclusive. In "key, A, A, key, B", x
  // 1 and 2 of row 0 give {1, 0, 3, 1}, and x 4 gives {4, 0, 5, 1}. The second case shows that kA
  // and kB next to each other make one run, and that runs never span two rows.
  const std::vector<Case> cases = {
      {"every pixel the key colour", {{kKey, kKey}, {kKey, kKey}}, {}},
      {"no key-coloured pixel", {{kA, kB, kA}, {kB, kB, kB}}, {{0, 0, 3, 1}, {0, 1, 3, 2}}},
      {"key, A, A, key, B", {{kKey, kA, kA, kKey, kB}}, {{1, 0, 3, 1}, {4, 0, 5, 1}}},
      {"a run to the row's end, then a blank row",
       {{kKey, kKey, kA}, {kKey, kKey, kKey}, {kA, kKey, kKey}},
       {{2, 0, 3, 1}, {0, 2, 1, 3}}},
  };
  // Each case registers its bitmap under its own name, region_test_1, region_test_2 and so on, so
  // no case reads another case's picture.
  int picture = 0;
  for (const Case& c : cases) {
    ShapedForm form;
    ShowPicture(form, "region_test_" + std::to_string(++picture), c.rows);
    const forms::Region region = basCustom::MakeRegionFromPicture(form.picture, kKey);
    EXPECT_EQ(region.Rects(), c.runs) << c.what;
  }
}

TEST_F(WindowShapeTest, RegionCountsThePicturesPixelsByTheScreensScale) {
  // The scale is changed before the form is made, so the picture box's twips size is converted at
  // 12 twips per pixel rather than 15.
  desktop->Screen().SetTwipsPerPixel(12, 12);
  ShapedForm form;
  ShowPicture(form, "region_scale_test", {{kA, kA, kA, kA, kA}});
  // 5 * 15 twips on a 12-twips-per-pixel screen: 6.25 pixels, rounded to 6; the sixth lies
  // outside the picture and reads as no colour at all.
  const forms::Region region = basCustom::MakeRegionFromPicture(form.picture, kKey);
  EXPECT_EQ(region.Rects(), (std::vector<forms::PixelRect>{{0, 0, 6, 1}}));
}

// --- Opacity, top-most, dragging

TEST_F(WindowShapeTest, OpacityMakesTheWindowLayeredFirst) {
  ShapedForm form;
  // Per the test's name, the layered style must be on before the alpha is applied. The transcript
  // line checks that the change was recorded under the form's class name.
  basFadeForm::SetFormOpacity(form, 200);
  EXPECT_TRUE(forms::EffectsOf(form).layered);
  EXPECT_EQ(forms::EffectsOf(form).alpha, 200);
  EXPECT_TRUE(transcript::Current().Contains("effect", "ShapedForm: opacity 200"));
}

TEST_F(WindowShapeTest, AnOpacityOutsideAByteSetsTheLayeredStyleOnlyAndOverflows) {
  // 256 and -1 both lie outside 0 to 255. For each, the call must raise overflow after setting the
  // layered style, and leave no alpha recorded.
  for (std::int16_t alpha : {std::int16_t{256}, std::int16_t{-1}}) {
    ShapedForm form;
    EXPECT_EQ(ErrorNumberOf([&] { basFadeForm::SetFormOpacity(form, alpha); }), vb::kOverflow);
    EXPECT_TRUE(forms::EffectsOf(form).layered) << alpha;
    EXPECT_FALSE(forms::EffectsOf(form).alpha.has_value()) << alpha;
  }
}

TEST_F(WindowShapeTest, TopMostSwitchesOnAndOffWithoutMovingTheWindow) {
  ShapedForm form;
  // The position is set first, so the later checks can show that switching top-most on and off
  // leaves left and top unchanged.
  form.Move(100, 200, 3000, 2000);
  basMoveForm::SetFormTopmost(form, true);
  EXPECT_TRUE(forms::EffectsOf(form).topmost);
  basMoveForm::SetFormTopmost(form, false);
  EXPECT_FALSE(forms::EffectsOf(form).topmost);
  EXPECT_EQ(form.Left(), 100);
  EXPECT_EQ(form.Top(), 200);
}

TEST_F(WindowShapeTest, DraggingStartsOnlyForTheLeftButtonInTheTopBand) {
  struct Case {
    std::int16_t button;
    float y;
    int drags;
  };
  // Each case is {button, y, expected drags}. Button 1 at y 0 and 499 drags once; at y 500 it does
  // not, so the band is y below 500. Buttons 2 and 4 never drag, even inside the band.
  const std::vector<Case> cases = {{1, 499, 1}, {1, 0, 1}, {1, 500, 0}, {2, 0, 0}, {4, 100, 0}};
  for (const Case& c : cases) {
    ShapedForm form;
    basMoveForm::DragForm(form, c.button, 10, c.y);
    // captionDrags counts the caption drags started on this form, so a fresh form per case starts
    // from zero.
    EXPECT_EQ(forms::EffectsOf(form).captionDrags, c.drags) << c.button << " at " << c.y;
  }
}

}  // namespace
