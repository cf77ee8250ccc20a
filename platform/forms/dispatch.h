// The one road by which every event handler of a form or control runs. A handler that lets an
// error escape has it recorded in the transcript as an unhandled error, and the window it
// belongs to stays usable: the error never reaches the desktop or the code that fired the event.
// Only DesktopError goes through, since it reports a fault of the script or test, not of the
// handler.
#pragma once

#include <functional>
#include <string_view>

namespace forms {

// Runs the handler; `source` names it as "form.control_Event" for the transcript.
void Dispatch(std::string_view source, const std::function<void()>& handler);

}  // namespace forms
