/*
 * Fetches an event's e-mail template through Outlook's MAPI namespace by its entry and store ids,
 * and shows it in the event editor. FetchTemplate turns every failure into an empty pointer, so
 * its callers only test for null. ShowTemplateNotFound clears the editor's template fields, and
 * TakePickedTemplate fills them from a mail or post item.
 */
#include "process/process_event_template.h"

#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/text.h"
#include "process/frmProcEvent.h"
#include "shell/basOutlook.h"
#include "shell/shell_globals.h"

namespace modProcess {

namespace {

void TellTemplateNotFound() {
  vb::MsgBox(std::string("Cannot find the email associated with this event.") + vb::vbCrLf +
                 "It might be deleted or moved to another folder." + vb::vbCrLf +
                 "Please select a template for this event.",
             vb::vbInformation, "Email Not Found! - " + shell::AppTitle());
}

}  // namespace

std::shared_ptr<outlook::Item> FetchTemplate(const std::string& entryId,
                                             const std::string& storeId) {
  std::shared_ptr<outlook::Item> item;
  // PassOver drops any error raised inside, so a missing application, namespace or item leaves
  // item empty.
  vb::PassOver([&] {
    const std::shared_ptr<outlook::Application>& outlookApp = shell::Data().gOutlookApp;
    if (!outlookApp) vb::Raise(vb::kObjectNotSet);
    const std::shared_ptr<outlook::Namespace> mapi = outlookApp->GetNamespace("MAPI");
    if (!mapi) vb::Raise(vb::kObjectNotSet);
    item = mapi->GetItemFromID(entryId, storeId);
  });
  return item;
}

void ShowTemplateNotFound(frmProcEvent& dialog) {
  TellTemplateNotFound();
  dialog.strTemplatePath.clear();
  dialog.txtTemplate.SetText("");
  dialog.strTemplateSubject.clear();
}

void TakePickedTemplate(frmProcEvent& dialog) {
  const std::shared_ptr<outlook::Item> item =
      FetchTemplate(dialog.strTemplateEntryId, dialog.strTemplateStoreId);
  if (!item) {
    TellTemplateNotFound();
    return;
  }
  // Unlike a missing item, another item kind shows no message and leaves the editor untouched.
  if (item->Class() != outlook::olMail && item->Class() != outlook::olPost) return;
  const std::string subject = item->Subject();
  dialog.txtTemplate.SetText(subject);
  dialog.strTemplateSubject = subject;
  // The parent's folder path is joined to the subject: folder \Mailbox\Templates and subject
  // Welcome give \Mailbox\Templates\Welcome.
  dialog.strTemplatePath = basOutlook::GetFolderPath(item->Parent()) + "\\" + subject;
}

}  // namespace modProcess
