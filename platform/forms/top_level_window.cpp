#include "forms/top_level_window.h"

#include "forms/desktop.h"
#include "forms/window_effects.h"

namespace forms {

TopLevelWindow::~TopLevelWindow() {
  for (Desktop* desktop : LiveDesktops()) desktop->Forget(*this);
  ForgetWindowEffects(*this);
}

}  // namespace forms
