/*
 * Builds the About window's layout, fills its title, version and notice when it loads, and keeps
 * one shared window per add-in instance. The constructor places the controls in design mode and
 * hooks OK to closing. Form_Load reads the application title and version numbers at load time
 * rather than at construction. AboutWindow makes the window on first use, and ReleaseAboutWindow
 * drops it.
 */
#include "addin/shell_windows/frmAbout.h"

#include <string>

#include "shell/addin_version.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"

namespace {

// The module's data, one per add-in instance.
struct State {
  // Empty until AboutWindow first runs, and again after ReleaseAboutWindow.
  std::shared_ptr<frmAbout> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

constexpr char kDisclaimer[] =
    "Warning: this computer program is protected by copyright law and international treaties. "
    "Copying or distributing it, or any part of it, without permission may result in civil and "
    "criminal penalties.";
constexpr char kNotice[] = "Scribbet is made by Corbell. All rights reserved.";

}  // namespace

std::string AboutVersionText(int major, int minor, int revision) {
  return "Version " + std::to_string(major) + "." + std::to_string(minor) + "." +
         std::to_string(revision);
}

frmAbout::frmAbout() {
  forms::Designing design(*this);
  Move(0, 0, 5730, 3990);
  Image1.Move(240, 240, 540, 540);
  Image2.Move(240, 2760, 540, 540);
  lblTitle.Move(1050, 240, 4245, 480);
  lblVersion.Move(1050, 780, 4245, 225);
  lblDisclaimer.SetCaption(kDisclaimer);
  lblDisclaimer.Move(1050, 1125, 4245, 825);
  lblNotice.Move(1050, 2040, 4245, 480);
  cmdOK.SetCaption("OK");
  cmdOK.SetDefault(true);
  cmdOK.SetCancel(true);
  cmdOK.Move(4245, 3000, 1260, 345);
  // These three stay hidden, and only OK gets a click handler.
  lblLink.SetVisible(false);
  chkHidden.SetVisible(false);
  cmdSysInfo.SetCaption("&System Info...");
  cmdSysInfo.SetVisible(false);

  cmdOK.OnClick = [this] { cmdOK_Click(); };
}

// The title is read here rather than in the constructor, so a title set after the window was built
// still shows.
void frmAbout::Form_Load() {
  SetCaption("About " + shell::AppTitle());
  lblTitle.SetCaption(shell::AppTitle());
  lblVersion.SetCaption(
      AboutVersionText(shell::kVersionMajor, shell::kVersionMinor, shell::kVersionRevision));
  lblNotice.SetCaption(kNotice);
}

void frmAbout::cmdOK_Click() {
  // The shared instance stays held in State, so the next AboutWindow returns this same object.
  Unload();
}

std::shared_ptr<frmAbout> AboutWindow() {
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmAbout>();
  return instance;
}

void ReleaseAboutWindow() {
  Data().instance.reset();
}
