/*
 * Keeps the add-in instance's shell globals, the application title and two Outlook application
 * references, and hands them out. Both Outlook getters create their object on the first call that
 * finds it empty and keep it for later calls.
 */
#include "addin/shell_globals.h"

#include "addin/instance_state.h"
#include "com/registry.h"
#include "vb/error.h"

namespace shell {

namespace {
constexpr const char* kOutlookProgId = "Outlook.Application";

std::shared_ptr<outlook::Application> CreateOutlook() {
  auto application = std::dynamic_pointer_cast<outlook::Application>(com::CreateObject(kOutlookProgId));
  // A failed creation and an object of another type both end here as error kCannotCreateObject.
  if (!application) throw vb::Error(vb::kCannotCreateObject);
  return application;
}
}  // namespace

Globals& State() { return addin::ModuleState<Globals>(); }

const std::string& AppTitle() { return State().applicationTitle; }
void SetAppTitle(std::string title) { State().applicationTitle = std::move(title); }

std::shared_ptr<outlook::Application> OutlookAppOrCreate() {
  Globals& globals = State();
  if (!globals.gOutlookApp) globals.gOutlookApp = CreateOutlook();
  return globals.gOutlookApp;
}

std::shared_ptr<outlook::Application> AutoOutlookApp() {
  Globals& globals = State();
  // Filled by its own CreateOutlook call, apart from gOutlookApp, so creating one of the two never
  // fills the other.
  if (!globals.gAutoOutlookApp) globals.gAutoOutlookApp = CreateOutlook();
  return globals.gAutoOutlookApp;
}

}  // namespace shell
