// What Windows does to a window beyond forms' own properties: its shape (a region), the
// picture it draws as its background, the layered style with its opacity, the top-most band,
// and a drag started as if its caption had been grabbed. The stand-in keeps one record per
// window and shows every change in the transcript ("effect" entries: "<form>: <change>").
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/region.h"

namespace forms {

struct WindowEffects {
  std::optional<Region> region;  // none: the window's full rectangle
  std::string picture;           // resource name of the window's own picture
  bool layered = false;
  std::optional<std::uint8_t> alpha;  // set by SetLayeredWindowAttributes
  bool topmost = false;
  int captionDrags = 0;
};

// The window's record; the defaults for a window nothing was done to.
WindowEffects EffectsOf(const TopLevelWindow& window);

// SetWindowRgn: the window takes the region (and owns it).
void SetWindowRegion(Form& window, Region region);
void SetWindowPicture(Form& window, std::string resourceName);
// SetWindowLong with WS_EX_LAYERED added.
void SetLayeredStyle(Form& window);
// SetLayeredWindowAttributes with LWA_ALPHA; false (nothing changes) when the window is not
// layered.
bool SetLayeredAlpha(Form& window, std::uint8_t alpha);
// SetWindowPos with HWND_TOPMOST or HWND_NOTOPMOST.
void SetTopmost(Form& window, bool topmost);
// WM_NCLBUTTONDOWN with HTCAPTION: the window moves with the mouse until the button is let go.
void StartCaptionDrag(Form& window);

// Drops the record of a window that goes away.
void ForgetWindowEffects(const TopLevelWindow& window);

}  // namespace forms
