#include "platform/forms/dispatch.h"

#include <exception>
#include <string>

#include "platform/forms/desktop.h"
#include "platform/forms/desktop_error.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/error.h"

namespace forms {

namespace {
// How many event handlers are running since the last outside input.
int gDepth = 0;

struct DepthGuard {
  DepthGuard() { ++gDepth; }
  ~DepthGuard() { --gDepth; }
};
}  // namespace

OutsideInput::OutsideInput() : savedDepth_(gDepth) {
  gDepth = 0;
}
OutsideInput::~OutsideInput() {
  gDepth = savedDepth_;
}

void Dispatch(std::string_view source, const std::function<void()>& handler) {
  if (gDepth > 0) {
    // Fired by a handler's own code: its failure is that handler's to deal with.
    DepthGuard inside;
    handler();
    return;
  }
  try {
    DepthGuard outermost;
    handler();
  } catch (const DesktopError&) {
    throw;
  } catch (const vb::Error& error) {
    transcript::Record("error", "Unhandled error " + std::to_string(error.Number()) + " in " +
                                    std::string(source) + ": " + error.Description());
  } catch (const std::exception& error) {
    transcript::Record("error", "Unhandled error in " + std::string(source) + ": " + error.what());
  }
  // Synthetic keys the handler sent arrive once it is over, as after a message.
  TheDesktop().DeliverPostedKeys();
}

}  // namespace forms
