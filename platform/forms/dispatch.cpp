#include "forms/dispatch.h"

#include <exception>
#include <string>

#include "forms/desktop_error.h"
#include "transcript/transcript.h"
#include "vb/error.h"

namespace forms {

void Dispatch(std::string_view source, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const DesktopError&) {
    throw;
  } catch (const vb::Error& error) {
    transcript::Record("error", "Unhandled error " + std::to_string(error.Number()) + " in " +
                                    std::string(source) + ": " + error.Description());
  } catch (const std::exception& error) {
    transcript::Record("error", "Unhandled error in " + std::string(source) + ": " + error.what());
  }
}

}  // namespace forms
