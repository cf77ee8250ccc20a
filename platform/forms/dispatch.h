// The one road by which every event handler of a form or control runs. An event that comes
// from outside the add-in's code (a person's action, a key, a timer, a popup choice) is the
// outermost one: when its handler lets an error escape, the error is recorded in the transcript
// as an unhandled error and the window stays usable; it never reaches the desktop. An event that
// a handler's own code fires (setting ListIndex or Text inside a handler) passes the error on to
// that handler, as Visual Basic does, so the handler's error handling sees it. DesktopError
// always goes through, since it reports a fault of the script or test, not of a handler.
#pragma once

#include <functional>
#include <string_view>

namespace forms {

// Runs the handler; `source` names it as "form.control_Event" for the transcript.
void Dispatch(std::string_view source, const std::function<void()>& handler);

// While it lives, events are outermost again: the desktop opens one wherever input from outside
// the add-in's code arrives (a modal window's driver, DoEvents, keys, timers, popup choices).
class OutsideInput {
 public:
  OutsideInput();
  ~OutsideInput();
  OutsideInput(const OutsideInput&) = delete;
  OutsideInput& operator=(const OutsideInput&) = delete;

 private:
  int savedDepth_;
};

}  // namespace forms
