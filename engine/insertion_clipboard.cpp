/*
 * Decides how a template reaches the cursor of the target item and puts the matching text on the
 * clipboard. CopyTextFromEmail first replaces the tags in the template's plain body, then branches
 * on the target's body format: plain-text targets are pasted, while HTML and rich-text targets go
 * to IntoHtmlBody or IntoRichTextBody. Those two look at the with-format choice, Outlook's version
 * and the template's own editor and format. Their HTML routes hand the template's HTML to PutHtml,
 * which fills insertionText with the fragment the caller later puts in place of the marker.
 */
#include "engine/insertion_clipboard.h"

#include "engine/html_clipboard.h"
#include "engine/html_conversion.h"
#include "engine/template_tags.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/item_window.h"
#include "platform/redemption/prog_ids.h"
#include "platform/vb/numbers.h"
#include "platform/win/clipboard.h"
#include "platform/win/machine.h"
#include "shell/basWordMail.h"
#include "shell/create_object.h"

namespace basGlobals {

namespace {

// Passed as the mode to both tag-replacement routes, plain and HTML, so both fill the tags the
// same way.
constexpr char kRecipientMode[] = "Recipient";

// The HTML on the clipboard in the HTML clipboard format, its tags replaced from the target;
// the fragment placed goes into `insertionText`.
void PutHtml(std::string html, const std::shared_ptr<redemption::SafeMailItem>& safeTarget,
             std::string& insertionText) {
  bool forward = false;
  const auto namesItem = NamesItemFor(safeTarget);
  if (safeTarget && !namesItem) {
    // Nobody to take names from: the date alone, before the clipboard copy, which without a
    // names item replaces nothing.
    const bool dateOnly = false;
    ReplaceTemplateTag(html, nullptr, kRecipientMode, dateOnly, nullptr, TextKind::kHtml);
  }
  // `forward` stays false. The returned fragment is what the caller puts in place of the marker in
  // the saved body.
  insertionText = html_clip::CopyHTMLToClipBoard(html, namesItem, kRecipientMode, forward);
}

// The template's format for the HTML rows: Outlook 2000 has no BodyFormat, so its window's
// editor stands in.
int TemplateFormat(const std::shared_ptr<redemption::SafeMailItem>& safeTemplate, int version) {
  const auto wrapper = shell::CreateObjectAs<redemption::SafeItem>(redemption::kSafeMailItem);
  wrapper->SetItem(safeTemplate->Item());
  // Outlook 2000 reports version 9. Its editor code can stand in because the text, HTML and RTF
  // editors use the codes 1 to 3, the same codes as the plain, HTML and rich-text formats. That
  // way the caller's comparison with olFormatPlain works for both.
  if (version == 9) return wrapper->GetInspector()->EditorType();
  return wrapper->BodyFormat();
}

InsertionMethod IntoHtmlBody(const std::shared_ptr<redemption::SafeMailItem>& safeTemplate,
                             const std::string& plainText, std::string& insertionText,
                             bool withFormat,
                             const std::shared_ptr<redemption::SafeMailItem>& safeTarget) {
  win::Clipboard& clipboard = win::CurrentMachine().Clipboard();
  // A template without HTML, or a choice without formatting, goes in as the tag-replaced plain
  // text and is pasted.
  if (safeTemplate->HTMLBody().empty() || !withFormat) {
    clipboard.SetText(plainText);
    return InsertionMethod::kPaste;
  }
  const int version = vb::CLng(basWordMail::OutlookVersion());
  // Before Outlook 2007 (version 12), when Word edits the template, only an HTML template keeps
  // its formatting; rich-text or plain ones are pasted as plain text.
  if (version < 12 && safeTemplate->GetInspector()->EditorType() == outlook::olEditorWord) {
    if (safeTemplate->BodyFormat() != outlook::olFormatHTML) {
      clipboard.SetText(plainText);
      return InsertionMethod::kPaste;
    }
    PutHtml(safeTemplate->HTMLBody(), safeTarget, insertionText);
    return InsertionMethod::kMarkerInHtmlBody;
  }
  if (TemplateFormat(safeTemplate, version) == outlook::olFormatPlain) {
    const std::string body = safeTemplate->Body();
    // A plain template is turned into HTML first so that the marker route still works: Outlook
    // 2007 and later use ConvertPlainTextToHtml, earlier versions use GetHtmlFromBody.
    PutHtml(version >= 12 ? ConvertPlainTextToHtml(body) : GetHtmlFromBody(body), safeTarget,
            insertionText);
  } else {
    PutHtml(safeTemplate->HTMLBody(), safeTarget, insertionText);
  }
  return InsertionMethod::kMarkerInHtmlBody;
}

InsertionMethod IntoRichTextBody(const std::shared_ptr<redemption::SafeMailItem>& safeTemplate,
                                 const std::string& plainText, std::string& insertionText,
                                 const std::shared_ptr<redemption::SafeMailItem>& safeTarget) {
  int editorCode = safeTemplate->GetInspector()->EditorType();
  // Word reports its own editor code, so the body format stands in for it. For example, a Word
  // template with an HTML body (format 2) falls into the olEditorHTML case (also 2).
  if (editorCode == outlook::olEditorWord) editorCode = safeTemplate->BodyFormat();
  switch (editorCode) {
    case outlook::olEditorText:
      win::CurrentMachine().Clipboard().SetText(plainText);
      return InsertionMethod::kPaste;
    case outlook::olEditorHTML:
    case outlook::olEditorRTF:
      PutHtml(safeTemplate->HTMLBody(), safeTarget, insertionText);
      return InsertionMethod::kMarkerInPlainBody;
    // Body format 0 (unspecified) and any other code return kPaste without putting anything on the
    // clipboard.
    default:
      return InsertionMethod::kPaste;
  }
}

}  // namespace

std::shared_ptr<redemption::SafeMailItem> NamesItemFor(
    const std::shared_ptr<redemption::SafeMailItem>& target) {
  // A post has no recipients to take names from: its name tags stay, "[Date]" goes.
  if (!target || target->Class() == outlook::olPost) return nullptr;
  return target;
}

InsertionMethod CopyTextFromEmail(const std::shared_ptr<redemption::SafeMailItem>& safeTemplate,
                                  const vb::Integer& bodyFormat, std::string& insertionText,
                                  bool withFormat,
                                  const std::shared_ptr<redemption::SafeMailItem>& safeTarget) {
  std::string plainText = safeTemplate->Body();
  if (safeTarget) {
    const bool dateOnly = false;
    // Tags are replaced here even when an HTML route follows; those routes use this text only when
    // they fall back to pasting plain text.
    ReplaceTemplateTag(plainText, NamesItemFor(safeTarget), kRecipientMode, dateOnly);
  }
  switch (bodyFormat) {
    case outlook::olFormatHTML:
      return IntoHtmlBody(safeTemplate, plainText, insertionText, withFormat, safeTarget);
    case outlook::olFormatPlain:
      win::CurrentMachine().Clipboard().SetText(plainText);
      return InsertionMethod::kPaste;
    case outlook::olFormatRichText:
      return IntoRichTextBody(safeTemplate, plainText, insertionText, safeTarget);
    // An unknown format code puts nothing on the clipboard, so Ctrl+V then pastes the clipboard
    // the caller cleared.
    default:
      return InsertionMethod::kPaste;
  }
}

}  // namespace basGlobals
