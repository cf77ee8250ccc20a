// The template window's commands: putting the selected template to use (insert, copy) and
// keeping the library (new, edit, delete, categorize, another templates folder), with the
// list's double click and right-click menu that lead to them.
#include <cmath>
#include <exception>
#include <string>

#include "engine/category_cache_files.h"
#include "engine/category_combos.h"
#include "engine/help_files.h"
#include "engine/html_clipboard.h"
#include "engine/insertion_at_cursor.h"
#include "engine/item_tests.h"
#include "engine/list_entries.h"
#include "engine/new_mail_from_template.h"
#include "engine/quillset_state.h"
#include "engine/reply_merge.h"
#include "engine/template_lists.h"
#include "engine/template_log.h"
#include "engine/template_scan.h"
#include "platform/ado/recordset.h"
#include "platform/forms/constants.h"
#include "platform/forms/desktop.h"
#include "platform/forms/desktop_error.h"
#include "platform/forms/screen.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/items.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/text.h"
#include "platform/win/clipboard.h"
#include "platform/win/machine.h"
#include "shell/basOutlook.h"
#include "shell/basWordMail.h"
#include "shell/build_configuration.h"
#include "shell/create_object.h"
#include "shell/safe_items.h"
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"
#include "windows/frmEmail.h"
#include "windows/frmPickFolder.h"
#include "windows/frmSaveTemplate.h"
#include "windows/pass_over.h"
#include "windows/screen_and_list_helpers.h"

namespace {

// Two line breaks, so the texts joined by it are separated by an empty line.
const std::string kParagraph = std::string(vb::vbCrLf) + vb::vbCrLf;
constexpr char kSearchOrCreate[] =
    "Please search for another e-mail or create a standard item first.";
// The automation error DISP_E_EXCEPTION: Outlook refuses to delete an item that is open or
// selected.
constexpr vb::Long kItemInUse = -2147352567;
constexpr vb::Long kRightButton = 2;

// The title defaults to the add-in's title; Delete passes its own "Item Open" title instead.
void Inform(const std::string& text, const std::string& title = shell::AppTitle()) {
  vb::MsgBox(text, vb::vbInformation, title);
}

// The entry id of the item Outlook's active item window shows; empty when there is none.
std::string ActiveItemEntryId() {
  // Without a shared Outlook application, or without an active item window, the result is empty.
  const auto& application = shell::Data().gOutlookApp;
  if (!application) return {};
  const auto inspector = application->ActiveInspector();
  if (!inspector) return {};
  // Edit and Delete compare this with the selected row's entry id, so a template already shown in
  // Outlook's item window is neither opened again nor deleted.
  return inspector->CurrentItem()->EntryID();
}

}  // namespace

// --- The selected template

bool frmEmail::NoRowSelected() const {
  // A row counts as selected when either measure shows one, so both must show none for this to
  // hold.
  return lstEmails.SelCount() == 0 && lstEmails.ListIndex() == -1;
}

// Besides returning the item, this leaves rsTemplateList at the selected row. Callers rely on
// that: RowEntryId and RowStoreId, called afterwards, read that row. Error 91 is raised when there
// is no working list or no namespace.
std::shared_ptr<outlook::Item> frmEmail::SelectedTemplate(
    const std::shared_ptr<outlook::Namespace>& mapi) {
  if (!rsTemplateList) vb::Raise(vb::kObjectNotSet);
  // The row position is read from the entry's own text, so it stays correct however the list was
  // filtered.
  rsTemplateList->SetAbsolutePosition(basSearch::GetListId(lstEmails.List(lstEmails.ListIndex())));
  if (!mapi) vb::Raise(vb::kObjectNotSet);
  return mapi->GetItemFromID(RowEntryId(), RowStoreId());
}

std::string frmEmail::RowEntryId() const {
  if (!rsTemplateList) vb::Raise(vb::kObjectNotSet);
  return rsTemplateList->Fields()(Quillset::kEntryIdField).Value().ToText();
}

std::string frmEmail::RowStoreId() const {
  if (!rsTemplateList) vb::Raise(vb::kObjectNotSet);
  // Only the store id is trimmed; the entry id is returned as stored.
  return vb::Trim(rsTemplateList->Fields()(Quillset::kStoreIdField).Value().ToText());
}

void frmEmail::SaveLastUsedFolder() {
  // Insert checks for the folder before calling this. New, Edit and Delete do not, so for them a
  // missing folder ends the command with error 91.
  if (!objCurrentFolder) vb::Raise(vb::kObjectNotSet);
  settings::Save(settings::LastFolderStoreid, objCurrentFolder->StoreID());
  settings::Save(settings::LastFolderEntryid, objCurrentFolder->EntryID());
  settings::Save(settings::LastFolderName, basOutlook::GetFolderPath(objCurrentFolder));
  // With no subfolder chosen the index is -1, and an empty name is stored.
  const int subFolder = cmbSubFolder.ListIndex();
  settings::Save(settings::LastSubFolderName,
                 subFolder < 0 ? std::string() : vb::Trim(cmbSubFolder.List(subFolder)));
  // The global templates folder becomes the private folder, not the current one. The process-event
  // receiver's store id and Delete's reload both read it.
  Quillset::Data().gTemplateFolder = objPrivateFolder;
}

// --- Insert

void frmEmail::cmdInsert_Click() {
  // Each command says for itself whether it keeps the formatting: an earlier "with format"
  // that ended early must not carry over.
  blnWithFormat = false;
  InsertSelectedTemplate();
}

// InsertSelectedTemplate reads the flag to choose between the text and the formatted insertion.
void frmEmail::cmdInsertWithFormat_Click() {
  blnWithFormat = true;
  InsertSelectedTemplate();
}

void frmEmail::InsertSelectedTemplate() {
  // Without a folder (the stored one could not be opened) the person is told so, rather than
  // the insert ending in silence or an error.
  if (!objPrivateFolder || !objCurrentFolder) {
    Inform("The templates folder could not be found." + std::string(vb::vbCrLf) +
           "Please choose the folder of your templates with Folder... and try again.");
    return;
  }
  // The folder is stored before the list checks, so an insert that stops at an empty list or a
  // missing selection still records it.
  SaveLastUsedFolder();
  if (lstEmails.ListCount() == 0) {
    Inform("There are no items to insert text from." + std::string(vb::vbCrLf) + kSearchOrCreate);
    return;
  }
  if (NoRowSelected()) {
    Inform("Please select an item from the list first.");
    return;
  }
  // From here on the working list stands at the chosen row, which the RowEntryId and RowStoreId
  // calls below read.
  std::shared_ptr<outlook::Item> templateItem = SelectedTemplate(Quillset::Data().gNameSpace);

  // Picking for a process event (only in builds with processSwitch) inserts nothing and logs
  // nothing. The receiver gets the row's entry id, with the store id of the global templates
  // folder rather than the row's own.
  if (build::CurrentBuild().processSwitch && blnProcTemplate) {
    if (pickedTemplateReceiver) {
      pickedTemplateReceiver->ReceivePickedTemplate(RowEntryId(),
                                                    Quillset::Data().gTemplateFolder->StoreID());
    }
    // The window unloads even when no receiver was set.
    Unload();
    return;
  }

  // The use is logged before insertion starts, so an insertion that fails is still logged.
  basGlobals::TemplateLogRecord(RowEntryId(), RowStoreId());

  // Whatever way the insertion ends, the window goes: a failure is still the dispatcher's to
  // report, but it must not leave a hidden window behind.
  const auto release = [&] {
    templateItem = nullptr;
    windows::PassOver([] { basGlobals::RedemptionCleanup(); });
    if (IsLoaded()) windows::PassOver([&] { Unload(); });
  };
  try {
    if (blnNewMailUsingTempl) {
      Hide();
      basGlobals::oe_NewMail_UsingTempl(templateItem, blnWithFormat, false, "", "", true);
    } else if (blnReplyUsingTempl) {
      Hide();
      // A local copy is passed so that ReplyUsingTemplate may replace the mail; whatever it leaves
      // is written back to oMail.
      std::shared_ptr<outlook::Item> answered = oMail;
      basGlobals::ReplyUsingTemplate(templateItem, answered, blnWithFormat, intAction, blnInsp, "",
                                     "");
      oMail = answered;
    } else {
      // Hiding is handed over as a callback, so the insertion decides at which point the window
      // disappears.
      basGlobals::InsertTemplateAtCursor(templateItem, blnWithFormat, [this] { Hide(); });
    }
  } catch (const forms::DesktopError&) {
    throw;
  } catch (...) {
    release();
    throw;
  }
  release();
}

// --- Copy

void frmEmail::cmdCopyHTMLToClipB_Click() {
  blnWithFormat = true;
  try {
    // Without a selection the command does nothing, silently.
    if (NoRowSelected()) return;
    const auto templateItem = SelectedTemplate(Quillset::Data().gNameSpace);
    // Taken with the template: a refresh running meanwhile moves the working list.
    const std::string entryId = RowEntryId();
    const std::string storeId = RowStoreId();
    // The HTML body is read through the safe-item wrapper of the template, not from the item
    // directly.
    const auto wrapper = shell::SafeItemFor(templateItem);
    std::string html = wrapper->HTMLBody();
    bool forward = false;
    html_clip::CopyHTMLToClipBoard(html, nullptr, "", forward);
    basGlobals::TemplateLogRecord(entryId, storeId);
    cmdClose_Click();
  } catch (const forms::DesktopError&) {
    throw;
  } catch (const std::exception&) {
    // Other failures are reported under this procedure's name; the window stays open because
    // closing is not reached.
    vb::ReportError(vb::CurrentError(), "frmEmail.cmdCopyHTMLToClipB_Click", shell::AppTitle());
  }
}

void frmEmail::cmdCopyToClipBoard_Click() {
  blnWithFormat = false;
  try {
    // The copy is the preview text as shown; the template itself is not read again.
    const std::string preview = txtPreview.Text();
    // A preview that is empty or only whitespace copies nothing and leaves the clipboard as it
    // was.
    if (vb::Trim(preview).empty()) return;
    // The log names the template the preview shows, not the row a running refresh stands at;
    // only text that no preview put there falls back to that row.
    const bool previewed = !previewEntryId_.empty();
    const std::string entryId = previewed ? previewEntryId_ : RowEntryId();
    const std::string storeId = previewed ? previewStoreId_ : RowStoreId();
    win::Clipboard& clipboard = win::CurrentMachine().Clipboard();
    // Clearing first leaves the clipboard holding only this text, in no other format.
    clipboard.Clear();
    clipboard.SetText(preview);
    basGlobals::TemplateLogRecord(entryId, storeId);
    cmdClose_Click();
  } catch (const forms::DesktopError&) {
    throw;
  } catch (const std::exception&) {
    vb::ReportError(vb::CurrentError(), "frmEmail.cmdCopyToClipBoard_Click", shell::AppTitle());
  }
}

// --- New and Edit

void frmEmail::cmdNew_Click() {
  SaveLastUsedFolder();
  const auto& application = shell::Data().gOutlookApp;
  if (!application) vb::Raise(vb::kObjectNotSet);
  // The mail is created before the window unloads, so a failing CreateItem leaves the window open.
  const auto newMail = application->CreateItem(outlook::olMailItem);
  Unload();
  newMail->Display();
}

void frmEmail::cmdEdit_Click() {
  SaveLastUsedFolder();
  if (lstEmails.ListCount() == 0) {
    Inform("There are no items to edit." + std::string(vb::vbCrLf) + kSearchOrCreate);
    return;
  }
  if (NoRowSelected()) {
    Inform("Please select an item from the list first.");
    return;
  }
  if (!rsTemplateList) vb::Raise(vb::kObjectNotSet);
  // The list is positioned here, without opening the item, so the in-use check runs before
  // anything opens; SelectedTemplate positions it again below.
  rsTemplateList->SetAbsolutePosition(basSearch::GetListId(lstEmails.List(lstEmails.ListIndex())));
  if (ActiveItemEntryId() == RowEntryId()) {
    Inform("This item is already open or it is selected in Outlook." + kParagraph +
           "If you want to edit it close the Scribbet  screen or else choose another template "
           "to edit.");
    return;
  }
  // The template is opened through Outlook's MAPI namespace here, while the other commands use the
  // shared gNameSpace.
  const auto item = SelectedTemplate(MapiNamespace());
  Unload();
  item->Display();
}

// --- Delete

void frmEmail::cmdDelete_Click() {
  SaveLastUsedFolder();
  if (lstEmails.ListCount() == 0) {
    Inform("There are no items to delete." + std::string(vb::vbCrLf) + kSearchOrCreate);
    return;
  }
  if (NoRowSelected()) {
    Inform("Please select the item that you want to delete from the list.");
    return;
  }
  // The item is opened before the in-use check because the confirmation text shows its subject.
  const auto templateItem = SelectedTemplate(Quillset::Data().gNameSpace);
  if (ActiveItemEntryId() == RowEntryId()) {
    Inform("You can not delete this Scribbet Template while it is open.",
           "Item Open - " + shell::AppTitle());
    return;
  }
  if (vb::MsgBox(
          "Are you sure that you want to delete the selected template: " + templateItem->Subject() +
              "?",
          vb::vbQuestion | vb::vbYesNo, "Confirm Delete - " + shell::AppTitle()) != vb::vbYes) {
    return;
  }
  // The preview ids and text are cleared before deleting, so a later text copy cannot log the
  // deleted template. This holds even when the deletion fails.
  previewEntryId_.clear();
  previewStoreId_.clear();
  txtPreview.SetText("");
  txtSubject.SetText("Select a template from the list to preview");
  SetMousePointer(forms::vbHourglass);
  try {
    templateItem->Delete();
    // The list is reloaded from the global templates folder (the private folder, as just stored)
    // and the shared folder, then filtered again.
    Quillset::LoadTemplates(Quillset::Data().gTemplateFolder, objSharedFolder, &lstEmails, false);
    // The person may close the window while the list is being filled: touching it then would
    // load it again, hidden.
    if (UpdateEmailList()) {
      ShowTemplateList();
    } else if (IsLoaded()) {
      // No row left to list: both flags False put up the no-match status.
      ShowListStatus(false, false);
    }
  } catch (const forms::DesktopError&) {
    throw;
  } catch (const std::exception&) {
    const vb::Error error = vb::CurrentError();
    const std::string details = kParagraph + "Error Number : " + std::to_string(error.Number()) +
                                vb::vbCrLf + "Description : " + error.Description();
    // The in-use error gets its own message. Both messages show the error's number and description
    // after an empty line.
    if (error.Number() == kItemInUse) {
      basWordMail::MessageBox4Word(
          "This e-mail could not be deleted because it is currently selected in Outlook or it "
          "is open." +
              details,
          vb::vbCritical, "Could not delete e-mail - " + shell::AppTitle());
    } else {
      basWordMail::MessageBox4Word("An error occured while trying to delete this e-mail." + details,
                                   vb::vbCritical,
                                   "Could not delete  e-mail - " + shell::AppTitle());
    }
  }
  // Failures are caught above, so the pointer is restored on every path that leaves the window
  // loaded.
  if (IsLoaded()) SetMousePointer(forms::vbDefault);
}

// --- Another templates folder

void frmEmail::cmdPickfolder_Click() {
  // Makes sure an Outlook application exists before the picker and the namespace are used.
  shell::OutlookAppOrCreate();
  const auto picker = PickFolderWindow();
  picker->Load();
  // A cancelled pick keeps the folder the window had: emptying it would leave every later
  // Insert without a folder.
  std::shared_ptr<outlook::Folder> picked;
  // The picker is shown again until it is cancelled (an empty tag on its OK button) or yields a
  // folder that opens. After each refusal the person sees the permission message and can choose
  // again.
  while (true) {
    picker->Show(forms::vbModal);
    const std::string entryId = picker->cmdOK.Tag();
    if (entryId.empty()) break;
    try {
      picked = MapiNamespace()->GetFolderFromID(entryId, "");
      // The count is discarded; reading it only tests access, so a folder without permission fails
      // here rather than later.
      picked->Items()->Count();
      break;
    } catch (const forms::DesktopError&) {
      throw;
    } catch (const std::exception&) {
      const vb::Error error = vb::CurrentError();
      picked = nullptr;
      vb::MsgBox("You do not have permission to access this folder. Please select another folder." +
                     kParagraph + "Description: (" + error.Description() + ")",
                 vb::vbCritical, "No Permission - " + shell::AppTitle());
    }
  }
  picker->Unload();
  SetMousePointer(forms::vbHourglass);
  if (picked) {
    // Only folders whose default items are mails or posts are accepted; any other pick is refused
    // and the old folder stays.
    if (picked->DefaultItemType() != outlook::olMailItem &&
        picked->DefaultItemType() != outlook::olPostItem) {
      Inform("This folder does not contain mail items");
    } else {
      // Both references take the pick. The next Insert, New, Edit or Delete stores it as the last
      // used folder through SaveLastUsedFolder.
      objPrivateFolder = picked;
      objCurrentFolder = picked;
      txtFolder.SetText(picked->Name());
      ShowListStatus(false, true);
      Quillset::LoadTemplates(objPrivateFolder, objSharedFolder, &lstEmails, false);
      if (UpdateEmailList()) {
        ShowTemplateList();
      } else if (IsLoaded()) {
        // With no search text the message says the folder holds no templates; with one it says
        // nothing matched.
        ShowNoMatch(vb::Trim(txtSearch.Text()).empty() ? kNoTemplatesText : kNoMatchText);
      }
    }
  }
  if (IsLoaded()) SetMousePointer(forms::vbDefault);
}

// --- Categorize

void frmEmail::cmdCategorize_Click() {
  // The index is restored at the end in every case, including a cancelled categorization and no
  // selection (-1).
  const int remembered = lstEmails.ListIndex();
  std::shared_ptr<outlook::Item> templateItem;
  if (!NoRowSelected()) {
    templateItem = SelectedTemplate(Quillset::Data().gNameSpace);
    const auto saveWindow = SaveTemplateWindow();
    // Any earlier instance is unloaded, so the window loads afresh with the mail and mode set
    // below.
    if (saveWindow->IsLoaded()) saveWindow->Unload();
    saveWindow->objOpenMail = nullptr;
    saveWindow->objOpenInspector = nullptr;
    saveWindow->objOpenMail = templateItem;
    saveWindow->intMode = frmSaveTemplate::kCategorizeMode;
    saveWindow->Show(forms::vbModal);
    // Closed with its close box, the window is gone: reading its tag would load it afresh.
    const bool cancelled = !saveWindow->IsLoaded() || saveWindow->cmdCancel.Tag() == "cancel";
    if (saveWindow->IsLoaded()) saveWindow->Unload();
    if (!cancelled) {
      Quillset::State& lists = Quillset::Data();
      // Only the caches of the visible scope are reloaded from their files: scope 0 reloads both,
      // 1 only the private cache, 2 only the shared one.
      if (lngScope == kAllTemplates || lngScope == kPrivateOnly) {
        lists.rsPrivateCategories = shell::CreateObjectAs<ado::Recordset>("ADODB.Recordset");
        basGlobals::LoadRSFromFile(lists.rsPrivateCategories,
                                   Quillset::CategoryCachePath(Quillset::kPrivateCategoriesFile));
      }
      if (lngScope == kAllTemplates || lngScope == kSharedOnly) {
        lists.rsSharedCategories = shell::CreateObjectAs<ado::Recordset>("ADODB.Recordset");
        basGlobals::LoadRSFromFile(lists.rsSharedCategories,
                                   Quillset::CategoryCachePath(Quillset::kSharedCategoriesFile));
      }
      Quillset::LoadCategories(cmbCategories, lists.rsPrivateCategories, lists.rsSharedCategories,
                               lngScope);
      lstEmails.Clear();
      Quillset::LoadTemplates(objPrivateFolder, objSharedFolder, &lstEmails, false);
      // The controls stay disabled during the refresh and are enabled again only if the window is
      // still loaded afterwards.
      ToggleControls(false);
      if (UpdateEmailList()) {
        ShowTemplateList();
      } else if (IsLoaded()) {
        // An empty list is explained by the missing shared folder when there is none, and
        // otherwise as a folder without templates.
        ShowNoMatch(objSharedFolder ? std::string(kNoTemplatesText) : SharedFolderMissingText());
      }
      if (!IsLoaded()) return;
      ToggleControls(true);
    }
  }
  // Restoring the index is deferred, and done only when the list has rows.
  windows::PassOver([&] {
    if (lstEmails.ListCount() > 0) lstEmails.SetListIndex(remembered);
  });
}

// --- Help, double click and the right-click menu

void frmEmail::cmdHelp_Click() {
  basHTML::ShowManual();
}

// In browse mode the copy setting decides the action, otherwise the insert setting. A missing (NOT
// FOUND) or empty value falls back to the text-only command. Edit runs only while its button is
// enabled, and an unknown value does nothing.
void frmEmail::lstEmails_DblClick() {
  if (blnDisableInsert) {
    const std::string action = vb::Trim(settings::Get(settings::CopyDefaultFormat, "NOT FOUND"));
    if (action.empty() || action == "NOT FOUND" || action == "Copy (text only)") {
      cmdCopyToClipBoard_Click();
    } else if (action == "Edit template") {
      if (cmdEdit.Enabled()) cmdEdit_Click();
    } else if (action == "Copy (with format)") {
      cmdCopyHTMLToClipB_Click();
    }
    return;
  }
  const std::string action = vb::Trim(settings::Get(settings::InsertDefaultFormat, "NOT FOUND"));
  if (action.empty() || action == "NOT FOUND" || action == "Insert (text only)") {
    cmdInsert_Click();
  } else if (action == "Insert (with format)") {
    cmdInsertWithFormat_Click();
  }
}

// A right click first selects the row under the pointer, then shows the menu; the event gives the
// pointer position in twips.
void frmEmail::lstEmails_MouseDown(std::int16_t button, std::int16_t /*shift*/, float x, float y) {
  if (button != kRightButton) return;
  forms::Screen& screen = forms::TheDesktop().Screen();
  // Twips to pixels, halves to even as the runtime rounds.
  const auto toPixels = [](float twips, int twipsPerPixel) {
    // For example, 150 twips at 15 twips per pixel gives 10. 37.5 twips gives 2.5, which rounds to
    // 2, the even neighbour.
    return static_cast<std::int32_t>(std::nearbyint(twips / static_cast<float>(twipsPerPixel)));
  };
  const std::int32_t row = basListBoxHelper::ItemFromPoint(
      lstEmails, toPixels(x, screen.TwipsPerPixelX()), toPixels(y, screen.TwipsPerPixelY()));
  // A click below the last row (-1) leaves the selection as it was, and the menu still opens.
  if (row != -1) lstEmails.SetSelected(row, true);
  PopupMenu(mnuTemplateMaint);
}
