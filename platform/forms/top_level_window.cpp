#include "forms/top_level_window.h"

#include "forms/desktop.h"

namespace forms {

TopLevelWindow::~TopLevelWindow() {
  for (Desktop* desktop : LiveDesktops()) desktop->Forget(*this);
}

}  // namespace forms
