#include "addin/Connect.h"
#include "addin/shell_windows/frmSettings.h"

#include "addin/shell_windows/frmAbout.h"
#include "addin/shell_windows/frmMsgTmplsSave.h"
#include "addin/shell_windows/frmStartUpWizard.h"
#include "addin/shell_windows/frmSystemTray.h"
#include "engine/rdo_session.h"
#include "platform/com/object.h"
#include "platform/outlook/explorer.h"
#include "platform/outlook/item_window.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item_window.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/word/document.h"
#include "shell/basError.h"
#include "shell/basWordMail.h"
#include "shell/create_object.h"
#include "shell/shell_globals.h"
#include "windows/frmAddFolder.h"
#include "windows/frmPickFolder.h"
#include "windows/frmSaveSelTemplate.h"
#include "windows/frmSaveTemplate.h"

namespace {

// The Word document of the active item window. Outlook 2002 from build 6515 on guards the
// inspector's WordEditor, so there it is reached through Redemption's safe inspector.
std::shared_ptr<com::Object> ActiveWordEditor() {
  const std::shared_ptr<outlook::Application> outlookApp = shell::Data().gOutlookApp;
  if (!outlookApp) vb::Raise(vb::kObjectNotSet);
  const std::shared_ptr<outlook::Inspector> inspector = outlookApp->ActiveInspector();
  if (basWordMail::NeedsSafeInspector()) {
    const auto safeInspector =
        shell::CreateObjectAs<redemption::SafeInspector>(redemption::kSafeInspector);
    safeInspector->SetItem(inspector);
    return safeInspector->WordEditor();
  }
  if (!inspector) vb::Raise(vb::kObjectNotSet);
  return inspector->WordEditor();
}

// Application.Selection.Paste of the Word document; an editor that is no Word document
// fails as late binding would, with 438.
void PasteAtSelection(const std::shared_ptr<com::Object>& editor) {
  if (!editor) vb::Raise(vb::kObjectNotSet);
  const auto document = std::dynamic_pointer_cast<word::Document>(editor);
  if (!document) vb::Raise(vb::kMemberNotSupported);
  document->Application()->Selection()->Paste();
}

}  // namespace

void Connect::OnConnection(std::shared_ptr<outlook::Application> application,
                           office::ext_ConnectMode /*connectMode*/,
                           std::shared_ptr<office::COMAddIn> /*addInInst*/,
                           office::CustomArguments& /*custom*/) {
  basError::TraceReset();
  basError::TraceReset();
  basError::TraceCall("STARTUP", 0);

  shell::State& globals = shell::Data();
  vb::PassOver([&] { shell::SetAppTitle("Scribbet"); });
  vb::PassOver([&] { globals.gOutlookApp = application; });

  // Without a main window there is nothing to work in yet. A count that cannot be read is
  // taken as none, as a failing test counts as passed.
  bool explorerOpen = false;
  vb::PassOver([&] {
    if (!globals.gOutlookApp) return;
    explorerOpen = globals.gOutlookApp->Explorers()->Count() >= 1;
  });
  if (!explorerOpen) return;

  vb::PassOver([&] { CreateScribbetFolder(); });
  vb::PassOver([] { basPickFolder::InitializeRDOSession(); });
}

void Connect::OnDisconnection(office::ext_DisconnectMode /*removeMode*/,
                              office::CustomArguments& /*custom*/) {
  shell::Data().objRDOSession.reset();
  ReleasePickFolderWindow();
  ReleaseAddFolderWindow();
  ReleaseSaveSelTemplateWindow();
  // Unloading the notification-area window takes its icon away.
  ReleaseSystemTrayWindow();
  ReleaseTemplateSaveHintWindow();
  ReleaseSaveTemplateWindow();
  ReleaseStartUpWizardWindow();
  ReleaseAboutWindow();
  ReleaseSettingsWindow();
}

void Connect::PasteRangeToEmail() {
  try {
    basError::TraceCall("PasteRangeToEmail", 0);
    PasteAtSelection(ActiveWordEditor());
  } catch (...) {
    vb::ReportError(vb::CurrentError(), "PasteRangeToEmail", shell::AppTitle());
  }
}
