/*
 * Creates a new mail item wrapped in a safe mail object, then either opens it for the person to
 * write in or hands the inspector's selected text to the save-selection window.
 * SaveSelectionAsTemplate reads the selection only when asked, and displays the new mail when no
 * selection remains. CreateTemplFromClipBoard fills the new mail's body from the clipboard text,
 * then displays it.
 */
#include "engine/templates_from_selection.h"

#include <memory>
#include <string>

#include "platform/forms/constants.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/item_window.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item.h"
#include "platform/redemption/safe_item_window.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/text.h"
#include "platform/win/clipboard.h"
#include "platform/win/machine.h"
#include "shell/create_object.h"
#include "shell/shell_globals.h"
#include "windows/frmSaveSelTemplate.h"

namespace Quillset {

namespace {

// Raises to the caller if Outlook cannot create the item or the wrapper cannot be made.
std::shared_ptr<redemption::SafeItem> NewSafeMail() {
  const auto mail = shell::AutoOutlookApp()->CreateItem(outlook::olMailItem);
  auto safeMail = shell::CreateObjectAs<redemption::SafeItem>(redemption::kSafeMailItem);
  safeMail->SetItem(mail);
  return safeMail;
}

// Raises object-not-set when Outlook is not running or no item window is active.
std::string SelectedText() {
  const auto& application = shell::Data().gOutlookApp;
  if (!application) vb::Raise(vb::kObjectNotSet);
  const auto inspector = application->ActiveInspector();
  if (!inspector) vb::Raise(vb::kObjectNotSet);
  const auto safeInspector =
      shell::CreateObjectAs<redemption::SafeInspector>(redemption::kSafeInspector);
  safeInspector->SetItem(inspector);
  std::string text = vb::Trim(safeInspector->SelText());
  // A click at the end of a paragraph selects its mark alone: that is no selection.
  if (text == "\r") text.clear();
  return text;
}

}  // namespace

void SaveSelectionAsTemplate(bool noSelection) {
  const auto safeMail = NewSafeMail();
  // With noSelection true the inspector is never read, so no item window is needed.
  const std::string selection = noSelection ? std::string() : SelectedText();
  if (selection.empty()) {
    safeMail->Display();
    return;
  }
  // The window makes its own item; this one goes unsaved.
  const auto window = SaveSelTemplateWindow();
  window->Show(forms::vbModal);
}

void CreateTemplFromClipBoard() {
  std::shared_ptr<redemption::SafeItem> safeMail;
  try {
    // Only a failure to create the mail is reported here, because there is nothing to fill or
    // display.
    safeMail = NewSafeMail();
  } catch (const vb::Error& error) {
    vb::ReportError(error, "Quillset.CreateTemplFromClipBoard", shell::AppTitle());
    return;
  }
  // The body and the display are wrapped separately, so the display step still runs after setting
  // the body fails.
  vb::PassOver([&] { safeMail->SetBody(win::CurrentMachine().Clipboard().GetText()); });
  vb::PassOver([&] { safeMail->Display(); });
}

}  // namespace Quillset
