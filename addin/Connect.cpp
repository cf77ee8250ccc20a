#include "addin/Connect.h"

#include "addin/basExplCol.h"
#include "addin/shell_windows/frmSettings.h"
#include "addin/version_gate.h"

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
#include "process/clsProcess.h"
#include "process/frmProcEvent.h"
#include "process/frmProcTemplate.h"
#include "process/frmProcTemplateList.h"
#include "scheduling/frmCalendar.h"
#include "scheduling/frmCreateEmail.h"
#include "scheduling/frmEditApptDetails.h"
#include "scheduling/frmOpenDeleteEvents.h"
#include "scheduling/frmRescheduleWizard.h"
#include "scheduling/frmSelectEmail.h"
#include "scheduling/frmWizard.h"
#include "shell/basError.h"
#include "shell/basWordMail.h"
#include "shell/build_configuration.h"
#include "shell/create_object.h"
#include "shell/instance_state.h"
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"
#include "platform/forms/constants.h"
#include "platform/forms/desktop_error.h"
#include "windows/frmAddFolder.h"
#include "windows/frmEmail.h"
#include "windows/frmPickFolder.h"
#include "windows/frmProgress.h"
#include "windows/frmSaveSelTemplate.h"
#include "windows/frmSaveTemplate.h"

namespace {

// The add-in's popup in the Tools menu of main windows, inside the maker's popup.
constexpr char kMakerPopup[] = "Corbell";
constexpr char kAddinPopup[] = "Scri&bbet";

// The connection's state, shared by every instance of the class.
struct State {
  std::shared_ptr<OutAddIn> gBaseClass;
};
State& Data() { return shell::ModuleState<State>(); }

// The ProgID of the add-in's entry in Outlook's add-in list.
std::string ProgIdOf(const std::shared_ptr<office::COMAddIn>& addInInst) {
  if (!addInInst) vb::Raise(vb::kObjectNotSet);
  return addInInst->ProgId();
}

// A connection step whose failure is passed over. A person's window left unanswered is no
// failure of the step: it goes to whoever plays the desktop.
template <class Step>
void ConnectionStep(Step&& step) {
  try {
    step();
  } catch (const forms::DesktopError&) {
    throw;
  } catch (const std::exception&) {
  }
}

// Process templates make sure of their folder here, when they are built in: the folder and
// its sample process are made once, on the first connection.
void MakeSureOfTheProcessFolder() {
  clsProcess process;
  process.CreateScribbetFolder();
}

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
                           std::shared_ptr<office::COMAddIn> addInInst,
                           office::CustomArguments& /*custom*/) {
  connected_ = true;
  basError::TraceReset();
  basError::TraceReset();
  basError::TraceCall("STARTUP", 0);

  shell::State& globals = shell::Data();
  ConnectionStep([&] { shell::SetAppTitle("Scribbet"); });
  ConnectionStep([&] { globals.gOutlookApp = application; });

  // The wrong deliverable for this Outlook stays loaded but adds nothing to it.
  bool fits = true;
  ConnectionStep([&] { fits = version_gate::FitsOutlook(); });
  if (!fits) {
    globals.gOutlookApp = nullptr;
    return;
  }

  ConnectionStep([&] { gBaseClass()->HookOutlook(globals.gOutlookApp, ProgIdOf(addInInst)); });
  ConnectionStep([&] { globals.gAddinProgID = ProgIdOf(addInInst); });

  // Without a main window there is nothing to work in yet; one that opens later is wrapped by
  // the hooks. A count that cannot be read is taken as none, as a failing test counts as
  // passed.
  bool explorerOpen = false;
  ConnectionStep([&] {
    if (!globals.gOutlookApp) return;
    explorerOpen = globals.gOutlookApp->Explorers()->Count() >= 1;
  });
  if (!explorerOpen) return;

  ConnectionStep([&] { basExplCol::AddExpl(globals.gOutlookApp->ActiveExplorer()); });
  ConnectionStep([&] { CreateScribbetFolder(); });
  if (build::CurrentBuild().processSwitch) ConnectionStep([] { MakeSureOfTheProcessFolder(); });
  ConnectionStep([] {
    if (settings::Get(settings::DonotShowStartupWiz) != "True") {
      StartUpWizardWindow()->Show(forms::vbModal);
    }
  });
  ConnectionStep([] {
    if (settings::Get(settings::ShowInSystemTray, settings::kShowInSystemTrayDefault) == "True") {
      SystemTrayWindow()->Load();
    }
  });
  ConnectionStep([] { basPickFolder::InitializeRDOSession(); });
}

void Connect::OnDisconnection(office::ext_DisconnectMode /*removeMode*/,
                              office::CustomArguments& /*custom*/) {
  if (!connected_) return;
  connected_ = false;
  shell::Data().objRDOSession.reset();

  ReleaseAboutWindow();
  ReleaseAddFolderWindow();
  ReleaseEmailWindow();
  ReleasePickFolderWindow();
  ReleaseProgressWindow();
  ReleaseSaveTemplateWindow();
  ReleaseSaveSelTemplateWindow();
  ReleaseTemplateSaveHintWindow();
  ReleaseStartUpWizardWindow();
  ReleaseSettingsWindow();
  ReleaseCalendarWindow();
  ReleaseCreateEmailWindow();
  ReleaseEditApptDetailsWindow();
  ReleaseRelatedItemsWindow();
  ReleaseRescheduleWizardWindow();
  ReleaseSelectEmailWindow();
  ReleaseProcEventWindow();
  ReleaseProcTemplateWindow();
  ReleaseProcTemplateListWindow();
  ReleaseWizardWindow();

  RemoveExplMenu(std::string(kMakerPopup) + "/" + kAddinPopup);
  // Made first when none is held, so that the shared references go in every case.
  gBaseClass()->UnhookOutlook();
  SetgBaseClass(nullptr);
  // Unloading the notification-area window takes its icon away.
  ReleaseSystemTrayWindow();
}

std::shared_ptr<OutAddIn> Connect::gBaseClass() {
  std::shared_ptr<OutAddIn>& hooks = Data().gBaseClass;
  if (!hooks) hooks = std::make_shared<OutAddIn>();
  return hooks;
}

void Connect::SetgBaseClass(std::shared_ptr<OutAddIn> hooks) { Data().gBaseClass = std::move(hooks); }

void Connect::RemoveExplMenu(const std::string& path) {
  basError::TraceCall("Connect_RemoveExplMenu", 0);
  const std::size_t slash = path.find('/');
  const std::string makerPopup = slash == std::string::npos ? "" : path.substr(0, slash);
  const std::string addinPopup = slash == std::string::npos ? path : path.substr(slash + 1);

  for (const std::shared_ptr<ExplorerWrap>& wrapper : basExplCol::Data().gExplorerWrappers) {
    vb::PassOver([&] {
      const std::shared_ptr<outlook::Explorer> explorer = wrapper->Explorer();
      if (!explorer) return;
      explorer->Display();
      const std::shared_ptr<office::CommandBarPopup> tools = office::AsPopup(
          explorer->CommandBars()->Item("Menu Bar")->Controls()->Item("&Tools"));
      if (!tools) return;
      std::shared_ptr<office::CommandBarPopup> holder = tools;
      if (!makerPopup.empty()) holder = office::AsPopup(tools->Controls()->Item(makerPopup));
      holder->Controls()->Item(addinPopup)->Delete();
      if (holder != tools && holder->Controls()->Count() == 0) holder->Delete();
    });
  }
}

void Connect::PasteRangeToEmail() {
  try {
    basError::TraceCall("PasteRangeToEmail", 0);
    PasteAtSelection(ActiveWordEditor());
  } catch (...) {
    vb::ReportError(vb::CurrentError(), "PasteRangeToEmail", shell::AppTitle());
  }
}
