/*
 * Builds the "Create Template" window and makes a new template item from the text selected in the
 * active item window. Form_Load saves the open item, sets the private or shared option from it,
 * reads that scope's category cache into the combo, and creates the new mail wrapped in a
 * SafeItem. OK runs CreateTemplate, which hides the window, fills the new item, asks about a
 * duplicate subject, saves it and moves it into the target folder; when the person declines or the
 * move fails, it shows the window modally again. The flags newItemSaved_ and newItemKept_ pass
 * state to Form_Unload, which deletes a saved item that was never filed and drops every reference.
 */
#include "windows/frmSaveSelTemplate.h"

#include <exception>
#include <string>

#include "engine/category_cache_files.h"
#include "engine/category_combos.h"
#include "engine/category_typing.h"
#include "engine/category_updates.h"
#include "engine/quillset_state.h"
#include "engine/template_folder_step.h"
#include "engine/template_folders.h"
#include "engine/template_lists.h"
#include "platform/ado/recordset.h"
#include "platform/forms/constants.h"
#include "platform/forms/desktop_error.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/items.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item_window.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/text.h"
#include "shell/basWordMail.h"
#include "shell/create_object.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"
#include "windows/pass_over.h"
#include "windows/save_template_common.h"

namespace {

// The module's data, one per add-in instance.
struct State {
  // Set by SaveSelTemplateWindow on first use and kept until ReleaseSaveSelTemplateWindow resets
  // it.
  std::shared_ptr<frmSaveSelTemplate> instance;
};
State& Data() {
  // Each call gives the State of the current add-in instance, so the factory and the release
  // function work on the same pointer.
  return shell::ModuleState<State>();
}

constexpr char kRecordsetProgId[] = "ADODB.Recordset";
// Scope codes passed to LoadTemplateFolders when a cache file cannot be read: 1 rebuilds the
// private list, 2 the shared one.
constexpr int kPrivateScope = 1;
constexpr int kSharedScope = 2;

// Raises object-not-set instead of returning null, so callers can dereference the result at once.
std::shared_ptr<outlook::Application> OutlookApp() {
  const auto& application = shell::Data().gOutlookApp;
  if (!application) vb::Raise(vb::kObjectNotSet);
  return application;
}

// Form_Load and CreateTemplate both need an open item window; without one they fail here with
// object-not-set rather than on a null pointer.
std::shared_ptr<outlook::Inspector> ActiveInspector() {
  const auto inspector = OutlookApp()->ActiveInspector();
  if (!inspector) vb::Raise(vb::kObjectNotSet);
  return inspector;
}

}  // namespace

// Layout runs while design is alive. The option buttons sit inside Picture2 and Picture1, so their
// positions are relative to those boxes and each box forms its own option group. Private and Save
// are the starting choices, and Form_Load may then move the private/shared choice to follow the
// open item.
frmSaveSelTemplate::frmSaveSelTemplate() {
  forms::Designing design(*this);
  SetCaption("Create Template");
  Move(0, 0, 6330, 5460);
  lblHeading.SetCaption("Template Details");
  lblHeading.Move(120, 120, 6015, 255);
  lblInstructions.SetCaption("Enter details of template and click OK or click Blank Template");
  lblInstructions.Move(120, 400, 6015, 255);
  lblSubject.SetCaption("Subject:");
  lblSubject.Move(120, 780, 1215, 255);
  txtSubject.Move(1440, 740, 4695, 315);
  lblSaveIn.SetCaption("Save In:");
  lblSaveIn.Move(120, 1200, 1215, 255);
  Picture2.Move(1440, 1160, 4695, 615);
  optPrivate.SetCaption("Private templates folder");
  optPrivate.Move(0, 0, 4575, 255);
  optShared.SetCaption("Shared templates folder");
  optShared.Move(0, 300, 4575, 255);
  lblCategories.SetCaption("Categories:");
  lblCategories.Move(120, 1900, 1215, 255);
  cmbCategories.Move(1440, 1860, 4695, 315);
  lblTypeOrSelect.SetCaption("Type or select from the list");
  lblTypeOrSelect.Move(1440, 2220, 4695, 255);
  lblUseCommas.SetCaption("Use commas to separate multiple categories");
  lblUseCommas.Move(1440, 2480, 4695, 255);
  lblNextStep.SetCaption("Next Step:");
  lblNextStep.Move(120, 2900, 1215, 255);
  Picture1.Move(1440, 2860, 4695, 975);
  lblAfterCreating.SetCaption("After Creating Template");
  lblAfterCreating.Move(0, 0, 4575, 255);
  optSave.SetCaption("Save template and Close Template");
  optSave.Move(0, 300, 4575, 255);
  optDisplay.SetCaption("Display Template for me to edit");
  optDisplay.Move(0, 600, 4575, 255);
  cmdOK.SetCaption("&OK");
  cmdOK.SetDefault(true);
  cmdOK.Move(1440, 4200, 1455, 375);
  cmdBlankTemplate.SetCaption("&Blank Template");
  cmdBlankTemplate.Move(3000, 4200, 1455, 375);
  cmdCancel.SetCaption("&Cancel");
  cmdCancel.SetCancel(true);
  cmdCancel.Move(4560, 4200, 1455, 375);
  optPrivate.SetValue(true);
  optSave.SetValue(true);

  cmdOK.OnClick = [this] { cmdOK_Click(); };
  cmdBlankTemplate.OnClick = [this] { cmdBlankTemplate_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
  cmbCategories.OnChange = [this] { cmbCategories_Change(); };
  optPrivate.OnClick = [this] { optPrivate_Click(); };
  optShared.OnClick = [this] { optShared_Click(); };
}

// Buttons and headings are not in the list, so OK, Blank Template and Cancel stay usable whatever
// is passed.
void frmSaveSelTemplate::ToggleControls(bool enabled) {
  for (forms::Control* control :
       {static_cast<forms::Control*>(&txtSubject), static_cast<forms::Control*>(&optPrivate),
        static_cast<forms::Control*>(&optShared), static_cast<forms::Control*>(&cmbCategories),
        static_cast<forms::Control*>(&optSave), static_cast<forms::Control*>(&optDisplay),
        static_cast<forms::Control*>(&lblSubject), static_cast<forms::Control*>(&lblSaveIn),
        static_cast<forms::Control*>(&lblCategories),
        static_cast<forms::Control*>(&lblTypeOrSelect), static_cast<forms::Control*>(&lblUseCommas),
        static_cast<forms::Control*>(&Picture1)}) {
    control->SetEnabled(enabled);
  }
}

// Failures before the categories are read pass to the opener: without the open item there is
// nothing to make a template of.
void frmSaveSelTemplate::Form_Load() {
  // Form_Unload does not reset these flags, so they are reset on each load of the shared instance;
  // otherwise a template kept in an earlier showing would stop the delete in this one.
  newItemSaved_ = false;
  newItemKept_ = false;
  const auto openItem = ActiveInspector()->CurrentItem();
  auto openSafeItem = shell::CreateObjectAs<redemption::SafeItem>(redemption::kSafeMailItem);
  openSafeItem->SetItem(openItem);
  // The open item is saved through a SafeItem before its folder option and categories are read
  // from it.
  openSafeItem->Save();

  Quillset::SetPrivateSharedOptions(optPrivate, optShared, openItem);

  // The scope is read after SetPrivateSharedOptions. When neither option is set, no recordset is
  // made: rsCategories stays null and the first PassOver below returns without filling the combo.
  const bool privateScope = optPrivate.Value();
  if (privateScope || optShared.Value()) {
    rsCategories = shell::CreateObjectAs<ado::Recordset>(kRecordsetProgId);
    const std::string cache = save_template::CachePathOf(privateScope);
    // When the cache file cannot be read, only the chosen scope's template lists are rebuilt, with
    // the add-in-wide templates folder kept, and the file is read once more. The second result is
    // not checked; OpenEmptyWhenUnread then handles a recordset that is still unread.
    if (!basGlobals::LoadRSFromFile(rsCategories, cache)) {
      save_template::KeepingAddinTemplateFolder([&] {
        Quillset::LoadTemplateFolders(privateScope ? kPrivateScope : kSharedScope, objPrivateFolder,
                                      objSharedFolder);
      });
      basGlobals::LoadRSFromFile(rsCategories, cache);
    }
  }

  // Both fillings run under PassOver, so a failure in either leaves the combo as it is and loading
  // still goes on to create the new item.
  windows::PassOver([&] {
    if (!rsCategories) return;
    save_template::OpenEmptyWhenUnread(rsCategories);
    Quillset::LoadCategoriesFromRS(cmbCategories, rsCategories);
  });
  windows::PassOver([&] {
    const std::string categories = openItem->Categories();
    // The open item's own categories run after the list is loaded, so they become the combo's
    // text; blank or space-only categories leave it unchanged.
    if (!vb::Trim(categories).empty()) cmbCategories.SetText(categories);
  });

  // The new mail is created at load, so Blank Template can display it directly and CreateTemplate
  // only fills it in.
  objNewMail = shell::AutoOutlookApp()->CreateItem(outlook::olMailItem);
  objNewTemplate = shell::CreateObjectAs<redemption::SafeItem>(redemption::kSafeMailItem);
  objNewTemplate->SetItem(objNewMail);
}

void frmSaveSelTemplate::cmdOK_Click() {
  // A subject of spaces only counts as empty: a message is shown, focus returns to the subject,
  // and the window stays open.
  if (vb::Trim(txtSubject.Text()).empty()) {
    basWordMail::MessageBox4Word("Please enter the subject.", vb::vbInformation,
                                 "Empty Subject - " + shell::AppTitle());
    windows::PassOver([&] { txtSubject.SetFocus(); });
    return;
  }
  // A DesktopError propagates unchanged. Any other failure shows the current VB error number and
  // description, then unloads the window if CreateTemplate has not already done so.
  try {
    CreateTemplate();
  } catch (const forms::DesktopError&) {
    throw;
  } catch (const std::exception&) {
    const vb::Error error = vb::CurrentError();
    basWordMail::MessageBox4Word(
        "Error :" + std::to_string(error.Number()) + " " + error.Description(), vb::vbInformation,
        "frmSaveSelTemplate_cmdOk - " + shell::AppTitle());
    if (IsLoaded()) Unload();
  }
}

void frmSaveSelTemplate::CreateTemplate() {
  // The window is hidden before the messages and the move; the paths that give the person another
  // try show it modally again.
  Hide();
  const auto safeInspector =
      shell::CreateObjectAs<redemption::SafeInspector>(redemption::kSafeInspector);
  // The selection comes from the active item window through a SafeInspector, and the new item's
  // body is set from that selected text.
  safeInspector->SetItem(ActiveInspector());

  const std::string subject = vb::Trim(txtSubject.Text());
  objNewTemplate->SetSubject(subject);
  objNewTemplate->SetBody(safeInspector->SelText());
  const std::string categories = cmbCategories.Text();
  const bool hasCategories = !vb::Trim(categories).empty();
  // Blank categories leave the new item's categories untouched, and later skip the cache update as
  // well.
  if (hasCategories) objNewTemplate->SetCategories(categories);

  const std::shared_ptr<outlook::Folder> target = TargetFolder();
  // Nothing has been saved yet, so unloading here leaves no stray item behind.
  if (!target) {
    vb::MsgBox(save_template::FolderNotFoundText(), vb::vbInformation, shell::AppTitle());
    Unload();
    return;
  }

  // The first template of that subject is enough for the question.
  const auto items = target->Items();
  // The subject was already trimmed, and existing subjects are trimmed before the upper-case
  // compare. For example, "Weekly report" matches " WEEKLY REPORT ". Items are indexed from 1, and
  // the loop stops at the first match.
  const std::string wanted = vb::UCase(subject);
  bool duplicate = false;
  for (vb::Long index = 1; index <= items->Count() && !duplicate; ++index) {
    duplicate = vb::UCase(vb::Trim(items->Item(index)->Subject())) == wanted;
  }
  if (duplicate) {
    const std::string question = save_template::DuplicateQuestionText(subject);
    if (vb::MsgBox(question, vb::vbYesNo | vb::vbQuestion,
                   "Template already exists - " + shell::AppTitle()) == vb::vbNo) {
      // On No, the unsaved new item and the typed details stay, and the person is back in the
      // window.
      Show(forms::vbModal);
      return;
    }
  }

  // The item is saved before the move. newItemSaved_ lets Form_Unload delete it if the move fails
  // and the person then cancels.
  objNewTemplate->Save();
  newItemSaved_ = true;
  std::shared_ptr<outlook::Item> filed;
  // Both a failing Move and a null result count as failure. The folder name is read under
  // PassOver, so if that read fails the message shows an empty name.
  if (!windows::PassOver([&] { filed = objNewTemplate->Move(target); }) || !filed) {
    std::string folderName;
    windows::PassOver([&] { folderName = target->Name(); });
    basWordMail::MessageBox4Word(save_template::NotSavedText(folderName), vb::vbInformation,
                                 "Template not saved - " + shell::AppTitle());
    // OK can be tried again from here; Cancel then reaches Form_Unload with saved set and kept
    // unset, which deletes the item.
    Show(forms::vbModal);
    return;
  }
  newItemKept_ = true;
  // Both members now point at the item Move returned in the target folder, so later steps and
  // Form_Unload work on the filed copy.
  objNewMail = filed;
  objNewTemplate->SetItem(filed);

  // Only a filed template adds its categories to the cache.
  if (hasCategories) {
    // The combo text is merged into rsCategories for the selected option, so the next load offers
    // the new categories.
    Quillset::UpdateCategoryOnNew(categories, rsCategories, optPrivate.Value(), optShared.Value());
  }
  // The filed template is marked read and saved, and opened for editing only when "Display
  // Template" was chosen.
  filed->SetUnRead(false);
  filed->Save();
  if (optDisplay.Value()) filed->Display();
  Unload();
}

// Uses only the two option values; no other folder choice exists in this window.
std::shared_ptr<outlook::Folder> frmSaveSelTemplate::TargetFolder() {
  return save_template::OptionFolder(optPrivate.Value(), optShared.Value());
}

// The new item is displayed as it was created at load: the subject, selection and categories typed
// here are not applied. newItemKept_ stops Form_Unload from deleting it.
void frmSaveSelTemplate::cmdBlankTemplate_Click() {
  Hide();
  newItemKept_ = true;
  objNewTemplate->Display();
  Unload();
}

void frmSaveSelTemplate::cmdCancel_Click() {
  Unload();
}

// Typing suggestions run only while the combo's Tag is empty. They receive the last character
// typed, the full text and the text before this change.
void frmSaveSelTemplate::cmbCategories_Change() {
  const std::string text = cmbCategories.Text();
  if (!vb::Trim(text).empty() && cmbCategories.Tag().empty()) {
    Quillset::ManageCategoryListChange(vb::Right(text, 1), text, strLastCategoryText, rsCategories,
                                       cmbCategories);
  } else if (vb::Trim(text).empty()) {
    // An emptied combo offers the whole list of the chosen folder again.
    windows::PassOver([&] { ReloadCategories(optPrivate.Value()); });
  }
  // Stored after any suggestion has changed the text, so the next change compares against what is
  // shown now.
  strLastCategoryText = cmbCategories.Text();
  // A caret left at the start moves to the end; for example, "Sales, Le" puts it at position 9.
  if (cmbCategories.SelStart() == 0) {
    cmbCategories.SetSelStart(static_cast<int>(cmbCategories.Text().size()));
  }
}

// ReadCategoryCache returns a fresh recordset that replaces rsCategories, and the combo is
// refilled from it.
void frmSaveSelTemplate::optPrivate_Click() {
  ReloadCategories(true);
}

void frmSaveSelTemplate::optShared_Click() {
  ReloadCategories(false);
}

void frmSaveSelTemplate::ReloadCategories(bool privateScope) {
  rsCategories = save_template::ReadCategoryCache(privateScope);
  Quillset::LoadCategoriesFromRS(cmbCategories, rsCategories);
}

// The cancel flag is ignored, so unloading always goes ahead.
void frmSaveSelTemplate::Form_Unload(int& /*cancel*/) {
  // A new item that was saved but never filed (a failed move, then Cancel) would otherwise stay
  // behind as a stray draft.
  if (newItemSaved_ && !newItemKept_ && objNewMail) {
    // The delete runs under PassOver, so a failure to delete does not stop the references from
    // being dropped.
    windows::PassOver([&] { objNewMail->Delete(); });
  }
  rsCategories = nullptr;
  objPrivateFolder = nullptr;
  objSharedFolder = nullptr;
  objNewMail = nullptr;
  objNewTemplate = nullptr;
  strLastCategoryText.clear();
}

// Made lazily; later calls return the same window until it is released.
std::shared_ptr<frmSaveSelTemplate> SaveSelTemplateWindow() {
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmSaveSelTemplate>();
  return instance;
}

// A caller still holding the pointer keeps that window alive; only the next call to
// SaveSelTemplateWindow gets a new one.
void ReleaseSaveSelTemplateWindow() {
  Data().instance.reset();
}
