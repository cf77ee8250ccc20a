#include "shell/shell_globals.h"

#include "shell/create_object.h"
#include "shell/instance_state.h"

namespace shell {

namespace {
constexpr const char* kOutlookProgId = "Outlook.Application";

std::shared_ptr<outlook::Application> CreateOutlook() {
  return CreateObjectAs<outlook::Application>(kOutlookProgId);
}
}  // namespace

Globals& State() { return shell::ModuleState<Globals>(); }

const std::string& AppTitle() { return State().applicationTitle; }
void SetAppTitle(std::string title) { State().applicationTitle = std::move(title); }

std::shared_ptr<outlook::Application> OutlookAppOrCreate() {
  Globals& globals = State();
  if (!globals.gOutlookApp) globals.gOutlookApp = CreateOutlook();
  return globals.gOutlookApp;
}

std::shared_ptr<outlook::Application> AutoOutlookApp() {
  Globals& globals = State();
  if (!globals.gAutoOutlookApp) globals.gAutoOutlookApp = CreateOutlook();
  return globals.gAutoOutlookApp;
}

}  // namespace shell
