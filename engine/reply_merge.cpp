#include "engine/reply_merge.h"

#include "engine/attachment_copying.h"
#include "engine/merge_steps.h"
#include "engine/reply_body_merge.h"
#include "engine/reply_recipients.h"
#include "engine/word_editor_preference.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/explorer.h"
#include "platform/outlook/item_window.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "process/modProcess.h"
#include "shell/basWordMail.h"
#include "shell/create_object.h"
#include "shell/safe_items.h"
#include "shell/shell_globals.h"

namespace basGlobals {

namespace {

outlook::Application& OutlookApp() { return Must(shell::Data().gOutlookApp); }

// A forward from the main window without a mail: several items selected, or one that is not
// a mail, and the first of them is forwarded.
void TakeTheExplorersSelection(redemption::SafeMailItem& safeMail) {
  const auto selection = Must(OutlookApp().ActiveExplorer()).Selection();
  const vb::Long count = selection->Count();
  if (count > 1 || (count == 1 && selection->Item(1)->Class() != outlook::olMail)) {
    safeMail.SetItem(selection->Item(1));
  }
}

// The same Outlook item: the same object, or the same saved item.
bool IsSameItem(const std::shared_ptr<outlook::Item>& a, const std::shared_ptr<outlook::Item>& b) {
  if (!a || !b) return false;
  if (a == b) return true;
  bool same = false;
  vb::PassOver([&] {
    const std::string entryId = a->EntryID();
    same = !entryId.empty() && entryId == b->EntryID();
  });
  return same;
}

// Another add-in may have cancelled our reply and opened its own: the item of the window in
// front then takes the reply's place. Never the answered mail itself (the request may have
// come from its window) nor a mail already sent: the template would be merged into it and
// saved. Nothing when there is no such item.
std::shared_ptr<outlook::Item> OtherAddInsReply(const std::shared_ptr<outlook::Item>& answered) {
  std::shared_ptr<outlook::Item> current;
  vb::PassOver([&] {
    const auto inspector = OutlookApp().ActiveInspector();
    if (inspector) current = inspector->CurrentItem();
  });
  if (!current || IsSameItem(current, answered)) return nullptr;
  bool unsent = false;
  vb::PassOver([&] { unsent = !current->Sent(); });
  return unsent ? current : nullptr;
}

void ReportFailedReply() {
  vb::MsgBox(
      "Scribbet was not able to do a Reply on the selected e-mail.\r\n\r\nThis may be due to "
      "another add-in cancelling the current Reply.",
      vb::vbInformation, "Reply cancelled - " + shell::AppTitle());
}

void ReportFailedReplyAll() {
  vb::MsgBox(
      "Scribbet was not able to do a Reply to All on the selected e-mail.\r\n\r\nThis may be "
      "due to another add-in cancelling the current Reply To All.",
      vb::vbInformation, "Reply to All cancelled - " + shell::AppTitle());
}

// The reply, reply to all or forward; nothing after the person has been told it failed.
std::shared_ptr<outlook::Item> MakeNewMessage(redemption::SafeMailItem& safeMail,
                                              vb::Integer action) {
  std::shared_ptr<outlook::Item> message;
  switch (action) {
    case kReplyAction: {
      vb::PassOver([&] { message = safeMail.Reply(); });
      if (message) return message;
      std::shared_ptr<outlook::Item> answered;
      vb::PassOver([&] { answered = safeMail.Item(); });
      message = OtherAddInsReply(answered);
      if (!message) ReportFailedReply();
      return message;
    }
    case kReplyAllAction:
      vb::PassOver([&] { message = safeMail.ReplyAll(); });
      if (!message) ReportFailedReplyAll();
      return message;
    case kForwardAction:
      return safeMail.Forward();
    default:
      vb::Raise(vb::kInvalidProcedureCall);
  }
}

// The template's attachments, inline pictures included; their references in the template
// HTML are rewritten to the copies.
void CopyTemplateAttachments(ReplyMergeItems& items,
                             const std::shared_ptr<outlook::Item>& templateItem,
                             const MergeSteps& steps) {
  steps.Run([&] { items.templateHtml = templateItem->HTMLBody(); });
  std::string stagingFolder;
  steps.Run([&] {
    stagingFolder = CopyAttachments(templateItem, items.newMessage, items.templateHtml);
  });
  steps.Run([&] { RemoveAttachmentsFromTemp(stagingFolder); });
}

// The formats the merge goes by. Outlook 2000 has no BodyFormat: its windows' editors stand in.
void ReadFormats(ReplyMergeItems& items, const std::shared_ptr<outlook::Item>& templateItem,
                 const MergeSteps& steps) {
  std::string version;
  steps.Run([&] { version = basWordMail::OutlookVersion(); });
  steps.Run([&] { items.versionNumber = vb::CLng(version); });
  if (version == "9") {
    steps.Run([&] { items.templateFormat = templateItem->GetInspector()->EditorType(); });
    steps.Run([&] { items.messageFormat = items.newMessage->GetInspector()->EditorType(); });
    return;
  }
  if (steps.Passes([] { return IsWordMail(); })) {
    steps.Run([&] { items.editorType = items.newMessage->GetInspector()->EditorType(); });
  }
  steps.Run([&] { items.messageFormat = items.newMessage->BodyFormat(); });
  steps.Run([&] { items.templateFormat = Must(items.safeTemplate).BodyFormat(); });
}

void Finish(const ReplyMergeItems& items, BodyMerge merge, const MergeSteps& steps) {
  outlook::Item& message = *items.newMessage;
  steps.Run([&] { message.Save(); });
  steps.Run([&] { message.Display(); });
  if (merge != BodyMerge::kFinishAndClean || items.versionNumber < 12) return;
  steps.Run([&] {
    // The window just shown; should another be in front, its item is left alone.
    const auto current = Must(OutlookApp().ActiveInspector()).CurrentItem();
    if (!IsSameItem(current, items.newMessage)) return;
    current->SetHTMLBody(WithoutAutoMargins(current->HTMLBody()));
    current->Save();
  });
}

}  // namespace

void ReplyUsingTemplate(const std::shared_ptr<outlook::Item>& templateItem,
                        const std::shared_ptr<outlook::Item>& mail, const bool& withFormat,
                        const vb::Integer& action, const bool& fromInspector,
                        const std::string& appointmentEntryId,
                        const std::string& appointmentStoreId) {
  ReplyMergeItems items;
  items.withFormat = withFormat;
  items.action = action;
  items.safeMail = shell::SafeItemFor(mail);
  if (!mail && action == kForwardAction && !fromInspector) TakeTheExplorersSelection(*items.safeMail);

  if (!templateItem) {
    // A process event whose template was moved or deleted still gets its answer: made, tied
    // to its appointment, saved and shown, with nothing merged into it.
    items.newMessage = MakeNewMessage(*items.safeMail, action);
    if (!items.newMessage) return;
    const MergeSteps steps(action != kForwardAction);
    steps.Run([&] {
      items.safeNew = shell::SafeItemFor(items.newMessage);
      modProcess::AddAppointmentIds(*items.safeNew, appointmentEntryId, appointmentStoreId);
    });
    steps.Run([&] { items.newMessage->Save(); });
    steps.Run([&] { items.newMessage->Display(); });
    return;
  }
  items.safeTemplate = shell::SafeItemFor(templateItem);
  items.templateText = items.safeTemplate->Body();

  items.newMessage = MakeNewMessage(*items.safeMail, action);
  if (!items.newMessage) return;
  // From here on a reply passes over what fails; a forward stops.
  const MergeSteps steps(action != kForwardAction);

  MergeTemplateRecipients(templateItem, items.newMessage, steps);
  CopyTemplateAttachments(items, templateItem, steps);
  steps.Run([&] {
    items.safeNew = shell::SafeItemFor(items.newMessage);
    modProcess::AddAppointmentIds(*items.safeNew, appointmentEntryId, appointmentStoreId);
  });
  steps.Run([&] { items.newMessage->Save(); });
  ReadFormats(items, templateItem, steps);

  const BodyMerge merge = MergeTemplateBody(items, steps);
  if (merge != BodyMerge::kDone) Finish(items, merge, steps);
}

}  // namespace basGlobals
