/*
 * Keeps one shared select-email window in module state and answers the mail the person picks in
 * Outlook's main window. SelectEmailWindow makes the window on its first call and returns that
 * same window until ReleaseSelectEmailWindow drops it. The constructor lays out two labels and the
 * OK and Cancel buttons and wires their clicks, and loading raises the window above the others. OK
 * reads the active explorer's selection and checks that its first item is a mail. It then either
 * builds a reply, reply to all or forward tagged with the appointment's ids, or hands the mail to
 * ReplyUsingTemplate when the mileage key finds a template, and unloads. A failed check hides the
 * window, tells the person why and shows it again.
 */
#include "scheduling/frmSelectEmail.h"

#include <string>

#include "engine/reply_merge.h"
#include "platform/forms/constants.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/explorer.h"
#include "platform/outlook/item.h"
#include "platform/vb/msgbox.h"
#include "process/appointment_creation.h"
#include "process/modProcess.h"
#include "process/process_link_keys.h"
#include "scheduling/modSetWindow.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"

namespace {

struct State {
  std::shared_ptr<frmSelectEmail> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

// Shown on its own when nothing is selected, and after the not-a-mail message.
constexpr char kSelectAnEmail[] = "Please select an email to respond to";

}  // namespace

std::shared_ptr<frmSelectEmail> SelectEmailWindow() {
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmSelectEmail>();
  return instance;
}

void UnloadSelectEmailWindow() {
  const auto& instance = Data().instance;
  // Only a loaded window is unloaded, and the instance itself is kept for the next use.
  if (instance && instance->IsLoaded()) instance->Unload();
}

void ReleaseSelectEmailWindow() {
  // Once the instance is dropped, the next SelectEmailWindow call makes a new window.
  Data().instance.reset();
}

frmSelectEmail::frmSelectEmail() {
  forms::Designing design(*this);
  SetCaption("Select Email ...");
  Move(0, 0, 4800, 2100);

  const char* const captions[] = {
      "Waiting for Selection ...",
      "Please select email that you wish to respond to in Outlook and then click OK"};
  // The labels are stacked 480 units apart from 120, so they sit at tops 120 and 600.
  int top = 120;
  for (int index = 0; index < 2; ++index) {
    auto label = std::make_unique<forms::Label>(*this, "Label(" + std::to_string(index) + ")");
    label->SetCaption(captions[index]);
    label->Move(240, top, 4200, 375);
    top += 480;
    Label.push_back(std::move(label));
  }
  cmdOK.SetCaption("&OK");
  cmdOK.SetDefault(true);
  cmdOK.Move(1920, 1200, 1200, 375);
  cmdCancel.SetCaption("&Cancel");
  cmdCancel.SetCancel(true);
  cmdCancel.Move(3240, 1200, 1200, 375);

  cmdOK.OnClick = [this] { cmdOK_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
}

void frmSelectEmail::Form_Load() {
  modSetWindow::SetTopMost(Handle(), true);
}

void frmSelectEmail::TellAndWait(const std::string& message, const std::string& reason) {
  Hide();
  vb::MsgBox(message, vb::vbInformation, reason + " - " + shell::AppTitle());
  Show(forms::vbModeless);
}

void frmSelectEmail::cmdOK_Click() {
  // Opened while Outlook showed no main window, or after the person closed it: there is no
  // selection to read until one is open again.
  const auto explorer = shell::Data().gOutlookApp->ActiveExplorer();
  if (!explorer) {
    return TellAndWait(
        "Please open an Outlook window, select the email to respond to in it "
        "and then click OK.",
        "No Outlook window");
  }
  const auto selection = explorer->Selection();
  if (!selection || selection->Count() == 0) {
    return TellAndWait(kSelectAnEmail, "No email selected!");
  }
  // Only the first selected item is answered, even when several are selected.
  const std::shared_ptr<outlook::Item> mail = selection->Item(1);
  if (mail->Class() != outlook::olMail) {
    return TellAndWait(
        std::string("You can only respond to a mail item.") + "\r\n\r\n" + kSelectAnEmail,
        "Item selected is not email!");
  }

  // Without a template for the mileage key, Outlook's own reply, reply to all or forward is used.
  const std::shared_ptr<outlook::Item> templateItem = modProcess::GetEmailFromMileage(strMileage);
  if (!templateItem) {
    std::shared_ptr<outlook::Item> answer;
    // Any value other than kReply or kReplyToAll, kForward included, ends up forwarding the mail.
    switch (intNew_Reply_ReplyAll_Forward) {
      case kReply:
        answer = mail->Reply();
        break;
      case kReplyToAll:
        answer = mail->ReplyAll();
        break;
      default:
        answer = mail->Forward();
        break;
    }
    // Both ids are written as user fields before the answer is displayed, so the answer is linked
    // to its appointment.
    modProcess::AddUserField(*answer, process_link_keys::kAppointmentEntryIDProperty,
                             strApptEntryID);
    modProcess::AddUserField(*answer, process_link_keys::kAppointmentStoreIDProperty,
                             strApptStoreID);
    Hide();
    answer->Display();
  } else {
    // The reply operation numbers its actions from 1: reply, reply to all, forward.
    const vb::Integer action = static_cast<vb::Integer>(intNew_Reply_ReplyAll_Forward - 1);
    basGlobals::ReplyUsingTemplate(templateItem, mail, true, action, false, strApptEntryID,
                                   strApptStoreID);
  }
  // This is reached only once an answer has been made; the early returns leave the window open.
  Unload();
}

void frmSelectEmail::cmdCancel_Click() {
  Unload();
}
