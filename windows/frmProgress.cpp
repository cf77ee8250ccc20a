#include "windows/frmProgress.h"

#include "engine/template_scan.h"
#include "platform/forms/desktop.h"
#include "platform/forms/list_box.h"
#include "shell/instance_state.h"

namespace {

// The module's data, one per add-in instance; nothing outside this file needs it.
struct State {
  std::shared_ptr<frmProgress> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

// The template window's list, handed over only while a template window is loaded. Never
// raises: nothing may keep the scan from closing this window.
forms::ListBox* TemplateWindowList() {
  for (forms::Form* form : forms::TheDesktop().LoadedForms()) {
    if (form->Name() != "frmEmail") continue;
    for (forms::Control* control : form->AllControls()) {
      if (control->Name() == "lstEmails") return dynamic_cast<forms::ListBox*>(control);
    }
  }
  return nullptr;
}

}  // namespace

frmProgress::frmProgress() {
  forms::Designing design(*this);
  SetCaption("Loading E-mails");
  Move(0, 0, 5580, 1500);
  fra1progress.Move(120, 120, 5295, 855);
  lblStatus.Move(120, 180, 5055, 255);
  lbl1progressbar.Move(120, 480, 0, 255);
  lbl1bar.Move(120, 1800, 5055, 255);
  Image6.Move(120, 1020, 480, 360);
}

void frmProgress::Form_Activate() {
  Quillset::LoadTemplates(objFolder, objSharedFldr, TemplateWindowList(), true);
}

std::shared_ptr<frmProgress> ProgressWindow() {
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmProgress>();
  return instance;
}

void ReleaseProgressWindow() {
  Data().instance.reset();
}
