// The main-window ribbon's callbacks of Connect: each entry of the add-in's menu runs one
// template operation or opens one window. The same callback serves its entry on every tab, so
// none looks at the control. The operations report their own failures; a window that cannot
// be loaded goes back to Office.
#include "addin/Connect.h"
#include "addin/shell_windows/frmAbout.h"
#include "addin/shell_windows/frmSettings.h"
#include "engine/help_files.h"
#include "engine/support_email.h"
#include "engine/template_window_requests.h"
#include "engine/templates_from_selection.h"
#include "platform/forms/constants.h"
#include "scheduling/frmWizard.h"

namespace {

constexpr vb::Integer kReply = 1;
constexpr vb::Integer kReplyToAll = 2;
constexpr vb::Integer kForward = 3;

}  // namespace

void Connect::cbbETemplates_Click(const RibbonControl& /*control*/) {
  basGlobals::ShowTemplates();
}

// With nothing to take from the main window, a new empty e-mail opens to be written as one.
void Connect::cbbECreateTempl_Click(const RibbonControl& /*control*/) {
  Quillset::SaveSelectionAsTemplate(true);
}

void Connect::cbbENewMailUsingTempl_Click(const RibbonControl& /*control*/) {
  basGlobals::ShowNewMailUsingTemplate();
}

// The operation itself turns down a selection that is no mail (an appointment on the
// calendar's tab, say).
void Connect::cbbEReplyUsingTempl_Click(const RibbonControl& /*control*/) {
  basGlobals::Expl_ReplyUsingTempl(kReply);
}

void Connect::cbbEReplyALLUsingTempl_Click(const RibbonControl& /*control*/) {
  basGlobals::Expl_ReplyUsingTempl(kReplyToAll);
}

void Connect::cbbEForwardUsingTempl_Click(const RibbonControl& /*control*/) {
  basGlobals::Expl_ReplyUsingTempl(kForward);
}

// None of the ribbons the add-in hands Outlook shows these four; they are reached by name.
void Connect::cbbECreateNewActionProc_Click(const RibbonControl& /*control*/) {
  ShowSchedulingWizard(frmWizard::kStartNewMail);
}
void Connect::cbbEReplyUsingProc_Click(const RibbonControl& /*control*/) {
  ShowSchedulingWizard(frmWizard::kStartReplyToSelection);
}
void Connect::cbbEReplyAllUsingProc_Click(const RibbonControl& /*control*/) {
  ShowSchedulingWizard(frmWizard::kStartReplyAllToSelection);
}
void Connect::cbbEForwardUsingProc_Click(const RibbonControl& /*control*/) {
  ShowSchedulingWizard(frmWizard::kStartForwardSelection);
}

void Connect::cbbESettings_Click(const RibbonControl& /*control*/) {
  SettingsWindow()->Show(forms::vbModal);
}

void Connect::cbbESupport_Click(const RibbonControl& /*control*/) {
  basGlobals::CreateSupportEmail();
}

void Connect::cbbEHelp_Click(const RibbonControl& /*control*/) {
  basHTML::ShowManual();
}

void Connect::cbbETutorial_Click(const RibbonControl& /*control*/) {
  basHTML::ShowTutorial();
}

void Connect::cbbEAbout_Click(const RibbonControl& /*control*/) {
  AboutWindow()->Show(forms::vbModal);
}
