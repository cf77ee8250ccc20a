/*
 * Builds the balloon hint window and runs it until it closes itself. At load it takes its size
 * from a resource picture chosen by size plus style. It cuts its shape from that picture and stays
 * top-most. It then sets the pointer's corner on the anchor and lays out the close button, text
 * and link as fractions of its own size. Three timers share the opacity: the 30-second countdown
 * starts the fade, the fade timer lowers the opacity each tick until the window unloads, and the
 * watch timer unloads it when the person turns to a window with another title. Moving the mouse
 * over the window makes it opaque again and restarts the countdown.
 */
#include "windows/frmToolTip.h"

#include "platform/forms/bitmap.h"
#include "platform/forms/desktop.h"
#include "platform/forms/window_effects.h"
#include "platform/vb/failure.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "resources/pictures.h"
#include "windows/link_colours.h"
#include "windows/window_shape.h"

namespace {

constexpr std::int16_t kOpaque = 255;
// With 255 lowered by 7 each tick, the opacity is 3 after 36 ticks and falls below zero on the
// 37th, which unloads the window.
constexpr std::int16_t kFadeStep = 7;

int Twips(double value) {
  return vb::CLng(value);
}

bool PointsDown(std::int16_t style) {
  return style == 3 || style == 4;
}

}  // namespace

frmToolTip::frmToolTip() {
  forms::Designing design(*this);
  SetCaption("");
  lblTip.SetLeft(240);
  lblNewFolder.Move(240, 0, 2500, 255);
  lblNewFolder.SetCaption("I need to add a new folder");
  lblNewFolder.SetForeColor(basGlobals::kLinkNormalColour);
  imgClose.SetPicture(std::string(resources::kClosePicture));
  imgClose.Move(0, 0, 210, 210);
  picBackGround.SetLeft(-30000);
  // Interval in milliseconds, so the fade starts 30 seconds after the countdown starts or
  // restarts.
  tmrUnloadAtTime.SetInterval(30000);
  tmrFadeForm.SetInterval(1);
  // The fade stays off until StartFade turns it on.
  tmrFadeForm.SetEnabled(false);
  tmrMonitorLostFocus.SetInterval(100);

  lblTip.OnClick = [this] { lblTip_Click(); };
  lblTip.OnMouseMove = [this](std::int16_t, std::int16_t, float, float) { lblTip_MouseMove(); };
  lblNewFolder.OnClick = [this] { lblNewFolder_Click(); };
  lblNewFolder.OnMouseMove = [this](std::int16_t, std::int16_t, float, float) {
    lblNewFolder_MouseMove();
  };
  imgClose.OnClick = [this] { imgClose_Click(); };
  tmrUnloadAtTime.OnTimer = [this] { tmrUnloadAtTime_Timer(); };
  tmrFadeForm.OnTimer = [this] { tmrFadeForm_Timer(); };
  tmrMonitorLostFocus.OnTimer = [this] { tmrMonitorLostFocus_Timer(); };
}

void frmToolTip::Form_Load() {
  // Cleared so the watch's first tick compares the foreground with nothing.
  lastForeground_ = nullptr;

  // The balloon picture gives the window its size...
  picBackGround.SetPicture(resources::LoadResPicture(intToolTipSize + intToolTipStyle));
  const forms::Bitmap* bitmap = forms::FindPicture(picBackGround.Picture());
  const forms::Screen& screen = forms::TheDesktop().Screen();
  // Bitmap pixels times twips per pixel, e.g. 200 pixels at 15 twips per pixel gives 3000 twips.
  picBackGround.SetWidth(bitmap->width * screen.TwipsPerPixelX());
  picBackGround.SetHeight(bitmap->height * screen.TwipsPerPixelY());
  SetHeight(picBackGround.Height());
  SetWidth(picBackGround.Width());

  // ...and its shape: everything but the background colour of its corner.
  const std::uint32_t keyColour = forms::GetPixel(picBackGround, 0, 0);
  forms::Region region = basCustom::MakeRegionFromPicture(picBackGround, keyColour);
  forms::SetWindowPicture(*this, picBackGround.Picture());
  forms::SetWindowRegion(*this, std::move(region));
  basMoveForm::SetFormTopmost(*this, true);

  // Placing needs the size just set from the picture.
  PlaceByStyle();
  lblTip.SetCaption(strTip);
  opacity_ = kOpaque;

  if (blnShowlbl) {
    lblNewFolder.SetCaption(lblCaption);
    lblNewFolder.SetVisible(true);
  } else {
    lblNewFolder.SetVisible(false);
  }

  PositionCloseButton();
  SizeLabel();
  if (blnShowlbl) PositionLink();
  Resize_For_Resolution();
}

// The pointer's corner sits on the anchor.
void frmToolTip::PlaceByStyle() {
  const int width = Width();
  const int height = Height();
  // Styles 1 and 2 put the window above the anchor and styles 3 and 4 below it; odd styles put the
  // left edge on the anchor, even ones the right edge. For example, style 2 with the anchor at
  // (5000, 4000) and a 3000 by 1500 window moves it to (2000, 2500). Any other style leaves the
  // window where it is.
  switch (intToolTipStyle) {
    case 1:
      Move(lngLeft, lngTop - height, width, height);
      break;
    case 2:
      Move(lngLeft - width, lngTop - height, width, height);
      break;
    case 3:
      Move(lngLeft, lngTop, width, height);
      break;
    case 4:
      Move(lngLeft - width, lngTop, width, height);
      break;
    default:
      break;
  }
}

void frmToolTip::PositionCloseButton() {
  imgClose.SetLeft(Twips(0.91 * Width()));
  // The close button sits at 91% of the width. When the window hangs below the anchor (styles 3
  // and 4) its top is lower, at 20% of the height instead of 5%.
  imgClose.SetTop(Twips((PointsDown(intToolTipStyle) ? 0.2 : 0.05) * Height()));
}

void frmToolTip::SizeLabel() {
  // The text starts lower for styles 3 and 4 (30% instead of 10% of the height).
  lblTip.SetTop(Twips((PointsDown(intToolTipStyle) ? 0.3 : 0.1) * Height()));
  lblTip.SetWidth(Twips(0.85 * Width()));
  lblTip.SetHeight(Twips(0.85 * Height()));
}

void frmToolTip::PositionLink() {
  if (intToolTipStyle == 1 || intToolTipStyle == 2) {
    // Sizes other than 0 put the link at 70% of the height, size 0 at 60%. Styles 3 and 4 put it
    // on the bottom edge.
    lblNewFolder.SetTop(Twips((intToolTipSize != 0 ? 0.7 : 0.6) * Height()));
  } else if (PointsDown(intToolTipStyle)) {
    lblNewFolder.SetTop(Height() - lblNewFolder.Height());
  }
}

void frmToolTip::Resize_For_Resolution() {
  // The same small text on every screen.
  vb::PassOver([&] { lblTip.SetFontSize(6); });
}

void frmToolTip::StartFade() {
  tmrFadeForm.SetEnabled(true);
}

// --- Handlers

void frmToolTip::Form_MouseMove(std::int16_t, std::int16_t, float, float) {
  // The person is reading: opaque again and a fresh countdown.
  opacity_ = kOpaque;
  basFadeForm::SetFormOpacity(*this, opacity_);
  // Stops a fade already under way.
  tmrFadeForm.SetEnabled(false);
  tmrUnloadAtTime.SetEnabled(false);
  // Turning the timer off and on again restarts its 30 seconds.
  tmrUnloadAtTime.SetEnabled(true);
  basGlobals::SetLinkNormalColour(lblNewFolder);
}

void frmToolTip::Form_MouseDown(std::int16_t button, std::int16_t, float x, float y) {
  basMoveForm::DragForm(*this, button, x, y);
}

void frmToolTip::Form_Click() {
  StartFade();
}

void frmToolTip::lblTip_Click() {
  StartFade();
}

void frmToolTip::lblTip_MouseMove() {
  basGlobals::SetLinkNormalColour(lblNewFolder);
}

void frmToolTip::lblNewFolder_MouseMove() {
  basGlobals::SetLinkHoverColour(lblNewFolder);
}

void frmToolTip::lblNewFolder_Click() {
  // Raises the flag inverted (0 gives 1, 1 gives 0); any other value raises nothing.
  if (intFldrTip == 0) {
    ShowNewTip.Raise(1);
  } else if (intFldrTip == 1) {
    ShowNewTip.Raise(0);
  }
}

void frmToolTip::imgClose_Click() {
  Unload();
}

void frmToolTip::tmrUnloadAtTime_Timer() {
  StartFade();
  // Turned off so the countdown starts the fade only once.
  tmrUnloadAtTime.SetEnabled(false);
}

void frmToolTip::tmrFadeForm_Timer() {
  opacity_ = static_cast<std::int16_t>(opacity_ - kFadeStep);
  if (opacity_ <= 0) {
    Unload();
    return;
  }
  // If the opacity cannot be set, the window unloads rather than stay half faded.
  if (!vb::PassOver([&] { basFadeForm::SetFormOpacity(*this, opacity_); })) Unload();
}

void frmToolTip::tmrMonitorLostFocus_Timer() {
  // Lets pending messages run before the foreground window is read.
  forms::DoEvents();
  const forms::TopLevelWindow* foreground = forms::TheDesktop().Foreground();
  const forms::TopLevelWindow* previous = lastForeground_;
  lastForeground_ = foreground;
  // Nothing to check while the foreground is unchanged since the last tick or is this window
  // itself.
  if (foreground == previous || foreground == this) return;

  const std::string title = foreground != nullptr ? vb::Left(foreground->Title(), 255) : "";
  // Compares at most 255 characters of the title, trimmed and without regard to case. With no
  // foreground the title is empty, which keeps the window only when the parent caption is blank.
  if (vb::UCase(vb::Trim(title)) != vb::UCase(vb::Trim(strParentCaption))) Unload();
}
