// DesktopError: a script or a test asked the desktop for something a person could not do (click
// a disabled button, answer a message box with a button it does not have), or left unanswered
// what a person would have had to answer. Event dispatch never swallows it, so the script or
// test that caused it sees it.
#pragma once

#include <stdexcept>

namespace forms {

class DesktopError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace forms
