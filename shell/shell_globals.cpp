/*
 * Keeps the shell's globals in the current add-in instance and hands out the two Outlook
 * application objects, each made from its ProgID on first need and cached in its own field.
 */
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

State& Data() { return shell::ModuleState<State>(); }

const std::string& AppTitle() { return Data().applicationTitle; }
void SetAppTitle(std::string title) { Data().applicationTitle = std::move(title); }

std::shared_ptr<outlook::Application> OutlookAppOrCreate() {
  State& globals = Data();
  // When CreateObject raises, nothing is stored, so the next call tries again.
  if (!globals.gOutlookApp) globals.gOutlookApp = CreateOutlook();
  return globals.gOutlookApp;
}

std::shared_ptr<outlook::Application> AutoOutlookApp() {
  State& globals = Data();
  if (!globals.gAutoOutlookApp) globals.gAutoOutlookApp = CreateOutlook();
  return globals.gAutoOutlookApp;
}

}  // namespace shell
