#include "engine/reply_body_merge.h"

#include "engine/html_clipboard.h"
#include "engine/html_conversion.h"
#include "engine/item_window_keys.h"
#include "engine/reply_merge.h"
#include "engine/template_tags.h"
#include "platform/forms/desktop.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/recipient.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item_window.h"
#include "platform/vb/text.h"
#include "platform/win/clipboard.h"
#include "platform/win/machine.h"
#include "shell/basWordMail.h"
#include "shell/connect_automation.h"
#include "shell/create_object.h"
#include "shell/shell_globals.h"

namespace basGlobals {

namespace {

constexpr char kAutoMarginStyle[] =
    "style='mso-margin-top-alt:auto;mso-margin-bottom-alt:auto'";
constexpr char kRecipientMode[] = "Recipient";
constexpr int kVersionWithMsoParagraphs = 12;

bool IsForward(const ReplyMergeItems& items) { return items.action == kForwardAction; }

// The names of the new message's first resolved To recipient, the answered mail's sender as
// fall-back.
void ReplaceReplyTags(std::string& text, const ReplyMergeItems& items) {
  const bool dateOnly = false;
  ReplaceTemplateTag(text, items.safeMail, "", dateOnly, items.safeNew);
}

// The names of the forward's first resolved To recipient; a forward to nobody yet gets the
// date alone.
void ReplaceForwardTags(std::string& text, const ReplyMergeItems& items) {
  if (Must(items.newMessage).Recipients()->Count() > 0) {
    const bool dateOnly = false;
    ReplaceTemplateTag(text, items.safeNew, kRecipientMode, dateOnly);
  } else {
    const bool dateOnly = true;
    ReplaceTemplateTag(text, items.safeMail, "", dateOnly);
  }
}

void ReplaceTags(std::string& text, const ReplyMergeItems& items) {
  if (IsForward(items)) {
    ReplaceForwardTags(text, items);
  } else {
    ReplaceReplyTags(text, items);
  }
}

win::Clipboard& TheClipboard() { return win::CurrentMachine().Clipboard(); }

// Keys and pastes go to the window in front: it must be the new message's, or they would land
// in whatever item the person has open there (the answered mail, say). When it is not, the
// person is told that the template's text waits on the clipboard.
bool MessageInFront(const std::shared_ptr<outlook::Item>& message) {
  const auto inspector = Must(shell::Data().gOutlookApp).ActiveInspector();
  if (inspector && inspector->CurrentItem() == message && ItemWindowInFront(inspector)) {
    return true;
  }
  basWordMail::MessageBox4Word(
      "The template could not be pasted into the message: its window is no longer in front."
      "\r\n\r\nThe template's text is on the clipboard; paste it where you want it.",
      vb::vbExclamation, shell::AppTitle());
  return false;
}

void PasteThroughTheAddIn(const ReplyMergeItems& items) {
  if (!MessageInFront(items.newMessage)) return;
  const auto object = Must(shell::Data().gOutlookApp).CreateObject(shell::kConnectProgId);
  auto* connect = dynamic_cast<shell::ConnectAutomation*>(object.get());
  if (connect == nullptr) vb::Raise(vb::kMemberNotSupported);
  connect->PasteRangeToEmail();
}

// Word edits the message (before Outlook 2007): the template goes onto the clipboard and the
// add-in pastes it at the cursor of Word's document.
BodyMerge WordEditorMerge(const ReplyMergeItems& items, const MergeSteps& steps) {
  int format = 0;
  steps.Run([&] { format = Must(items.newMessage).BodyFormat(); });
  steps.Run([] { TheClipboard().Clear(); });
  if (items.withFormat && format == outlook::olFormatHTML) {
    steps.Run([&] {
      const redemption::SafeMailItem& safeTemplate = Must(items.safeTemplate);
      std::string html = items.templateFormat == outlook::olFormatPlain
                             ? GetHtmlFromBody(safeTemplate.Body())
                             : safeTemplate.HTMLBody();
      bool forward = IsForward(items);
      html_clip::CopyHTMLToClipBoard(html, items.safeMail, "", forward, items.safeNew);
    });
  } else {
    std::string text = items.templateText;
    steps.Run([&] { ReplaceTags(text, items); });
    steps.Run([&] { TheClipboard().SetText(text); });
  }
  steps.Run([&] { Must(items.newMessage).Display(); });
  steps.Run([&] { PasteThroughTheAddIn(items); });
  return BodyMerge::kDone;
}

// The template's plain text pasted at the cursor of the freshly shown message, which Outlook
// puts at the top. Whatever the clipboard held before is gone.
BodyMerge PasteMerge(const ReplyMergeItems& items, const MergeSteps& steps) {
  steps.Run([] { TheClipboard().Clear(); });
  std::string text = items.templateText;
  steps.Run([&] { ReplaceReplyTags(text, items); });
  steps.Run([&] { TheClipboard().SetText(text); });
  steps.Run([&] { Must(items.newMessage).Display(); });
  bool pasted = false;
  steps.Run([&] {
    if (!MessageInFront(items.newMessage)) return;
    const bool wait = true;
    forms::SendKeys("^v", wait);
    pasted = true;
  });
  if (pasted) steps.Run([] { TheClipboard().Clear(); });
  return BodyMerge::kDone;
}

// A rich-text forward: the text goes in place of the selection of the shown message.
BodyMerge RichTextForwardMerge(const ReplyMergeItems& items, const MergeSteps& steps) {
  outlook::Item& message = Must(items.newMessage);
  std::shared_ptr<redemption::SafeInspector> safeInspector;
  steps.Run([&] { message.Display(); });
  steps.Run([&] {
    safeInspector = shell::CreateObjectAs<redemption::SafeInspector>(redemption::kSafeInspector);
    safeInspector->SetItem(message.GetInspector());
  });
  steps.Run([&] { message.Save(); });
  std::string text;
  steps.Run([&] {
    text = Must(items.safeTemplate).Body();
    ReplaceForwardTags(text, items);
  });
  steps.Run([&] { Must(safeInspector).SetSelText(text); });
  steps.Run([&] { message.Save(); });
  return BodyMerge::kDone;
}

void MergeIntoHtmlBody(std::string fragment, const ReplyMergeItems& items, bool forward) {
  outlook::Item& message = Must(items.newMessage);
  message.SetHTMLBody(html_clip::MergeHTMLIntoBody(fragment, message.HTMLBody(), items.safeMail,
                                                   forward, items.safeNew));
}

BodyMerge HtmlMerge(const ReplyMergeItems& items, const MergeSteps& steps) {
  const bool modern = items.versionNumber >= kVersionWithMsoParagraphs;
  if (items.withFormat) {
    if (!vb::Trim(items.templateHtml).empty()) {
      steps.Run([&] {
        std::string fragment = items.templateHtml;
        if (items.templateFormat == outlook::olFormatPlain) {
          fragment = modern ? SetParagraphSpacing(items.templateHtml)
                            : GetHtmlFromBody(Must(items.safeTemplate).Body());
        }
        MergeIntoHtmlBody(fragment, items, IsForward(items));
      });
      return BodyMerge::kFinishAndClean;
    }
    steps.Run([&] { MergeIntoHtmlBody(Must(items.safeTemplate).HTMLBody(), items, IsForward(items)); });
    return BodyMerge::kFinish;
  }
  if (!IsForward(items)) return PasteMerge(items, steps);
  steps.Run([&] {
    const std::string body = Must(items.safeTemplate).Body();
    MergeIntoHtmlBody(modern ? ConvertPlainTextToHtml(body) : GetHtmlFromBody(body), items, true);
  });
  return BodyMerge::kFinish;
}

BodyMerge PlainTextMerge(const ReplyMergeItems& items, const MergeSteps& steps) {
  std::string text = items.templateText;
  steps.Run([&] { ReplaceTags(text, items); });
  // Nothing goes between the template's text and the quoted one: the template ends as it likes.
  steps.Run([&] {
    outlook::Item& message = Must(items.newMessage);
    message.SetBody(text + message.Body());
  });
  return BodyMerge::kFinish;
}

}  // namespace

BodyMerge MergeTemplateBody(const ReplyMergeItems& items, const MergeSteps& steps) {
  if (items.versionNumber < kVersionWithMsoParagraphs && items.editorType == outlook::olEditorWord) {
    return WordEditorMerge(items, steps);
  }
  switch (items.messageFormat) {
    case outlook::olFormatRichText:
      return IsForward(items) ? RichTextForwardMerge(items, steps) : PasteMerge(items, steps);
    case outlook::olFormatHTML:
      return HtmlMerge(items, steps);
    case outlook::olFormatPlain:
      return PlainTextMerge(items, steps);
    default:
      return BodyMerge::kFinish;  // Word's own format on Outlook 2000: nothing is merged
  }
}

std::string WithoutAutoMargins(const std::string& html) {
  return vb::Replace(html, kAutoMarginStyle, "", 1, -1, vb::vbTextCompare);
}

}  // namespace basGlobals
