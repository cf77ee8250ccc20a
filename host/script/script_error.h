// ScriptError: a line of a script that cannot be carried out. It passes through the desktop's
// event dispatch like any fault of the person at the keyboard (it is a DesktopError), so that a
// line failing inside a modal window stops the whole script.
#pragma once

#include "platform/forms/desktop_error.h"

namespace host {

class ScriptError : public forms::DesktopError {
 public:
  using forms::DesktopError::DesktopError;
};

}  // namespace host
