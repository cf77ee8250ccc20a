/*
 * Creates and shows a new mail from a mail or post template. oe_NewMail_UsingTempl checks the
 * template's class and takes one of two paths: FreshMail builds a new item and copies only the
 * subject and the body, while CopiedMail copies the whole template into the drafts folder and
 * reworks the body there. On both paths the body format comes from BodyFormatOf, the appointment
 * ids are added through modProcess::AddAppointmentIds, and the mail is displayed last. Failures
 * are not caught here and go to the caller; the one exception is a copy whose move fails, which is
 * deleted before the failure is thrown again.
 */
#include "engine/new_mail_from_template.h"

#include <exception>

#include "engine/attachment_copying.h"
#include "engine/item_tests.h"
#include "engine/template_tags.h"
#include "platform/outlook/application.h"
#include "platform/outlook/attachment.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/mapi_property.h"
#include "platform/outlook/namespace.h"
#include "platform/outlook/recipient.h"
#include "platform/redemption/attachment_fields.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "process/modProcess.h"
#include "shell/basWordMail.h"
#include "shell/create_object.h"
#include "shell/safe_items.h"
#include "shell/shell_globals.h"

namespace basGlobals {

namespace {

constexpr char kRecipientMode[] = "Recipient";

// The format the body is taken in: on Outlook 2000, which has no BodyFormat, the editor of the
// item's window stands in.
int BodyFormatOf(const std::shared_ptr<outlook::Item>& item, bool outlook2000) {
  if (outlook2000) return item->GetInspector()->EditorType();
  return item->BodyFormat();
}

// "[Date]" alone: a fresh mail has nobody to take names from.
std::string WithDateReplaced(std::string text, bool replaceTags, TextKind kind) {
  // The text is taken by value, so when replaceTags is false the untouched copy is simply handed
  // back.
  if (replaceTags) {
    const bool dateOnly = false;
    ReplaceTemplateTag(text, nullptr, kRecipientMode, dateOnly, nullptr, kind);
  }
  return text;
}

// A post, or a mail that was sent or received: a new mail with the subject and the body.
void FreshMail(const std::shared_ptr<outlook::Item>& templateItem, bool isPost, bool withFormat,
               bool noPrompt, const std::string& appointmentEntryId,
               const std::string& appointmentStoreId, bool replaceTags, bool outlook2000) {
  const std::string title = "Sent/Received Email! - " + shell::AppTitle();
  // A post is never asked about, and noPrompt skips the question too; any answer other than No
  // goes on.
  if (!isPost && !noPrompt) {
    const int answer = basWordMail::MessageBox4Word(
        "The Selected email is a sent or received email. The new email will copy only its "
        "Subject and Body/Message.\r\n\r\nDo you want to continue?",
        vb::vbYesNo | vb::vbInformation, title);
    if (answer == vb::vbNo) return;
  }
  // The template is read through a safe wrapper whose kind matches its class, so a post is never
  // wrapped as a mail.
  const auto safeTemplate = shell::SafeItemFor(
      templateItem, isPost ? redemption::kSafePostItem : redemption::kSafeMailItem);
  // The new mail comes from the automation Outlook application; its safe wrapper carries the
  // attachment copy, the appointment ids and the display.
  const auto newMail = shell::AutoOutlookApp()->CreateItem(outlook::olMailItem);
  const auto safeMail = shell::SafeItemFor(newMail, redemption::kSafeMailItem);

  // Without withFormat every template is handled as plain text: an HTML template, for example,
  // gives a plain mail filled from safeTemplate->Body().
  const int format = withFormat ? BodyFormatOf(templateItem, outlook2000) : outlook::olFormatPlain;
  switch (format) {
    case outlook::olFormatRichText: {
      // Outlook 2000 has no BodyFormat to set, so the new mail's format is left as it is there.
      if (!outlook2000) newMail->SetBodyFormat(outlook::olFormatRichText);
      newMail->SetRTFBody(WithDateReplaced(safeTemplate->RTFBody(), replaceTags, TextKind::kPlain));
      break;
    }
    case outlook::olFormatHTML: {
      if (!outlook2000) newMail->SetBodyFormat(outlook::olFormatHTML);
      std::string html = safeTemplate->HTMLBody();
      // The attachments are copied before the body is set, so the HTML given to the mail is the
      // text as it stands after CopyAttachments; the copy's result goes straight to
      // RemoveAttachmentsFromTemp.
      RemoveAttachmentsFromTemp(CopyAttachments(safeTemplate, safeMail, html));
      newMail->SetHTMLBody(html);
      // The untouched HTML is saved first; the date replacement then works on that same text and
      // is saved a second time.
      newMail->Save();
      newMail->SetHTMLBody(WithDateReplaced(html, replaceTags, TextKind::kHtml));
      newMail->Save();
      break;
    }
    case outlook::olFormatPlain: {
      if (!outlook2000) newMail->SetBodyFormat(outlook::olFormatPlain);
      newMail->SetBody(WithDateReplaced(safeTemplate->Body(), replaceTags, TextKind::kPlain));
      break;
    }
    // A format that matches none of the cases leaves the body empty, but the subject and the ids
    // are still set.
    default:
      break;
  }
  // The subject is copied as it is, without tag replacement, whatever the format.
  newMail->SetSubject(safeTemplate->Subject());
  modProcess::AddAppointmentIds(*safeMail, appointmentEntryId, appointmentStoreId);
  safeMail->Display();
}

// A mail template never sent or received: a copy in the drafts folder, its body reworked.
void CopiedMail(const std::shared_ptr<outlook::Item>& templateItem, bool withFormat,
                const std::string& appointmentEntryId, const std::string& appointmentStoreId,
                bool replaceTags, bool outlook2000) {
  // The drafts folder comes from the shell's gOutlookApp, not from the automation application that
  // FreshMail uses.
  const auto drafts = shell::Data().gOutlookApp->GetNamespace("MAPI")->GetDefaultFolder(
      outlook::olFolderDrafts);
  const auto copy = templateItem->Copy();
  std::shared_ptr<outlook::Item> newMail;
  try {
    newMail = copy->Move(drafts);
    // A move that returns nothing is turned into error 91, so the copy is deleted by the handler
    // below like any other failed move.
    if (!newMail) vb::Raise(vb::kObjectNotSet);
  } catch (const std::exception&) {
    // The copy lies in the templates folder: it must not stay there as a second template.
    const vb::Error failure = vb::CurrentError();
    vb::PassOver([&] { copy->Delete(); });
    throw failure;
  }
  const auto safeMail = shell::SafeItemFor(newMail, redemption::kSafeMailItem);

  // The format is read once from the moved copy, before any change, and is used again at the end.
  const int format = BodyFormatOf(newMail, outlook2000);
  // Without withFormat an HTML copy becomes plain before its body is read (not on Outlook 2000); a
  // rich-text copy keeps its format.
  if (!withFormat && format == outlook::olFormatHTML && !outlook2000) {
    newMail->SetBodyFormat(outlook::olFormatPlain);
  }
  // The names come from the copy's first resolved To recipient, when it has recipients.
  const auto namesItem = newMail->Recipients()->Count() > 0 ? safeMail : nullptr;
  const bool dateOnly = false;
  // With withFormat the HTML body is reworked whatever the copy's format, plain and rich text
  // included.
  if (withFormat) {
    std::string html = newMail->HTMLBody();
    if (replaceTags) ReplaceTemplateTag(html, namesItem, kRecipientMode, dateOnly, nullptr,
                                        TextKind::kHtml);
    newMail->SetHTMLBody(html);
  } else {
    std::string text = newMail->Body();
    if (replaceTags) ReplaceTemplateTag(text, namesItem, kRecipientMode, dateOnly);
    newMail->SetBody(text);
    // Several attachments (inline pictures among them) are all shown in a plain mail; a
    // single one is left as it is.
    const auto attachments = safeMail->Attachments();
    const vb::Long count = attachments->Count();
    if (count > 1) {
      // Attachments are counted from 1, up to and including count.
      for (vb::Long index = 1; index <= count; ++index) {
        redemption::SetAttachmentFields(*attachments->Item(index), outlook::PR_ATTACHMENT_HIDDEN,
                                        false);
      }
    }
  }
  modProcess::AddAppointmentIds(*safeMail, appointmentEntryId, appointmentStoreId);
  // Setting HTMLBody above can switch the item to HTML, so a copy that was plain at the start is
  // set back to plain.
  if (format == outlook::olFormatPlain && !outlook2000) {
    newMail->SetBodyFormat(outlook::olFormatPlain);
  }
  newMail->Display();
}

}  // namespace

void oe_NewMail_UsingTempl(std::shared_ptr<outlook::Item>& templateItem, const bool& withFormat,
                           const bool& noPrompt, const std::string& appointmentEntryId,
                           const std::string& appointmentStoreId, bool replaceTags) {
  // Whatever happens, the caller's template variable is nothing afterwards.
  struct Release {
    std::shared_ptr<outlook::Item>& item;
    // The destructor runs on each early return below and while a failure unwinds, so the reset
    // happens in every case.
    ~Release() { item = nullptr; }
  } release{templateItem};
  // A template that is nothing ends the call with no message.
  if (!templateItem) return;

  const auto itemClass = templateItem->Class();
  if (itemClass != outlook::olMail && itemClass != outlook::olPost) {
    basWordMail::MessageBox4Word(
        "New email can only be created using mail or post item Templates.\r\n\r\nPlease select "
        "a mail/post item to create a new email.",
        vb::vbInformation, "Non-mail item selected - " + shell::AppTitle());
    return;
  }
  // Outlook 2000 is recognised by the version text "9".
  const bool outlook2000 = basWordMail::OutlookVersion() == "9";
  const bool isPost = itemClass == outlook::olPost;
  // The sent and received tests look at the template itself; only an unsent, unreceived mail
  // reaches CopiedMail.
  if (isPost || IsSentMail(templateItem) || IsReceivedMail(templateItem)) {
    FreshMail(templateItem, isPost, withFormat, noPrompt, appointmentEntryId, appointmentStoreId,
              replaceTags, outlook2000);
  } else {
    CopiedMail(templateItem, withFormat, appointmentEntryId, appointmentStoreId, replaceTags,
               outlook2000);
  }
}

}  // namespace basGlobals
