/*
 * Inserts a template into the item open in Outlook's active window, at its cursor, choosing the
 * path by the item's class: mail, post, or task and appointment. An Insertion holds the template,
 * its safe wrapper, the window and the target, and each Into method either pastes the clipboard
 * with Ctrl+V or types the insertion marker, saves, finds where the marker landed by comparing the
 * body before and after, and writes the template text in its place. Attachments are copied along
 * the way for mails and posts. Each path ends in an Outcome: kSaveItem has the safe target saved
 * once more at the end, and kLeaveItem skips that save.
 */
#include "engine/insertion_at_cursor.h"

#include <string>
#include <string_view>

#include "engine/attachment_copying.h"
#include "engine/caret_probe.h"
#include "engine/insertion_clipboard.h"
#include "engine/insertion_marker.h"
#include "engine/insertion_with_format.h"
#include "engine/item_tests.h"
#include "engine/item_window_keys.h"
#include "engine/template_tags.h"
#include "platform/forms/desktop.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/item_window.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item.h"
#include "platform/vb/error.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/win/clipboard.h"
#include "platform/win/machine.h"
#include "shell/basWordMail.h"
#include "shell/connect_automation.h"
#include "shell/create_object.h"
#include "shell/safe_items.h"
#include "shell/shell_globals.h"

namespace basGlobals {

namespace {

constexpr char kRecipientMode[] = "Recipient";
// How often the program yields for a slow editor to take in the typed marker before the body
// is read again.
constexpr int kMarkerYields = 51;

// How an insertion ended: whether the open item is saved once more at the end.
enum class Outcome { kSaveItem, kLeaveItem };

// Messages go through the Word-aware message box under the add-in's title.
void Tell(const std::string& prompt, int icon) {
  basWordMail::MessageBox4Word(prompt, icon, shell::AppTitle());
}

// Any failed key send ends here; returning kLeaveItem skips the final save.
Outcome WindowLeftTheFront() {
  Tell("The template could not be inserted: the item's window is no longer in front.\r\n\r\n"
       "Click in the item where the template should go and insert it again.",
       vb::vbExclamation);
  return Outcome::kLeaveItem;
}

// CopyAttachments takes `html` by reference and can change it, and callers then insert what it
// leaves. The temporary files it returns are removed straight away. Pasting callers pass an empty
// string.
void CopyAttachmentsInto(const std::shared_ptr<outlook::Item>& templateItem,
                         const std::shared_ptr<outlook::Item>& target, std::string& html) {
  RemoveAttachmentsFromTemp(CopyAttachments(templateItem, target, html));
}

// A fixed count of DoEvents rounds, with no clock: the editor takes in the typed keys while the
// program yields.
void YieldForSlowEditor() {
  for (int yield = 0; yield < kMarkerYields; ++yield) forms::DoEvents();
}

// Counts non-overlapping occurrences, because the search restarts past the whole marker. A marker
// typed twice back to back counts 2.
std::size_t MarkerCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = text.find(kInsertionMarker); at != std::string_view::npos;
       at = text.find(kInsertionMarker, at + kInsertionMarker.size())) {
    ++count;
  }
  return count;
}

// The header fields a typed marker can land in instead of the body.
std::string HeaderFields(const redemption::SafeItem& item, bool isMail) {
  std::string fields = item.Subject();
  if (isMail) fields += "\n" + item.To() + "\n" + item.CC() + "\n" + item.BCC();
  return fields;
}

// State shared by the steps of one insertion. InsertTemplateAtCursor sets the first five fields
// before dispatch, and each Into method fills target and safeTarget. safeTarget is what the final
// save uses.
struct Insertion {
  std::shared_ptr<outlook::Item> templateItem;
  std::shared_ptr<redemption::SafeItem> safeTemplate;
  bool withFormat = false;
  std::function<void()> hideTemplateWindow;
  std::shared_ptr<outlook::Inspector> window;
  std::shared_ptr<outlook::Item> target;
  std::shared_ptr<redemption::SafeItem> safeTarget;

  // Keys go to the front window: the template window steps aside, the item window comes up.
  void BringItemWindowToFront() {
    // The hide callback is optional. Clearing the clipboard before CopyTextFromEmail runs keeps
    // anything it held before from reaching a later Ctrl+V.
    if (hideTemplateWindow) hideTemplateWindow();
    window->Activate();
    window->Display();
    win::CurrentMachine().Clipboard().Clear();
  }

  bool TakesThePaste() const {
    // The paste goes to whichever item window is active, so that window must be this inspector and
    // also stand in front.
    return shell::Data().gOutlookApp->ActiveInspector() == window && ItemWindowInFront(window);
  }

  // The open item afresh, saved, in a new safe mail item.
  void ReadTargetAgain() {
    // The old wrapper is dropped before the item is reread. The item is saved before it is wrapped
    // again, so the body read next includes the typed keys.
    safeTarget = nullptr;
    target = window->CurrentItem();
    target->Save();
    safeTarget = shell::SafeItemFor(target, redemption::kSafeMailItem);
  }

  // The marker did not come back in the body. When it went into a header field it is erased
  // there (posts then go back to their body as a person would); when it was not seen at all no
  // key is sent, since a backspace could only erase the person's own text.
  Outcome MarkerNotInBody(const std::string& headersBefore, bool isMail, bool isPost) {
    // Only a rise over the snapshot's count means the marker landed in a header. A marker text
    // that was already in the subject or addresses is left alone.
    if (MarkerCount(HeaderFields(*safeTarget, isMail)) > MarkerCount(headersBefore)) {
      if (!removeSpecialString(kInsertionMarkerLength, window)) return WindowLeftTheFront();
      // For a post, Enter and Shift+Tab follow the erase. If either fails, the window has left the
      // front.
      if (isPost && !(SendKeysToItemWindow(window, "{ENTER}") &&
                      SendKeysToItemWindow(window, "+{TAB}"))) {
        return WindowLeftTheFront();
      }
      Tell("The template could not be inserted: the cursor was not in the body of the item.\r\n"
           "\r\nClick in the body where the template should go and insert it again.",
           vb::vbExclamation);
      // Nothing was inserted, yet the item is saved with the stray marker erased.
      return Outcome::kSaveItem;
    }
    Tell("The template could not be inserted: the item's window did not take the typed text in "
         "time.\r\n\r\nIf the text \"" + std::string(kInsertionMarker) +
             "\" shows in the item, delete it and insert the template again.",
         vb::vbExclamation);
    return Outcome::kSaveItem;
  }

  std::string TemplatePlainText() const {
    std::string text = safeTemplate->Body();
    const bool dateOnly = false;
    // Tags take their values from the names item of the target, in recipient mode, with dateOnly
    // false.
    ReplaceTemplateTag(text, NamesItemFor(safeTarget), kRecipientMode, dateOnly);
    return text;
  }

  // --- Mail.
  Outcome IntoMail() {
    target = window->CurrentItem();
    target->Save();  // before any test: a refused insertion still leaves the mail saved
    safeTarget = shell::SafeItemFor(target, redemption::kSafeMailItem);
    // Received mail, and mail that already carries a sender address, are refused. The mail was
    // saved above, and kLeaveItem skips the final save.
    if (IsReceivedMail(target) || !SenderEmail(target).empty()) {
      Tell("You can only insert text into mails that are to be sent out.", vb::vbInformation);
      return Outcome::kLeaveItem;
    }
    BringItemWindowToFront();

    const int version = vb::CLng(basWordMail::OutlookVersion());
    std::string insertionText;
    InsertionMethod method = InsertionMethod::kPaste;
    // For the Word editor, the item's body format goes to CopyTextFromEmail as the code; other
    // editors pass their editor type.
    if (window->EditorType() == outlook::olEditorWord) {
      if (version < 12) {
        // Word before 12 cannot show the marker in time: a probe letter tells whether the
        // cursor is in the body at all.
        HeaderSnapshot snapshot;
        bool inBody = false;
        // The second call compares against the snapshot the first one took. The probe letter is
        // erased whether or not it landed in the body.
        CheckMouseInBody(false, inBody, snapshot);
        if (!SendKeysToItemWindow(window, "I")) return WindowLeftTheFront();
        CheckMouseInBody(true, inBody, snapshot);
        if (!removeSpecialString(1, window)) return WindowLeftTheFront();
        if (!inBody) return Outcome::kLeaveItem;
      }
      method = CopyTextFromEmail(safeTemplate, static_cast<vb::Integer>(safeTarget->BodyFormat()),
                                 insertionText, withFormat, safeTarget);
    } else {
      method = CopyTextFromEmail(safeTemplate, static_cast<vb::Integer>(window->EditorType()),
                                 insertionText, withFormat, safeTarget);
    }

    // With Word before 12, an HTML result goes through the paste class, not a typed marker, since
    // the probe has already found the cursor in the body.
    switch (method) {
      case InsertionMethod::kMarkerInHtmlBody:
        if (window->EditorType() == outlook::olEditorWord &&
            vb::CLng(basWordMail::OutlookVersion()) < 12) {
          return PasteIntoWord(insertionText);
        }
        return MarkerInMailHtml(insertionText);
      case InsertionMethod::kMarkerInPlainBody:
        return MarkerInMailPlain(insertionText);
      case InsertionMethod::kPaste:
        break;
    }
    // The text is already in by paste, so attachments are copied with no HTML to adjust.
    if (!SendKeysToItemWindow(window, "^v")) return WindowLeftTheFront();
    std::string noHtml;
    CopyAttachmentsInto(templateItem, target, noHtml);
    return Outcome::kSaveItem;
  }

  // Word before 12: the add-in's own class pastes the HTML clipboard into Word's selection, in
  // the active item window: only while that is the mail's window and in front.
  Outcome PasteIntoWord(std::string& insertionText) {
    if (!TakesThePaste()) return WindowLeftTheFront();
    CopyAttachmentsInto(templateItem, target, insertionText);
    const auto connect =
        shell::Data().gOutlookApp->CreateObject(std::string(shell::kConnectProgId));
    // Only the add-in's own automation class can paste. Any other object raises
    // member-not-supported.
    auto* automation = dynamic_cast<shell::ConnectAutomation*>(connect.get());
    if (automation == nullptr) vb::Raise(vb::kMemberNotSupported);
    automation->PasteRangeToEmail();
    return Outcome::kSaveItem;
  }

  Outcome MarkerInMailHtml(std::string& insertionText) {
    window->Activate();
    // The body and headers read before typing are the baseline for TypedMarkerPosition and
    // MarkerNotInBody.
    const std::string bodyBefore = safeTarget->HTMLBody();
    const std::string headersBefore = HeaderFields(*safeTarget, true);
    if (!SendKeysToItemWindow(window, kInsertionMarker)) return WindowLeftTheFront();
    safeTarget->Save();
    // An unchanged HTML body after a save means the editor has not taken the keys yet. The program
    // yields once and saves again, whether or not the marker arrived.
    if (safeTarget->HTMLBody() == bodyBefore) YieldForSlowEditor();
    safeTarget->Save();
    // Attachments go in before the reread, so the body searched is the one after the copy.
    CopyAttachmentsInto(templateItem, target, insertionText);
    ReadTargetAgain();

    const std::string body = safeTarget->HTMLBody();
    const std::size_t typed = TypedMarkerPosition(bodyBefore, body);
    if (typed == std::string::npos) return MarkerNotInBody(headersBefore, true, false);
    // Insert replaces the marker found at `typed` with the insertion HTML, which the attachment
    // copy may have changed.
    safeTarget->SetHTMLBody(Insert(body, kInsertionMarker, insertionText, typed));
    return Outcome::kSaveItem;
  }

  Outcome MarkerInMailPlain(std::string& insertionText) {
    const std::string bodyBefore = safeTarget->Body();
    const std::string headersBefore = HeaderFields(*safeTarget, true);
    if (!SendKeysToItemWindow(window, kInsertionMarker)) return WindowLeftTheFront();
    safeTarget->Save();
    // Here the wait depends on an empty HTML body, not on whether the plain body changed.
    if (safeTarget->HTMLBody().empty()) YieldForSlowEditor();
    CopyAttachmentsInto(templateItem, target, insertionText);
    ReadTargetAgain();

    const std::string body = safeTarget->Body();
    // The plain body gets the template's own text with tags replaced, not the text from
    // CopyTextFromEmail.
    const std::string text = TemplatePlainText();
    const std::size_t typed = TypedMarkerPosition(bodyBefore, body);
    if (typed == std::string::npos) return MarkerNotInBody(headersBefore, true, false);
    safeTarget->SetBody(Insert(body, kInsertionMarker, text, typed));
    return Outcome::kSaveItem;
  }

  // --- Post: no caret probe and no waiting; the attachments go in first.
  Outcome IntoPost() {
    target = window->CurrentItem();
    safeTarget = shell::SafeItemFor(target, redemption::kSafePostItem);
    std::string noHtml;
    CopyAttachmentsInto(templateItem, target, noHtml);
    // Attachments are copied before the window comes up, unlike the mail path.
    BringItemWindowToFront();

    const int editor = window->EditorType();
    // Same code choice as for mail, made here in one step.
    const int code = editor == outlook::olEditorWord ? safeTarget->BodyFormat() : editor;
    std::string insertionText;
    const InsertionMethod method = CopyTextFromEmail(
        safeTemplate, static_cast<vb::Integer>(code), insertionText, withFormat, safeTarget);
    if (method == InsertionMethod::kPaste) {
      return SendKeysToItemWindow(window, "^v") ? Outcome::kSaveItem : WindowLeftTheFront();
    }
    const bool intoHtml = method == InsertionMethod::kMarkerInHtmlBody;
    const std::string bodyBefore = intoHtml ? safeTarget->HTMLBody() : safeTarget->Body();
    const std::string headersBefore = HeaderFields(*safeTarget, false);
    if (!SendKeysToItemWindow(window, kInsertionMarker)) return WindowLeftTheFront();
    // One save and no yield. A marker the editor has not yet taken is reported as not in the body.
    safeTarget->Save();
    const std::string body = intoHtml ? safeTarget->HTMLBody() : safeTarget->Body();
    const std::size_t typed = TypedMarkerPosition(bodyBefore, body);
    // isPost makes an erased header marker be followed by Enter and Shift+Tab.
    if (typed == std::string::npos) return MarkerNotInBody(headersBefore, false, true);
    if (intoHtml) {
      safeTarget->SetHTMLBody(Insert(body, kInsertionMarker, insertionText, typed));
    } else {
      safeTarget->SetBody(Insert(body, kInsertionMarker, TemplatePlainText(), typed));
    }
    return Outcome::kSaveItem;
  }

  // --- Task or appointment: pasted, never with attachments.
  Outcome IntoTaskOrAppointment() {
    target = window->CurrentItem();
    // Tasks and appointments are wrapped as safe post items.
    safeTarget = shell::SafeItemFor(target, redemption::kSafePostItem);
    BringItemWindowToFront();
    if (withFormat) {
      std::shared_ptr<outlook::Item> templateCopy = templateItem;
      // With format, InsertMail_TaskAppnt performs the whole insertion into the current item. A
      // false result is treated as a lost window.
      if (!InsertMail_TaskAppnt(window->CurrentItem(), templateCopy, window)) {
        return WindowLeftTheFront();
      }
      return Outcome::kSaveItem;
    }
    std::string insertionText;
    // Without format, the template always goes through as plain text and is pasted, whatever
    // method comes back.
    CopyTextFromEmail(safeTemplate, outlook::olFormatPlain, insertionText, withFormat,
                      safeTarget);
    return SendKeysToItemWindow(window, "^v") ? Outcome::kSaveItem : WindowLeftTheFront();
  }
};

}  // namespace

void InsertTemplateAtCursor(const std::shared_ptr<outlook::Item>& templateItem, bool withFormat,
                            const std::function<void()>& hideTemplateWindow) {
  const auto outlookApp = shell::Data().gOutlookApp;
  // A missing Outlook application is handled like having no open window.
  const auto window = outlookApp ? outlookApp->ActiveInspector() : nullptr;
  if (!window) {
    Tell("There is no open item to insert the template into.\r\n\r\nOpen the mail, post, task "
         "or appointment and insert the template from its window.",
         vb::vbInformation);
    return;
  }
  Insertion insertion;
  insertion.templateItem = templateItem;
  insertion.safeTemplate = shell::SafeItemFor(templateItem, redemption::kSafeMailItem);
  insertion.withFormat = withFormat;
  insertion.hideTemplateWindow = hideTemplateWindow;
  insertion.window = window;

  Outcome outcome = Outcome::kLeaveItem;
  const auto openItem = window->CurrentItem();
  // An inspector with no current item raises object-not-set before any dispatch.
  if (!openItem) vb::Raise(vb::kObjectNotSet);
  switch (openItem->Class()) {
    case outlook::olMail:
      outcome = insertion.IntoMail();
      break;
    case outlook::olPost:
      outcome = insertion.IntoPost();
      break;
    case outlook::olTask:
    case outlook::olAppointment:
      outcome = insertion.IntoTaskOrAppointment();
      break;
    default:
      // Other item classes get a message and return before any final save.
      Tell("You can only insert text into items that has mails.", vb::vbInformation);
      return;
  }
  // Paths that return before a safe wrapper exists leave nothing to save here.
  if (outcome == Outcome::kSaveItem && insertion.safeTarget) insertion.safeTarget->Save();
}

}  // namespace basGlobals
