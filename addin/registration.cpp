#include "addin/registration.h"

#include "addin/Buttons.h"
#include "addin/basOutlInsp.h"
#include "addin/Connect.h"
#include "addin/ConnectWithRibbon.h"
#include "addin/shell_windows/frmAbout.h"
#include "addin/shell_windows/frmMsgTmplsSave.h"
#include "addin/shell_windows/frmSettings.h"
#include "addin/shell_windows/frmStartUpWizard.h"
#include "addin/shell_windows/frmSystemTray.h"
#include "platform/com/registry.h"
#include "platform/forms/default_instances.h"
#include "platform/outlook/application.h"
#include "platform/outlook/item_window.h"
#include "platform/vb/text.h"
#include "platform/win/machine.h"
#include "process/appointment_creation.h"
#include "process/frmProcEvent.h"
#include "process/frmProcTemplate.h"
#include "process/frmProcTemplateList.h"
#include "process/frmWarnAlterEvents.h"
#include "scheduling/frmCalendar.h"
#include "scheduling/frmCreateEmail.h"
#include "scheduling/frmEditApptDetails.h"
#include "scheduling/frmOpenDeleteEvents.h"
#include "scheduling/frmRescheduleWizard.h"
#include "scheduling/frmSelectEmail.h"
#include "shell/build_configuration.h"
#include "shell/shell_globals.h"
#include "windows/frmAddFolder.h"
#include "windows/frmEmail.h"
#include "windows/frmPickFolder.h"
#include "windows/frmSaveSelTemplate.h"
#include "windows/frmSaveTemplate.h"

namespace registration {

void RegisterAddin() {
  win::Registry& registry = win::CurrentMachine().Registry();
  registry.SetValue(kOutlookAddinKey, "FriendlyName", win::RegistryValue::Text("Scribbet Quenlo"));
  registry.SetValue(
      kOutlookAddinKey, "Description",
      win::RegistryValue::Text(
          std::string("Add in will allow user to insert saved text to any email being sent out.") +
          vb::vbCrLf + "For example if you have a certain text that" + vb::vbCrLf +
          "you want to send to many outgoing emails," + vb::vbCrLf +
          "At the click of a button u can include it into the email."));
  registry.SetValue(kOutlookAddinKey, "LoadBehavior", win::RegistryValue::Number(3));
  // Only the deliverable for Outlook 2007 and later offers Office the ribbon interface.
  com::Register(kProgId, []() -> std::shared_ptr<com::Object> {
    if (build::CurrentBuild().ribbon) return std::make_shared<ConnectWithRibbon>();
    return std::make_shared<Connect>();
  });
  // The automation class of the Word side.
  com::Register(kButtonsProgId, [] { return std::make_shared<Buttons>(); });
  // The template window by its name, for a host that opens it as the add-in's insert buttons
  // do: always the add-in instance's one window, never a second.
  forms::RegisterDefaultInstance("frmEmail", [] { return EmailWindow(); });
  // The folder picker and its name prompt, likewise one window each per add-in instance.
  forms::RegisterDefaultInstance("frmPickFolder", [] { return PickFolderWindow(); });
  forms::RegisterDefaultInstance("frmAddFolder", [] { return AddFolderWindow(); });
  forms::RegisterDefaultInstance("frmSaveSelTemplate", [] { return SaveSelTemplateWindow(); });
  // The shell's notification-area window and its template-save hint.
  forms::RegisterDefaultInstance("frmSystemTray", [] { return SystemTrayWindow(); });
  forms::RegisterDefaultInstance("frmMsgTmplsSave", [] { return TemplateSaveHintWindow(); });
  // The save-as-template window as an item window's save button opens it: over the item in
  // front. While it is loaded it keeps what it was given.
  forms::RegisterDefaultInstance("frmSaveTemplate", [] {
    const auto window = SaveTemplateWindow();
    const auto& outlookApp = shell::Data().gOutlookApp;
    if (!window->IsLoaded() && !window->objOpenMail && outlookApp) {
      if (const auto inspector = outlookApp->ActiveInspector()) {
        window->objOpenInspector = inspector;
        window->objOpenMail = inspector->CurrentItem();
      }
    }
    return window;
  });
  // The shell's own getting-started wizard and About window.
  forms::RegisterDefaultInstance("frmStartUpWizard", [] { return StartUpWizardWindow(); });
  forms::RegisterDefaultInstance("frmAbout", [] { return AboutWindow(); });
  forms::RegisterDefaultInstance("frmSettings", [] { return SettingsWindow(); });
  // The date picker, one window per add-in instance, where the process templates are on.
  if (build::CurrentBuild().processSwitch) {
    forms::RegisterDefaultInstance("frmCalendar", [] { return CalendarWindow(); });
    forms::RegisterDefaultInstance("frmRescheduleWizard", [] { return RescheduleWizardWindow(); });
    forms::RegisterDefaultInstance("frmEditApptDetails", [] { return EditApptDetailsWindow(); });
    forms::RegisterDefaultInstance("frmOpenDeleteEvents", [] { return RelatedItemsWindow(); });
    forms::RegisterDefaultInstance("frmCreateEmail", [] { return CreateEmailWindow(); });
    forms::RegisterDefaultInstance("frmSelectEmail", [] { return SelectEmailWindow(); });
  }
  // The process windows (reached from the main window only with the process switch on).
  forms::RegisterDefaultInstance("frmProcTemplateList", [] { return ProcTemplateListWindow(); });
  forms::RegisterDefaultInstance("frmProcTemplate", [] { return ProcTemplateWindow(); });
  forms::RegisterDefaultInstance("frmProcEvent", [] { return ProcEventWindow(); });
  forms::RegisterDefaultInstance("frmWarnAlterEvents", [] { return WarnAlterEventsWindow(); });
  // The process engine closes item windows through the window wrappers.
  modProcess::SetItemWindowSource(basOutlInsp::OpenItemWindows);
}

}  // namespace registration

long DllRegisterServer() {
  try {
    registration::RegisterAddin();
    return 0;
  } catch (...) {
    return 1;  // SELFREG_E_CLASS: nothing may leave a library entry point
  }
}
