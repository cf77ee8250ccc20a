// The scheduling wizard's Finish: one linked appointment per kept row, the count, and for a run
// laid out from now whose first appointment is due and carries an e-mail, that e-mail.
#include <optional>
#include <string>

#include "engine/new_mail_from_template.h"
#include "engine/reply_merge.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/explorer.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/date.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/win/machine.h"
#include "process/appointment_creation.h"
#include "process/modProcess.h"
#include "process/process_dates.h"
#include "scheduling/frmWizard.h"
#include "scheduling/result_rows.h"
#include "shell/shell_globals.h"

namespace {

constexpr char kCreatedText[] = " Appointments for this process have been created.";
constexpr char kCrLf[] = "\r\n";

}  // namespace

void frmWizard::Finish() {
  // Whatever happens below, Finish ends the wizard: the appointments made stay made, and a
  // second Finish can never make them again.
  struct UnloadAtEnd {
    frmWizard& wizard;
    ~UnloadAtEnd() {
      vb::PassOver([this] { wizard.Unload(); });
    }
  } unloadAtEnd{*this};

  if (lstViewEvents.ListItems().Count() == 0) {
    vb::MsgBox(std::string("0") + kCreatedText, vb::vbInformation,
               "No Appointment Created - " + shell::AppTitle());
    return;
  }

  std::string groupId;
  vb::Long count = 0;
  std::optional<vb::Long> firstCreated;
  {
    // The creation loop reads its settings as they stood when it began, not the file once per
    // appointment; the message and the run's e-mail after it read the file as it stands then.
    const win::SettingsStore::OneOperation oneRun(win::CurrentMachine().Settings());
    for (vb::Long index = arrAppointments.LBound(); index <= arrAppointments.UBound(); ++index) {
      AppointmentRecord& record = arrAppointments(index);
      // A marker event is shown, never created.
      if (record.blnMarkerEvent) record.blnDeleted = true;
      if (record.blnDeleted) continue;
      if (!modProcess::CreateAppointmentItem(record, groupId, index)) continue;
      ++count;
      if (count == 1) firstCreated = index;
    }
  }

  // The e-mail test looks at the option the rows were laid out with, not at what page 2 shows
  // now. A start that does not read has been told to the person and makes no e-mail.
  bool makeEmail = firstCreated && laidOutWith_ == StartOption::Now &&
                   arrAppointments(*firstCreated).blnEmail;
  if (makeEmail) {
    const std::optional<vb::Date> start = scheduling::RecordStart(arrAppointments(*firstCreated));
    makeEmail = start && modProcess::CompareDateTime(*start, vb::Now());
  }
  if (!makeEmail) {
    vb::MsgBox(std::to_string(count) + kCreatedText, vb::vbInformation,
               "Appointments created - " + shell::AppTitle());
    return;
  }
  vb::MsgBox(std::to_string(count) + kCreatedText + kCrLf + kCrLf +
                 "Your starting event in this process has an email associated with it. The "
                 "email will be created when you click OK.",
             vb::vbInformation, "Appointments created - " + shell::AppTitle());
  Hide();
  MakeRunEmail(*firstCreated, groupId);
}

void frmWizard::MakeRunEmail(vb::Long firstCreated, const std::string& groupId) {
  const AppointmentRecord& record = arrAppointments(firstCreated);
  const auto app = shell::Data().gOutlookApp;
  const auto mapi = app->GetNamespace("MAPI");
  const std::string calendarStoreId = mapi->GetDefaultFolder(outlook::olFolderCalendar)->StoreID();

  std::shared_ptr<outlook::Item> templateItem;
  const bool found = vb::PassOver([&] {
    templateItem = mapi->GetItemFromID(record.strTemplateEntryID, record.strTemplateStoreID);
  });
  if (!found || !templateItem) {
    templateItem = nullptr;
    vb::MsgBox("The email template associated with this Appointment has been moved or deleted.",
               vb::vbInformation, "Template missing! - " + shell::AppTitle());
  }

  std::shared_ptr<outlook::Item> answered;
  bool fromInspector = false;
  if (intWizardInitiatedAt != kStartNewMail) {
    answered = ItemToAnswer(fromInspector);
    if (!answered) {
      vb::MsgBox("There is no item to answer: the email of the starting event was not created.",
                 vb::vbInformation, "No Item Selected - " + shell::AppTitle());
      return;
    }
  }

  if (answered && answered->Class() == outlook::olMail) {
    const vb::Integer action =
        static_cast<vb::Integer>((intWizardInitiatedAt - kStartReplyToSelection) % 3 + 1);
    basGlobals::ReplyUsingTemplate(templateItem, answered, true, action, fromInspector, groupId,
                                   calendarStoreId);
    return;
  }
  if (templateItem) {
    // The optional tag replacement is left out, as it is for every process e-mail.
    basGlobals::oe_NewMail_UsingTempl(templateItem, true, true, groupId, calendarStoreId, false);
    return;
  }
  const auto mail = shell::AutoOutlookApp()->CreateItem(outlook::olMailItem);
  modProcess::AddUserField(*mail, "ZBAppointmentEntryID", groupId);
  modProcess::AddUserField(*mail, "ZBAppointmentStoreID", calendarStoreId);
  mail->Display();
}

// The explorer's first selected item (modes 2 to 4) or the open item (modes 5 to 7); nothing
// when Outlook shows no such window or it holds no item.
std::shared_ptr<outlook::Item> frmWizard::ItemToAnswer(bool& fromInspector) {
  const auto app = shell::Data().gOutlookApp;
  std::shared_ptr<outlook::Item> item;
  fromInspector = intWizardInitiatedAt >= kStartReplyToOpenItem;
  vb::PassOver([&] {
    if (fromInspector) {
      const auto inspector = app->ActiveInspector();
      if (inspector) item = inspector->CurrentItem();
      return;
    }
    const auto explorer = app->ActiveExplorer();
    if (!explorer) return;
    const auto selection = explorer->Selection();
    if (selection && selection->Count() > 0) item = selection->Item(1);
  });
  return item;
}
