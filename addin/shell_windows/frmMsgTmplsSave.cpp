#include "addin/shell_windows/frmMsgTmplsSave.h"

#include <string>

#include "engine/sharing_switch.h"
#include "shell/instance_state.h"
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"

namespace {

// The module's data, one per add-in instance.
struct State {
  std::shared_ptr<frmMsgTmplsSave> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

}  // namespace

frmMsgTmplsSave::frmMsgTmplsSave() {
  forms::Designing design(*this);
  SetCaption("Create Template");
  Move(0, 0, 5595, 2355);
  Image1.SetPicture(kTemplateSaveHintPicture);
  Image1.Move(120, 120, 480, 480);
  lblCaption.Move(840, 120, 4575, 735);
  chkDoNotShow.SetCaption("Do not show this message again");
  chkDoNotShow.Move(840, 960, 4575, 255);
  cmdOK.SetCaption("&OK");
  cmdOK.SetDefault(true);
  cmdOK.Move(2040, 1440, 1455, 375);

  cmdOK.OnClick = [this] { cmdOK_Click(); };
}

// The texts name the application, whose title is known only once the add-in runs. The check
// box starts clear from its design.
void frmMsgTmplsSave::Form_Load() {
  SetCaption("Create Template - " + shell::AppTitle());
  lblCaption.SetCaption("Make changes to the template and then click Save Template on the " +
                        shell::AppTitle() + " toolbar.");
}

// Closing the hint any other way stores nothing.
void frmMsgTmplsSave::cmdOK_Click() {
  basGlobals::SaveCheckBox(settings::DoNotShowTmplSaveMsg, chkDoNotShow);
  Unload();
}

bool TemplateSaveHintWanted() {
  return settings::Get(settings::DoNotShowTmplSaveMsg, settings::kDoNotShowTmplSaveMsgDefault) ==
         "False";
}

std::shared_ptr<frmMsgTmplsSave> TemplateSaveHintWindow() {
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmMsgTmplsSave>();
  return instance;
}

void ReleaseTemplateSaveHintWindow() {
  Data().instance.reset();
}
