/*
 * Saves the open mail itself as a template, with a subject, the private or shared templates
 * folder, categories, and an optional panel for choosing any mail folder and a sub-folder.
 * Form_Load runs its steps through LoadStep and stops at the first one that reports a failure,
 * then fills the category combo. cmdSave_Click hides the window and runs SaveTemplate, which
 * writes the subject and categories through a SafeItem, updates the category cache, checks for a
 * blank subject and for duplicates, and moves the item into the target folder when it lies
 * elsewhere. The picked folder and sub-folder (objPickedFolder, objTargetFolder) override the
 * options until the next save or cancel, and CategorizeMode decides whether closing hides the
 * window or unloads it.
 */
#include "windows/frmSaveTemplate.h"

#include <exception>
#include <string>

#include "engine/category_cache_files.h"
#include "engine/category_combos.h"
#include "engine/category_typing.h"
#include "engine/category_updates.h"
#include "engine/list_entries.h"
#include "engine/quillset_state.h"
#include "engine/sub_folder_list.h"
#include "engine/template_folder_step.h"
#include "engine/template_folders.h"
#include "platform/forms/constants.h"
#include "platform/forms/desktop_error.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/errors.h"
#include "platform/outlook/items.h"
#include "platform/outlook/namespace.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/text.h"
#include "shell/basWordMail.h"
#include "shell/create_object.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"
#include "windows/frmPickFolder.h"
#include "windows/link_colours.h"
#include "windows/pass_over.h"
#include "windows/save_template_common.h"

namespace {

// The module's data, one per add-in instance.
struct State {
  // Set by SaveTemplateWindow on first use and cleared only by ReleaseSaveTemplateWindow.
  std::shared_ptr<frmSaveTemplate> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

constexpr char kRecordsetProgId[] = "ADODB.Recordset";
// Scope codes for LoadTemplateFolders: 0 is used when neither option is set and rebuilds both
// lists, 1 the private one, 2 the shared one.
constexpr int kBothScopes = 0;
constexpr int kPrivateScope = 1;
constexpr int kSharedScope = 2;
// Outlook 2007 closes the item window only after the template was filed.
constexpr char kCloseAfterFilingVersion[] = "12";

// The link's caption also records whether the panel is open: lblChangeFolder_Click compares it
// with kHidePanelCaption to decide which way to toggle.
constexpr char kShowPanelCaption[] = "Change Templates Folder";
constexpr char kHidePanelCaption[] = "Hide Templates Folder Settings";

std::shared_ptr<outlook::Application> OutlookApp() {
  const auto& application = shell::Data().gOutlookApp;
  if (!application) vb::Raise(vb::kObjectNotSet);
  return application;
}

// Resolves an entry ID through the MAPI namespace; raises object-not-set when there is no Outlook
// application.
std::shared_ptr<outlook::Folder> FolderById(const std::string& entryId) {
  return OutlookApp()->GetNamespace("MAPI")->GetFolderFromID(entryId);
}

// Comparison key for subjects; for example, "  Weekly Report " becomes "WEEKLY REPORT".
std::string Key(const std::string& subject) {
  return vb::UCase(vb::Trim(subject));
}

// Only folders whose default item type is mail or post are accepted as template targets.
bool HoldsMailOrPosts(const std::shared_ptr<outlook::Folder>& folder) {
  const outlook::OlItemType type = folder->DefaultItemType();
  return type == outlook::olMailItem || type == outlook::olPostItem;
}

}  // namespace

// The folder panel is placed below the tips and starts hidden; lblChangeFolder_Click grows or
// shrinks the window by the panel's height. The mouse-move handlers reset the link colours: the
// tips background and the form reset both links, while the image and the two tip labels reset only
// "Hide Tips".
frmSaveTemplate::frmSaveTemplate() {
  forms::Designing design(*this);
  SetCaption("Save Template");
  Move(0, 0, 6330, 5200);
  lblHeader.SetCaption("Save current email as Scribbet Template");
  lblHeader.Move(120, 120, 6015, 255);
  lblSubject.SetCaption("Subject:");
  lblSubject.Move(120, 540, 1215, 255);
  txtSubject.Move(1440, 500, 4695, 315);
  lblSaveIn.SetCaption("Save In:");
  lblSaveIn.Move(120, 960, 1215, 255);
  Picture2.Move(1440, 920, 4695, 615);
  optPrivate.SetCaption("Private templates folder");
  optPrivate.Move(0, 0, 4575, 255);
  optShared.SetCaption("Shared templates folder");
  optShared.Move(0, 300, 4575, 255);
  lblCategories.SetCaption("Categories:");
  lblCategories.Move(120, 1660, 1215, 255);
  cmbCategories.Move(1440, 1620, 4695, 315);
  lblTypeOrSelect.SetCaption("Type or select from the list");
  lblTypeOrSelect.Move(1440, 1980, 4695, 255);
  lblUseCommas.SetCaption("Use commas to separate multiple categories");
  lblUseCommas.Move(1440, 2240, 4695, 255);
  lblChangeFolder.SetCaption(kShowPanelCaption);
  lblChangeFolder.SetForeColor(basGlobals::kLinkNormalColour);
  lblChangeFolder.Move(120, 2620, 3000, 255);
  cmdSave.SetCaption("&OK");
  cmdSave.SetToolTipText("Save Template");
  cmdSave.SetDefault(true);
  cmdSave.Move(3000, 2580, 1455, 375);
  cmdCancel.SetCaption("&Cancel");
  cmdCancel.SetToolTipText("Cancel ");
  cmdCancel.SetCancel(true);
  cmdCancel.Move(4560, 2580, 1455, 375);

  picTips.Move(120, 3080, 6015, 1575);
  lblQuickStart.SetCaption("Quick Start Tips");
  lblQuickStart.Move(600, 60, 5295, 255);
  Image1.Move(60, 60, 480, 480);
  lblNew.SetCaption("NEW:");
  lblNew.Move(600, 360, 615, 255);
  Label3.SetCaption("You don\u2019t need to choose a subfolder as you ");
  Label3.Move(1260, 360, 4695, 255);
  Label8.SetCaption("can use the Search feature on the Scribbet screen instead.");
  Label8.Move(600, 620, 5355, 255);
  lblSaveTip.SetCaption(
      "Click SAVE to save the template into the default Scribbet templates folder.");
  lblSaveTip.Move(600, 880, 5355, 375);
  lblHideTips.SetCaption("Hide Tips");
  lblHideTips.SetForeColor(basGlobals::kLinkNormalColour);
  lblHideTips.Move(4800, 1290, 1095, 255);

  // The folder panel, hidden until the person asks for it.
  pctChangeFld.Move(120, 4700, 6015, 1095);
  pctChangeFld.SetVisible(false);
  lblFolderSettings.SetCaption("Templates Folder Settings");
  lblFolderSettings.Move(60, 60, 5895, 255);
  txtFolder.Move(60, 360, 4335, 315);
  cmdPickfolder.SetCaption("&Folder...");
  cmdPickfolder.SetToolTipText("Choose folder for Scribbet templates.");
  cmdPickfolder.Move(4500, 340, 1455, 375);
  lblSubFolder.SetCaption("Sub Folder:");
  lblSubFolder.Move(60, 760, 1215, 255);
  cmbSubFolder.SetToolTipText("Choose Sub folder for Scribbet templates.");
  cmbSubFolder.Move(1320, 720, 4635, 315);
  optPrivate.SetValue(true);

  cmdSave.OnClick = [this] { cmdSave_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
  cmbCategories.OnChange = [this] { cmbCategories_Change(); };
  optPrivate.OnClick = [this] { optPrivate_Click(); };
  optShared.OnClick = [this] { optShared_Click(); };
  lblChangeFolder.OnClick = [this] { lblChangeFolder_Click(); };
  cmdPickfolder.OnClick = [this] { cmdPickfolder_Click(); };
  cmbSubFolder.OnClick = [this] { cmbSubFolder_Click(); };

  picTips.OnMouseMove = [this](auto, auto, auto, auto) { ShowLinksNormal(true); };
  for (forms::Control* tipPart :
       {static_cast<forms::Control*>(&Image1), static_cast<forms::Control*>(&Label3),
        static_cast<forms::Control*>(&Label8)}) {
    tipPart->OnMouseMove = [this](auto, auto, auto, auto) { ShowLinksNormal(false); };
  }
  lblChangeFolder.OnMouseMove = [this](auto, auto, auto, auto) {
    // The hover colour is set under PassOver, so a failure while colouring is ignored.
    windows::PassOver([&] { basGlobals::SetLinkHoverColour(lblChangeFolder); });
  };
}

// A failing loading step: a component's failure (negative number) is passed over while no
// templates folder is open yet; otherwise the person is told and loading stops, the window then
// showing what was filled so far.
template <class Step>
bool frmSaveTemplate::LoadStep(Step&& step) {
  // Returns whether Form_Load should go on. A DesktopError propagates. For example, a component
  // failure with a negative number while gTemplateFolder is still null counts as success, so the
  // next step runs; once a folder is open, the same failure shows "unknown error" and stops
  // loading.
  try {
    step();
    return true;
  } catch (const forms::DesktopError&) {
    throw;
  } catch (const std::exception&) {
    const vb::Error error = vb::CurrentError();
    if (error.Number() < 0) {
      if (!Quillset::Data().gTemplateFolder) return true;
      vb::MsgBox("Program has encountered an unknown error.", vb::vbInformation, "Unknown Error");
      return false;
    }
    vb::MsgBox(std::to_string(error.Number()) + " " + error.Description(), vb::vbInformation,
               "Error Encountered");
    return false;
  }
}

void frmSaveTemplate::Form_Load() {
  // The "cancel" mark that cmdCancel_Click leaves in categorize mode is cleared on each load, so
  // it describes only this showing.
  cmdCancel.SetTag("");
  // The && chain stops at the first step that returns false; the later steps and the combo filling
  // below are then skipped.
  const bool loaded =
      LoadStep([&] { Quillset::Data().gNameSpace = OutlookApp()->GetNamespace("MAPI"); }) &&
      LoadStep([&] { txtSubject.SetText(Quillset::LoadSubject(objOpenMail)); }) &&
      LoadStep([&] { Quillset::SetPrivateSharedOptions(optPrivate, optShared, objOpenMail); }) &&
      LoadStep([&] {
        const bool privateScope = optPrivate.Value();
        // Shared counts only when private is not set, so at most one scope is chosen.
        const bool sharedScope = !privateScope && optShared.Value();
        rsCategories = shell::CreateObjectAs<ado::Recordset>(kRecordsetProgId);
        // With neither option the file name is empty, so the lists of both are rebuilt.
        const int scope = privateScope ? kPrivateScope : sharedScope ? kSharedScope : kBothScopes;
        const std::string cache =
            privateScope || sharedScope ? save_template::CachePathOf(privateScope) : "";
        // When the cache cannot be read, the lists for the chosen scope are rebuilt with the
        // add-in-wide templates folder kept, then the file is read once more without checking the
        // result.
        if (!basGlobals::LoadRSFromFile(rsCategories, cache)) {
          save_template::KeepingAddinTemplateFolder(
              [&] { Quillset::LoadTemplateFolders(scope, objPrivateFolder, objSharedFolder); });
          basGlobals::LoadRSFromFile(rsCategories, cache);
        }
      });
  if (!loaded) return;

  // Filling runs under PassOver: a failure leaves the combo as loaded, and the open item's
  // categories are still tried next.
  windows::PassOver([&] {
    if (!rsCategories) return;
    save_template::OpenEmptyWhenUnread(rsCategories);
    Quillset::LoadCategoriesFromRS(cmbCategories, rsCategories);
  });
  windows::PassOver([&] {
    // The open mail's categories are read through a SafeItem; non-blank ones become the combo text
    // after the list has been filled.
    auto safeItem = shell::CreateObjectAs<redemption::SafeItem>(redemption::kSafeMailItem);
    safeItem->SetItem(objOpenMail);
    const std::string categories = safeItem->Categories();
    if (!vb::Trim(categories).empty()) cmbCategories.SetText(categories);
  });
}

void frmSaveTemplate::cmdSave_Click() {
  // A subject of spaces only is refused before anything is hidden or saved.
  if (vb::Trim(txtSubject.Text()).empty()) {
    basWordMail::MessageBox4Word("Please enter the subject.", vb::vbInformation,
                                 "Empty Subject - " + shell::AppTitle());
    windows::PassOver([&] { txtSubject.SetFocus(); });
    return;
  }
  // The window is hidden before SaveTemplate, so its messages and a modal re-show come from a
  // hidden window.
  Hide();
  bool reshown = false;
  // Failures end the save without a message; whatever was saved stays.
  windows::PassOver([&] { reshown = SaveTemplate(); });
  // If SaveTemplate throws, reshown stays false and the folder choices are cleared and the window
  // closed as after a save.
  if (reshown) return;  // the window shown again has ended the dialog its own way

  // The picked folder and sub-folder last for one save attempt; the next save falls back to the
  // options unless the panel is used again.
  objTargetFolder = nullptr;
  objPickedFolder = nullptr;
  // In categorize mode the window stays loaded; otherwise it unloads unless something during the
  // save has already unloaded it.
  if (!CategorizeMode() && IsLoaded()) Unload();
}

bool frmSaveTemplate::SaveTemplate() {
  // Returns true only on the path that showed the window again after the person declined to
  // overwrite; every other ending returns false.
  const std::shared_ptr<outlook::Folder> target = TargetFolder();
  if (!target) {
    vb::MsgBox(save_template::FolderNotFoundText(), vb::vbInformation, shell::AppTitle());
    return false;
  }

  auto item = shell::CreateObjectAs<redemption::SafeItem>(redemption::kSafeMailItem);
  item->SetItem(objOpenMail);
  const std::string categories = cmbCategories.Text();
  item->SetSubject(txtSubject.Text());
  item->SetCategories(categories);

  try {
    // The first save writes the subject and categories. A failure with kItemChangedSinceOpened is
    // passed over; any other failure shows the permission message and returns before the cache is
    // touched.
    item->Save();
  } catch (const forms::DesktopError&) {
    throw;
  } catch (const std::exception&) {
    // Changed elsewhere since it was opened: what this window wrote is still saved over it.
    const vb::Error error = vb::CurrentError();
    if (error.Number() != outlook::kItemChangedSinceOpened) {
      basWordMail::MessageBox4Word(
          std::string("Your changes could not be saved.") + vb::vbCrLf +
              "The most likely reason for this is that you do not have permissions to edit the "
              "selected template." +
              vb::vbCrLf + vb::vbCrLf + "Description: (" + error.Description() + ")",
          vb::vbInformation, "Cannot save changes - " + shell::AppTitle());
      return false;
    }
  }

  // The cache is updated before the subject and duplicate checks, so categories stay added even
  // when those checks end the save.
  Quillset::UpdateCategoryOnNew(categories, rsCategories, optPrivate.Value(), optShared.Value());

  const std::string subject = item->Subject();
  // The subject is read back from the saved item rather than from the text box.
  if (vb::Trim(subject).empty()) {
    vb::MsgBox(std::string("You must enter the subject and the body for the Scribbet Template.") +
                   vb::vbCrLf + vb::vbCrLf +
                   "Note: If you have already entered the subject and this message is displayed, "
                   "click OK and then move the cursor to the body of the e-mail. Then click Save "
                   "Template again. ",
               vb::vbInformation, shell::AppTitle());
    return false;
  }

  // Only the first duplicate question decides; answering Yes goes on and saves over nothing, since
  // a new item is filed next to the existing ones.
  if (IsDuplicate(target, *item)) {
    const std::string question = save_template::DuplicateQuestionText(vb::Trim(subject));
    if (vb::MsgBox(question, vb::vbYesNo | vb::vbQuestion,
                   "Template already exists - " + shell::AppTitle()) == vb::vbNo) {
      Show(forms::vbModal);
      return true;
    }
  }

  // Saved again before the item window is closed or the item moved.
  item->Save();
  // Version "12" closes the item window after filing; every other version closes it here, before
  // the move.
  const bool closeAfterFiling = basWordMail::OutlookVersion() == kCloseAfterFilingVersion;
  if (!closeAfterFiling && objOpenInspector) objOpenInspector->Close(outlook::olSave);

  std::shared_ptr<outlook::Item> filed = item;
  // The move runs only when the target differs from the item's current folder, compared by
  // EntryID; in the same folder the item itself is the filed template.
  if (target->EntryID() != item->Parent()->EntryID()) {
    std::shared_ptr<outlook::Item> moved;
    // A failing Move or a null result both end the save with the "not saved" message; the item
    // stays saved in its current folder.
    if (!windows::PassOver([&] { moved = item->Move(target); }) || !moved) {
      std::string folderName;
      windows::PassOver([&] { folderName = target->Name(); });
      basWordMail::MessageBox4Word(save_template::NotSavedText(folderName), vb::vbInformation,
                                   "Template not saved - " + shell::AppTitle());
      return false;
    }
    filed = moved;
  }
  // The filed copy is marked read and saved before the late close.
  filed->SetUnRead(false);
  filed->Save();
  if (closeAfterFiling && objOpenInspector) objOpenInspector->Close(outlook::olSave);
  return false;
}

// The other items of the target folder with the same subject (blanks around it and letter case
// ignored). An item with a size was saved before: when its subject is still the one it had when
// its window opened, it may be counted as its own duplicate once, so one more is needed.
bool frmSaveTemplate::IsDuplicate(const std::shared_ptr<outlook::Folder>& target,
                                  outlook::Item& item) {
  // Items with the item's own EntryID are skipped. Example: the folder holds this item and one
  // other, "offer ", and the subject is "Offer", so count is 1. With size 0 that is a duplicate.
  // With a size above 0 and gOpenedMailSubject keyed "OFFER", the threshold is 2, so it is not a
  // duplicate. The opened subject is cleared on that path, so the allowance applies only once.
  const std::string wanted = Key(item.Subject());
  const std::string entryId = item.EntryID();
  const auto items = target->Items();
  vb::Long count = 0;
  for (vb::Long index = 1; index <= items->Count(); ++index) {
    const auto other = items->Item(index);
    if (Key(other->Subject()) == wanted && other->EntryID() != entryId) ++count;
  }

  if (item.Size() == 0) return count >= 1;
  auto& openedSubject = Quillset::Data().gOpenedMailSubject;
  const vb::Long threshold = Key(openedSubject) == wanted ? 2 : 1;
  openedSubject.clear();
  return count >= threshold;
}

std::shared_ptr<outlook::Folder> frmSaveTemplate::TargetFolder() {
  // A chosen sub-folder wins over the picked folder. Without a picked folder, the private and
  // shared options decide.
  if (objPickedFolder) return objTargetFolder ? objTargetFolder : objPickedFolder;
  return save_template::OptionFolder(optPrivate.Value(), optShared.Value());
}

// Cancel drops the panel's folder choices. In categorize mode the window is only hidden, and
// cmdCancel's Tag reports the cancel; otherwise it unloads.
void frmSaveTemplate::cmdCancel_Click() {
  objTargetFolder = nullptr;
  objPickedFolder = nullptr;
  if (CategorizeMode()) {
    cmdCancel.SetTag("cancel");
    Hide();
  } else {
    Unload();
  }
}

void frmSaveTemplate::cmbCategories_Change() {
  const std::string text = cmbCategories.Text();
  // Suggestions run only while the Tag is empty, so text the program writes with a Tag set skips
  // them.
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
  // A caret left at the start moves to the end of the text; for example, "Sales, Le" puts it at 9.
  if (cmbCategories.SelStart() == 0) {
    cmbCategories.SetSelStart(static_cast<int>(cmbCategories.Text().size()));
  }
}

void frmSaveTemplate::optPrivate_Click() {
  ReloadCategories(true);
}

void frmSaveTemplate::optShared_Click() {
  ReloadCategories(false);
}

// The text typed so far stays: only the list under it changes with the folder.
void frmSaveTemplate::ReloadCategories(bool privateScope) {
  const std::string typed = cmbCategories.Text();
  rsCategories = save_template::ReadCategoryCache(privateScope);
  Quillset::LoadCategoriesFromRS(cmbCategories, rsCategories);
  // When loading the list left the text as it was, nothing needs restoring.
  if (cmbCategories.Text() == typed) return;
  // Written by the program: the typing suggestions stay out of it.
  cmbCategories.SetTag("Not");
  cmbCategories.SetText(typed);
  cmbCategories.SetTag("");
}

void frmSaveTemplate::lblChangeFolder_Click() {
  // The panel's current height is read on each click, and the window grows or shrinks by exactly
  // that amount, so repeated toggling returns to the same size.
  const int panelHeight = pctChangeFld.Height();
  if (lblChangeFolder.Caption() == kHidePanelCaption) {
    pctChangeFld.SetVisible(false);
    SetHeight(Height() - panelHeight);
    lblChangeFolder.SetCaption(kShowPanelCaption);
  } else {
    pctChangeFld.SetVisible(true);
    SetHeight(Height() + panelHeight);
    lblChangeFolder.SetCaption(kHidePanelCaption);
  }
}

void frmSaveTemplate::cmdPickfolder_Click() {
  shell::OutlookAppOrCreate();
  const std::shared_ptr<outlook::Folder> picked = PickReadableFolder();
  // The hourglass is shown only after the picker closes, while the sub-folder list is built, and
  // is reset at the end.
  SetMousePointer(forms::vbHourglass);
  if (picked) {
    // A folder not meant for mail or posts is refused, and any earlier picked folder stays chosen.
    if (!HoldsMailOrPosts(picked)) {
      vb::MsgBox("This folder does not contain mail items", vb::vbInformation, shell::AppTitle());
    } else {
      objPickedFolder = picked;
      txtFolder.SetText(picked->Name());
      Quillset::LoadSubFolders(picked, cmbSubFolder);
    }
  }
  // The sub-folder target is cleared even when the pick was cancelled, so an earlier sub-folder
  // choice does not outlive a new pick.
  objTargetFolder = nullptr;
  // The sub-folder the panel shows preselected is the one the save goes into.
  if (objPickedFolder && cmbSubFolder.ListIndex() > 0) cmbSubFolder_Click();
  SetMousePointer(forms::vbDefault);
}

std::shared_ptr<outlook::Folder> frmSaveTemplate::PickReadableFolder() {
  // The picker is loaded once and shown again after each unreadable choice. cmdOK's Tag carries
  // the chosen entry ID, and an empty Tag means nothing was chosen and ends the loop with null.
  const auto picker = PickFolderWindow();
  picker->Load();
  std::shared_ptr<outlook::Folder> folder;
  for (;;) {
    picker->Show(forms::vbModal);
    const std::string entryId = picker->cmdOK.Tag();
    if (entryId.empty()) {
      folder = nullptr;
      break;
    }
    try {
      folder = FolderById(entryId);
      // Counting the items tests read access. On failure the permission message is shown and the
      // picker comes back.
      folder->Items()->Count();
      break;
    } catch (const forms::DesktopError&) {
      throw;
    } catch (const std::exception&) {
      folder = nullptr;
      vb::MsgBox(std::string("You do not have permission to access this folder. Please select "
                             "another folder.") +
                     vb::vbCrLf + vb::vbCrLf + "Description: (" + vb::CurrentError().Description() +
                     ")",
                 vb::vbCritical, "No Permission - " + shell::AppTitle());
    }
  }
  // The picker is unloaded whether a folder was found or not.
  picker->Unload();
  return folder;
}

void frmSaveTemplate::cmbSubFolder_Click() {
  // Index 0 or no selection means the picked folder itself.
  if (cmbSubFolder.ListIndex() <= 0) {
    objTargetFolder = objPickedFolder;
    return;
  }
  // The list text is turned into an entry ID by GetListEntryId, and the folder is resolved from
  // it; a failing lookup propagates to the caller.
  objTargetFolder = FolderById(Quillset::GetListEntryId(cmbSubFolder.Text()));
}

// Moving over the form's background resets both links to their normal colour.
void frmSaveTemplate::Form_MouseMove(std::int16_t, std::int16_t, float, float) {
  ShowLinksNormal(true);
}

// Each reset runs under PassOver, so a failure on one link does not stop the other.
void frmSaveTemplate::ShowLinksNormal(bool changeFolderToo) {
  windows::PassOver([&] { basGlobals::SetLinkNormalColour(lblHideTips); });
  if (changeFolderToo) {
    windows::PassOver([&] { basGlobals::SetLinkNormalColour(lblChangeFolder); });
  }
}

// All folder, item and recordset references are dropped, and intMode is set to kUnloadedMode, so
// nothing from this showing reaches the next load.
void frmSaveTemplate::Form_Unload(int& /*cancel*/) {
  objTargetFolder = nullptr;
  objPickedFolder = nullptr;
  objPrivateFolder = nullptr;
  objSharedFolder = nullptr;
  rsCategories = nullptr;
  objOpenInspector = nullptr;
  objOpenMail = nullptr;
  strLastCategoryText.clear();
  intMode = kUnloadedMode;
}

// Made lazily; later calls return the same window until it is released.
std::shared_ptr<frmSaveTemplate> SaveTemplateWindow() {
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmSaveTemplate>();
  return instance;
}

// A caller still holding the pointer keeps that window alive; the next call to SaveTemplateWindow
// makes a new one.
void ReleaseSaveTemplateWindow() {
  Data().instance.reset();
}
