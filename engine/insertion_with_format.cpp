/*
 * Inserts a template into a task or appointment window, either by typing it through Word's
 * selection or by pasting it from the clipboard. InsertMail_TaskAppnt wraps the target and the
 * template in Redemption safe items, replaces tags from the target, and checks that the target
 * window is in front before typing or pasting. A guard object clears the caller's template
 * reference and runs the Redemption cleanup on every exit, exceptions included.
 */
#include "engine/insertion_with_format.h"

#include "engine/html_clipboard.h"
#include "engine/item_tests.h"
#include "engine/item_window_keys.h"
#include "engine/template_tags.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item.h"
#include "platform/redemption/safe_item_window.h"
#include "platform/vb/error.h"
#include "platform/win/clipboard.h"
#include "platform/win/machine.h"
#include "platform/word/document.h"
#include "shell/create_object.h"
#include "shell/shell_globals.h"

namespace basGlobals {

namespace {

constexpr char kRecipientMode[] = "Recipient";

std::shared_ptr<redemption::SafeItem> SafeMailFor(const std::shared_ptr<outlook::Item>& item) {
  auto safe = shell::CreateObjectAs<redemption::SafeItem>(redemption::kSafeMailItem);
  safe->SetItem(item);
  return safe;
}

// Word's document of the second application object's active item window, reached through the
// safe inspector so that Outlook shows no security prompt.
std::shared_ptr<word::Document> ActiveWordDocument() {
  const auto safeInspector =
      shell::CreateObjectAs<redemption::SafeInspector>(redemption::kSafeInspector);
  safeInspector->SetItem(shell::AutoOutlookApp()->ActiveInspector());
  const auto editor = safeInspector->WordEditor();
  // Raises instead of returning null, so the chained calls in the caller never run on a missing
  // editor; an editor that is not a Word document raises too.
  if (!editor) vb::Raise(vb::kObjectNotSet);
  const auto document = std::dynamic_pointer_cast<word::Document>(editor);
  if (!document) vb::Raise(vb::kMemberNotSupported);
  return document;
}

}  // namespace

bool PlainTextInWord(const std::shared_ptr<outlook::Item>& item) {
  return item->Class() == outlook::olMail &&
         item->GetInspector()->EditorType() == outlook::olEditorWord &&
         item->BodyFormat() == outlook::olFormatPlain;
}

bool InsertMail_TaskAppnt(const std::shared_ptr<outlook::Item>& target,
                          std::shared_ptr<outlook::Item>& templateItem,
                          const std::shared_ptr<outlook::Inspector>& window) {
  // Whatever happens, the caller's template variable is nothing afterwards, and Redemption
  // lets go of what it holds.
  struct Release {
    std::shared_ptr<outlook::Item>& item;
    ~Release() {
      item = nullptr;
      // Errors are swallowed because the destructor may run while an exception unwinds, and a
      // second exception escaping then would end the program.
      try {
        RedemptionCleanup();
      } catch (...) {
        // Cleaning up is a courtesy; the insertion's own outcome stands.
      }
    }
  } release{templateItem};
  // Nothing to insert counts as success, so the caller does not treat it as a window that left the
  // front.
  if (!target || !templateItem) return true;

  const auto safeTarget = SafeMailFor(target);
  const auto safeTemplate = SafeMailFor(templateItem);
  const bool dateOnly = false;
  if (PlainTextInWord(target)) {
    std::string text = safeTemplate->Body();
    ReplaceTemplateTag(text, safeTarget, kRecipientMode, dateOnly);
    // Checked right before typing, because TypeText works on the Word document of the active item
    // window, not on `window` itself.
    if (!ItemWindowInFront(window)) return false;
    ActiveWordDocument()->Application()->Selection()->TypeText(text);
    return true;
  }
  std::string html = safeTemplate->HTMLBody();
  if (html.empty()) {
    std::string text = safeTemplate->Body();
    ReplaceTemplateTag(text, safeTarget, kRecipientMode, dateOnly);
    win::CurrentMachine().Clipboard().SetText(text);
  } else {
    bool forward = false;
    // The HTML route takes the target itself for names; the tags are replaced inside the clipboard
    // copy.
    html_clip::CopyHTMLToClipBoard(html, safeTarget, kRecipientMode, forward);
  }
  return SendKeysToItemWindow(window, "^v");
}

}  // namespace basGlobals
