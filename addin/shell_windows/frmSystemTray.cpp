#include "addin/shell_windows/frmSystemTray.h"

#include "addin/shell_windows/frmMsgTmplsSave.h"
#include "engine/template_window_requests.h"
#include "engine/templates_from_selection.h"
#include "platform/forms/constants.h"
#include "platform/forms/desktop.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/item_window.h"
#include "platform/vb/error.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "platform/win/machine.h"
#include "shell/basWordMail.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"

namespace {

// The module's data, one per add-in instance.
struct State {
  std::shared_ptr<frmSystemTray> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

void ShowTemplateSaveHint() {
  TemplateSaveHintWindow()->Show(forms::vbModal);
}

// Before Outlook 2007 an e-mail written in Word shows Word's own toolbar, not the add-in's, so
// the hint about the add-in's toolbar would mislead there; from 2007 it always fits. Anything
// that cannot be read (no item window, no Outlook) leaves the hint out rather than failing the
// finished command.
bool HintFitsTheNewItemWindow() {
  try {
    const auto& application = shell::Data().gOutlookApp;
    if (!application) return false;
    if (vb::CLng(basWordMail::OutlookVersion()) >= 12) return true;
    const auto inspector = application->ActiveInspector();
    if (!inspector) return false;
    return inspector->EditorType() != outlook::olEditorWord;
  } catch (const vb::Error&) {
    return false;
  }
}

// After Outlook's last window closed the add-in lets go of Outlook until a window opens again,
// yet the icon stays. Its commands take hold of Outlook again first; when Outlook cannot be
// reached they say so and open nothing.
bool OutlookAtHand() {
  try {
    shell::OutlookAppOrCreate();
    return true;
  } catch (const vb::Error&) {
    vb::MsgBox("Outlook has no window open, and " + shell::AppTitle() + " cannot reach it." +
                   vb::vbCrLf + vb::vbCrLf + "Please open Outlook and try again.",
               vb::vbExclamation, "Outlook Not Found - " + shell::AppTitle());
    return false;
  }
}

}  // namespace

frmSystemTray::frmSystemTray() {
  forms::Designing design(*this);
  SetCaption("Scribbet");
  Move(0, 0, 1800, 1200);
  mnuBar.SetCaption("mnuBar");
  mnuBar.SetVisible(false);
  cmdTemplate.SetCaption("&Templates");
  cmdtmplFromClipBoard.SetCaption("&Create Template From Clipboard");
  cmdCreateTempl.SetCaption("C&reate Template");

  cmdTemplate.OnClick = [this] { cmdTemplate_Click(); };
  cmdtmplFromClipBoard.OnClick = [this] { cmdtmplFromClipBoard_Click(); };
  cmdCreateTempl.OnClick = [this] { cmdCreateTempl_Click(); };
}

void frmSystemTray::ShowInSysTray(const std::string& tip) {
  nid_ = {};
  nid_.cbSize = win::kNotifyIconDataSize;
  nid_.hWnd = Handle();
  nid_.uID = kSystemTrayIconId;
  nid_.uFlags = win::NIF_MESSAGE | win::NIF_ICON | win::NIF_TIP;
  nid_.uCallbackMessage = win::WM_MOUSEMOVE;
  nid_.hIcon = kSystemTrayIconHandle;
  win::SetTip(nid_, tip);
  // What the shell answers changes nothing here: without an icon there is simply no menu.
  win::CurrentMachine().NotificationArea().ShellNotifyIcon(win::NIM_ADD, nid_);
  Hide();
}

void frmSystemTray::Form_Load() {
  ShowInSysTray(kSystemTrayTip);
}

// The same record as the add, so the same window and id.
void frmSystemTray::Form_Unload(int& /*cancel*/) {
  win::CurrentMachine().NotificationArea().ShellNotifyIcon(win::NIM_DELETE, nid_);
}

// The icon calls back with the mouse-move message; its mouse code stands where a real mouse
// move carries the horizontal position in pixels, which arrives here in twips.
void frmSystemTray::Form_MouseMove(std::int16_t /*button*/, std::int16_t /*shift*/, float x,
                                   float /*y*/) {
  forms::Desktop& desktop = forms::TheDesktop();
  const auto code =
      static_cast<std::uint32_t>(x / static_cast<float>(desktop.Screen().TwipsPerPixelX()));
  switch (code) {
    case win::WM_LBUTTONUP:
    case win::WM_LBUTTONDBLCLK:
    case win::WM_RBUTTONUP:
      // In the foreground, the window's popup closes when the person clicks elsewhere.
      desktop.BringToFront(*this);
      PopupMenu(mnuBar);
      break;
    default:
      break;
  }
}

void frmSystemTray::cmdTemplate_Click() {
  if (!OutlookAtHand()) return;
  basGlobals::ShowTemplates();
}

void frmSystemTray::cmdtmplFromClipBoard_Click() {
  if (!OutlookAtHand()) return;
  Quillset::CreateTemplFromClipBoard();
  if (TemplateSaveHintWanted()) ShowTemplateSaveHint();
}

void frmSystemTray::cmdCreateTempl_Click() {
  if (!OutlookAtHand()) return;
  Quillset::SaveSelectionAsTemplate(true);
  if (TemplateSaveHintWanted() && HintFitsTheNewItemWindow()) ShowTemplateSaveHint();
}

std::shared_ptr<frmSystemTray> SystemTrayWindow() {
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmSystemTray>();
  return instance;
}

void ReleaseSystemTrayWindow() {
  auto& instance = Data().instance;
  if (instance && instance->IsLoaded()) instance->Unload();
  instance.reset();
}
