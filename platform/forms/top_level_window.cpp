#include "platform/forms/top_level_window.h"

#include "platform/forms/desktop.h"
#include "platform/forms/window_effects.h"

namespace forms {

TopLevelWindow::~TopLevelWindow() {
  for (Desktop* desktop : LiveDesktops()) desktop->Forget(*this);
  ForgetWindowEffects(*this);
}

}  // namespace forms
