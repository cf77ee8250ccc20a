/*
 * Implements the Create Email dialog and keeps one shared instance of it in per-instance module
 * state. ShowCreateEmail loads that instance, stores the appointment's entry and store ids on it,
 * then shows it modally. OK first reads the mileage from the appointment in the active item
 * window. With Create New Email selected, it builds the mail from that mileage's template.
 * Otherwise it hides the dialog and passes the reply mode, mileage and ids to the select-email
 * window. Either way the dialog then unloads itself.
 */
#include "scheduling/frmCreateEmail.h"

#include <string>

#include "engine/new_mail_from_template.h"
#include "platform/forms/constants.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/item.h"
#include "platform/outlook/item_window.h"
#include "platform/vb/error.h"
#include "platform/vb/msgbox.h"
#include "process/appointment_creation.h"
#include "process/modProcess.h"
#include "process/process_link_keys.h"
#include "scheduling/frmSelectEmail.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"

namespace {

struct State {
  std::shared_ptr<frmCreateEmail> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

// The appointment open in the active item window.
std::shared_ptr<outlook::Item> OpenAppointment() {
  // With no Outlook application, the inspector stays null, so both missing cases end in the same
  // raised error.
  const auto app = shell::Data().gOutlookApp;
  const auto inspector = app ? app->ActiveInspector() : nullptr;
  if (!inspector) vb::Raise(vb::kObjectNotSet);
  const auto item = inspector->CurrentItem();
  if (!item) vb::Raise(vb::kObjectNotSet);
  return item;
}

}  // namespace

std::shared_ptr<frmCreateEmail> CreateEmailWindow() {
  auto& instance = Data().instance;
  // The instance is made lazily and reused on every call until ReleaseCreateEmailWindow resets it.
  if (!instance) instance = std::make_shared<frmCreateEmail>();
  return instance;
}

void ShowCreateEmail(const std::string& apptEntryId, const std::string& apptStoreId) {
  const auto dialog = CreateEmailWindow();
  dialog->Load();
  // The ids are set before Show because a modal Show does not return until the dialog closes.
  dialog->strApptEntryID = apptEntryId;
  dialog->strApptStoreID = apptStoreId;
  dialog->Show(forms::vbModal);
}

void ReleaseCreateEmailWindow() {
  Data().instance.reset();
}

frmCreateEmail::frmCreateEmail() {
  forms::Designing design(*this);
  SetCaption("Create Email");
  Move(0, 0, 4800, 3300);

  Label.SetCaption("Some text can go here");
  Label.Move(240, 120, 4200, 375);
  optCreateNewEmail.SetCaption("Create New Email");
  optCreateNewEmail.Move(240, 600, 4200, 300);
  optCreateNewEmail.SetValue(true);
  optReply.SetCaption("Reply to existing Email");
  optReply.Move(240, 960, 4200, 300);
  optReplyToAll.SetCaption("Reply-to-all to existing Email");
  optReplyToAll.Move(240, 1320, 4200, 300);
  optForward.SetCaption("Forward existing Email");
  optForward.Move(240, 1680, 4200, 300);
  cmdOK.SetCaption("&OK");
  cmdOK.SetDefault(true);
  cmdOK.Move(1920, 2280, 1200, 375);
  cmdCancel.SetCaption("&Cancel");
  cmdCancel.SetCancel(true);
  cmdCancel.Move(3240, 2280, 1200, 375);

  cmdOK.OnClick = [this] { cmdOK_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
}

void frmCreateEmail::cmdOK_Click() {
  // The mileage is read before either branch runs. If OpenAppointment raises, nothing is created
  // and the dialog stays open.
  const std::string mileage = OpenAppointment()->Mileage();
  if (optCreateNewEmail.Value()) {
    CreateNewEmail(mileage);
  } else {
    HandOverToSelectEmail(mileage);
  }
  // Reached after both branches. The select-email window is shown modeless, so
  // HandOverToSelectEmail has already returned by this point.
  Unload();
}

void frmCreateEmail::CreateNewEmail(const std::string& mileage) {
  std::shared_ptr<outlook::Item> templateItem = modProcess::GetEmailFromMileage(mileage);
  // No template was found for the mileage. A plain mail item is made instead and marked with the
  // appointment's two ids, so it stays linked to the appointment.
  if (!templateItem) {
    const auto mail = shell::AutoOutlookApp()->CreateItem(outlook::olMailItem);
    vb::MsgBox("The email template associated with this Appointment has been moved or deleted.",
               vb::vbInformation, "Template missing! - " + shell::AppTitle());
    modProcess::AddUserField(*mail, process_link_keys::kAppointmentEntryIDProperty, strApptEntryID);
    modProcess::AddUserField(*mail, process_link_keys::kAppointmentStoreIDProperty, strApptStoreID);
    // The dialog is hidden before the mail window is displayed; cmdOK_Click unloads it afterwards.
    Hide();
    mail->Display();
    return;
  }
  Hide();
  // The optional tag replacement is left out, as it is for every process e-mail.
  basGlobals::oe_NewMail_UsingTempl(templateItem, true, true, strApptEntryID, strApptStoreID,
                                    false);
}

// Only reached when Create New Email is not selected.
void frmCreateEmail::HandOverToSelectEmail(const std::string& mileage) {
  Hide();
  const auto select = SelectEmailWindow();
  select->Load();
  if (optReply.Value()) {
    select->intNew_Reply_ReplyAll_Forward = frmSelectEmail::kReply;
  } else if (optReplyToAll.Value()) {
    select->intNew_Reply_ReplyAll_Forward = frmSelectEmail::kReplyToAll;
  } else {
    select->intNew_Reply_ReplyAll_Forward = frmSelectEmail::kForward;
  }
  select->strMileage = mileage;
  select->strApptEntryID = strApptEntryID;
  select->strApptStoreID = strApptStoreID;
  // Shown modeless so the person can still pick a mail in Outlook while this window stays open.
  select->Show(forms::vbModeless);
}

void frmCreateEmail::cmdCancel_Click() {
  Unload();
}
