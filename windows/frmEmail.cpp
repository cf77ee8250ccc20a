/*
 * The template picker window. It lays out its controls and wires their handlers. On load it opens
 * the private and shared template folders from saved settings, rebuilds the template and category
 * lists through the progress window, and selects a starting scope. On activation it applies the
 * mode flags (insert disabled, new mail, reply) and may show the quick-start tip. A scope or
 * category choice refreshes the template list. Unload resets each per-opening field so the single
 * shared instance can open again. Lists, the namespace and the template folder live in
 * Quillset::Data(). blnFormLoading separates the load's first refresh from later clicks.
 */
#include "windows/frmEmail.h"

#include <exception>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/category_cache_files.h"
#include "engine/category_combos.h"
#include "engine/quillset_state.h"
#include "engine/sharing_switch.h"
#include "engine/storage_folders.h"
#include "engine/template_folders.h"
#include "platform/forms/desktop_error.h"
#include "platform/forms/window_rectangle.h"
#include "platform/outlook/application.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "shell/instance_state.h"
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"
#include "windows/frmProgress.h"
#include "windows/link_colours.h"
#include "windows/pass_over.h"
#include "windows/screen_and_list_helpers.h"

namespace {

// The module's data, one per add-in instance.
struct State {
  std::shared_ptr<frmEmail> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

}  // namespace

frmEmail::frmEmail() {
  forms::Designing design(*this);
  SetCaption("Scribbet");
  Move(0, 0, 10680, 6930);

  // picScribbet is 8040 tall, more than the form's 6930, so it still covers the form when the
  // folder panel is opened and the form grows.
  picScribbet.Move(0, 0, 10680, 8040);
  lblSearchFor.SetCaption("Search for:");
  lblSearchFor.Move(120, 120, 1335, 255);
  txtSearch.Move(120, 360, 3855, 315);
  cmdClear.SetCaption("&Clear");
  cmdClear.Move(4080, 330, 975, 375);
  lblCategory.SetCaption("Category:");
  lblCategory.Move(5280, 120, 1335, 255);
  cmbCategories.SetStyle(forms::vbComboDropdownList);
  cmbCategories.Move(5280, 360, 3255, 315);
  lblShow.SetCaption("Show:");
  lblShow.Move(120, 900, 615, 255);
  optAll.SetCaption("All templates");
  optAll.Move(840, 900, 1695, 255);
  optPrivate.SetCaption("Private only");
  optPrivate.Move(2640, 900, 1575, 255);
  optShared.SetCaption("Shared only");
  optShared.Move(4320, 900, 1575, 255);
  lblTemplateList.SetCaption("Template List:");
  lblTemplateList.Move(120, 1440, 1935, 255);
  // The list-limit notice starts hidden; picBlankBkGrnd has the same rectangle as lstEmails, so
  // either can fill the list's place.
  lblListLimit.SetCaption(kListLimitText);
  lblListLimit.Move(2160, 1200, 8295, 480);
  lblListLimit.SetVisible(false);
  lstEmails.Move(120, 1680, 6255, 3540);
  picBlankBkGrnd.Move(120, 1680, 6255, 3540);
  lblNoEmails.SetCaption("No matching templates were found in the selected folder.");
  lblNoEmails.Move(120, 120, 6015, 1935);
  lblSearching.SetCaption("Searching ...");
  lblSearching.Move(120, 120, 6015, 255);
  lblLoadingEmails.SetCaption("Loading E-mails ...");
  lblLoadingEmails.Move(120, 120, 6015, 255);
  txtSubject.SetText("This is a sample template only");
  txtSubject.Move(6480, 1680, 3975, 315);
  txtPreview.SetMultiLine(true);
  txtPreview.SetText("The text of the template chosen in the list is shown here.");
  txtPreview.Move(6480, 2040, 3975, 2895);
  lblFormatRemoved.SetCaption("Formatting has been removed from preview");
  lblFormatRemoved.Move(6480, 4980, 3975, 255);

  cmdCopyToClipBoard.SetCaption("&Copy (text only)");
  cmdCopyToClipBoard.SetToolTipText("Copy template text to Clipboard");
  cmdCopyToClipBoard.Move(9000, 5400, 1455, 375);
  cmdCopyHTMLToClipB.SetCaption("Copy (with format)");
  cmdCopyHTMLToClipB.SetToolTipText("Copy template with formatting to Clipboard");
  cmdCopyHTMLToClipB.Move(6480, 5400, 1455, 375);
  // Each insert button sits exactly where a copy button sits (9000,5400 and 6480,5400).
  // DisableInsert and NewMailUsingTempl each show one of every pair.
  cmdInsert.SetCaption("Insert (text only)");
  cmdInsert.SetDefault(true);
  cmdInsert.Move(9000, 5400, 1455, 375);
  cmdInsertWithFormat.SetCaption("Insert (with format)");
  cmdInsertWithFormat.Move(6480, 5400, 1455, 375);

  cmdNew.SetCaption("&New");
  cmdNew.SetToolTipText("Create New Template");
  cmdNew.Move(120, 5340, 975, 375);
  cmdEdit.SetCaption("&Edit");
  cmdEdit.SetToolTipText("Edit Chosen Template");
  cmdEdit.Move(1200, 5340, 975, 375);
  cmdDelete.SetCaption("&Delete");
  cmdDelete.SetToolTipText("Delete Chosen Template");
  cmdDelete.Move(2280, 5340, 975, 375);
  lblHide.SetCaption("<<< Hide Buttons");
  lblHide.Move(3360, 5400, 1455, 255);
  lblFldrMainBtns.SetCaption("Show Template Maintenance Buttons");
  lblFldrMainBtns.Move(120, 5340, 3255, 255);
  lblRightClick.SetCaption("or Right-Click on list for options");
  lblRightClick.Move(120, 5580, 3255, 255);
  lblChangeFolder.SetCaption("Select Templates Folder");
  lblChangeFolder.Move(120, 5940, 2415, 255);
  lblShowTips.SetCaption("Show quick start tips");
  lblShowTips.Move(2760, 5940, 1935, 255);
  cmdHelp.SetCaption("&Help");
  cmdHelp.Move(6480, 5880, 1455, 375);
  cmdClose.SetCaption("&Close");
  cmdClose.SetCancel(true);
  cmdClose.Move(9000, 5880, 1455, 375);

  // The folder panel starts at 6480 and runs to 7815, past the form's 6930 bottom edge.
  // lblChangeFolder_Click grows or shrinks the form by the panel's 1335-twip height.
  picTemplatesFldr.Move(0, 6480, 10680, 1335);
  Label2.SetCaption("Templates Folder Settings");
  Label2.Move(120, 60, 3255, 255);
  txtFolder.Move(120, 360, 7815, 315);
  cmdPickfolder.SetCaption("&Folder...");
  cmdPickfolder.SetToolTipText("Choose folder for Scribbet templates.");
  cmdPickfolder.Move(8040, 330, 1215, 375);
  lblSubFolder.SetCaption("Sub Folder:");
  lblSubFolder.Move(120, 840, 1095, 255);
  cmbSubFolder.SetToolTipText("Choose Sub folder for Scribbet templates.");
  cmbSubFolder.Move(1320, 810, 6615, 315);

  // A 1000 ms timer that starts disabled; while disabled, its tick handler never runs.
  tmrCompleteType.SetInterval(1000);
  tmrCompleteType.SetEnabled(false);

  // The context menu's top item starts hidden; its entries reuse the button handlers wired in
  // ConnectHandlers.
  mnuTemplateMaint.SetCaption("Template Maintenance");
  mnuTemplateMaint.SetVisible(false);
  mcmdInsert.SetCaption("&Insert (text only)");
  mcmdInsertWithFormat.SetCaption("Insert (with &format)");
  mnuSeparator1.SetCaption("-");
  mcmdEdit.SetCaption("&Edit");
  cmdCategorize.SetCaption("&Categorize");
  mcmdDelete.SetCaption("&Delete");
  mnuSeparator.SetCaption("-");
  cmdCopyCBWithFormatting.SetCaption("&Copy (with format)");
  cmdCopyToCB.SetCaption("Copy (text &only)");

  ConnectHandlers();
}

frmEmail::~frmEmail() = default;

void frmEmail::ConnectHandlers() {
  // Each scope option routes to ChooseScope with its own scope constant.
  optAll.OnClick = [this] { ChooseScope(kAllTemplates); };
  optPrivate.OnClick = [this] { ChooseScope(kPrivateOnly); };
  optShared.OnClick = [this] { ChooseScope(kSharedOnly); };
  cmbCategories.OnClick = [this] { cmbCategories_Click(); };
  cmdClose.OnClick = [this] { cmdClose_Click(); };
  lblShowTips.OnClick = [this] { lblShowTips_Click(); };
  // Both the show label and the hide label run the same toggle, which flips the saved setting
  // either way.
  lblFldrMainBtns.OnClick = [this] { FldrMaintBtnsClick(); };
  lblHide.OnClick = [this] { FldrMaintBtnsClick(); };
  lblChangeFolder.OnClick = [this] { lblChangeFolder_Click(); };
  lblChangeFolder.OnMouseMove = [this](std::int16_t, std::int16_t, float, float) {
    basGlobals::SetLinkHoverColour(lblChangeFolder);
  };
  lblShowTips.OnMouseMove = [this](std::int16_t, std::int16_t, float, float) {
    basGlobals::SetLinkHoverColour(lblShowTips);
  };
  // Moving over the folder-panel heading or the background returns the folder link to its normal
  // colour, which ends the hover effect.
  Label2.OnMouseMove = [this](std::int16_t, std::int16_t, float, float) {
    basGlobals::SetLinkNormalColour(lblChangeFolder);
  };
  picScribbet.OnMouseMove = [this](std::int16_t, std::int16_t, float, float) {
    basGlobals::SetLinkNormalColour(lblChangeFolder);
  };
  txtSearch.OnChange = [this] { txtSearch_Change(); };
  txtSearch.OnKeyPress = [this](int& keyAscii) { txtSearch_KeyPress(keyAscii); };
  tmrCompleteType.OnTimer = [this] { tmrCompleteType_Timer(); };
  cmdClear.OnClick = [this] { cmdClear_Click(); };
  lstEmails.OnClick = [this] { lstEmails_Click(); };
  lstEmails.OnDblClick = [this] { lstEmails_DblClick(); };
  lstEmails.OnMouseDown = [this](std::int16_t button, std::int16_t shift, float x, float y) {
    lstEmails_MouseDown(button, shift, x, y);
  };
  cmdInsert.OnClick = [this] { cmdInsert_Click(); };
  // Each context-menu entry shares its handler with the matching button, so both give the same
  // result.
  mcmdInsert.OnClick = [this] { cmdInsert_Click(); };
  cmdInsertWithFormat.OnClick = [this] { cmdInsertWithFormat_Click(); };
  mcmdInsertWithFormat.OnClick = [this] { cmdInsertWithFormat_Click(); };
  cmdCopyToClipBoard.OnClick = [this] { cmdCopyToClipBoard_Click(); };
  cmdCopyToCB.OnClick = [this] { cmdCopyToClipBoard_Click(); };
  cmdCopyHTMLToClipB.OnClick = [this] { cmdCopyHTMLToClipB_Click(); };
  cmdCopyCBWithFormatting.OnClick = [this] { cmdCopyHTMLToClipB_Click(); };
  cmdNew.OnClick = [this] { cmdNew_Click(); };
  cmdEdit.OnClick = [this] { cmdEdit_Click(); };
  mcmdEdit.OnClick = [this] { cmdEdit_Click(); };
  cmdDelete.OnClick = [this] { cmdDelete_Click(); };
  mcmdDelete.OnClick = [this] { cmdDelete_Click(); };
  cmdPickfolder.OnClick = [this] { cmdPickfolder_Click(); };
  cmdCategorize.OnClick = [this] { cmdCategorize_Click(); };
  cmdHelp.OnClick = [this] { cmdHelp_Click(); };
}

// --- Loading

namespace {

// The load's error handler. Until the shared folder's open has been tried, an automation error
// (negative number) is skipped while no templates folder is in use, and ends the load with a
// plain message once one is; any other error ends the load with its number and description.
// Afterwards every failure is skipped.
class LoadHandler {
 public:
  // Runs one statement of the load; False when the load must end here.
  template <class Statement>
  bool Run(Statement&& statement) {
    try {
      std::forward<Statement>(statement)();
      return true;
    } catch (const forms::DesktopError&) {
      throw;  // the script or test driving the window made a mistake: not the load's failure
    } catch (const std::exception&) {
      // The caught exception is not used; the handler is given the error vb::CurrentError reports
      // at this point.
      return Handle(vb::CurrentError());
    }
  }
  void PassOverFromNowOn() { passOverAll_ = true; }

 private:
  bool Handle(const vb::Error& error) const {
    // Once PassOverFromNowOn has been called, every failed statement is skipped and the load goes
    // on.
    if (passOverAll_) return true;
    if (error.Number() < 0) {
      // gTemplateFolder is not cleared by Form_Unload, so a folder set by an earlier opening also
      // counts here.
      if (!Quillset::Data().gTemplateFolder) return true;
      vb::MsgBox("Program has encountered an unknown error.", vb::vbInformation, shell::AppTitle());
      return false;
    }
    vb::MsgBox(std::to_string(error.Number()) + " " + error.Description(), vb::vbOKOnly,
               shell::AppTitle());
    return false;
  }

  bool passOverAll_ = false;
};

// Shows the progress window over the folders given (either may be nothing); it rebuilds their
// template and category lists and closes itself.
void ShowProgress(const std::shared_ptr<outlook::Folder>& privateFolder,
                  const std::shared_ptr<outlook::Folder>& sharedFolder) {
  const auto progress = ProgressWindow();
  progress->objFolder = privateFolder;
  progress->objSharedFldr = sharedFolder;
  // Shown modally, so the call returns only after the progress window has rebuilt the lists and
  // closed itself.
  progress->Show(forms::vbModal);
}

}  // namespace

std::shared_ptr<outlook::Namespace> frmEmail::MapiNamespace() {
  const auto& application = shell::Data().gOutlookApp;
  // Without an Outlook application this raises object-not-set, error 91, which the load's handler
  // treats as any other positive error number.
  if (!application) vb::Raise(vb::kObjectNotSet);
  return application->GetNamespace("MAPI");
}

// Opening a folder by ids through the namespace the load took; error 91 when it has none.
namespace {
std::shared_ptr<outlook::Folder> FolderFromIds(const std::string& entryId,
                                               const std::string& storeId) {
  const auto& mapi = Quillset::Data().gNameSpace;
  if (!mapi) vb::Raise(vb::kObjectNotSet);
  return mapi->GetFolderFromID(entryId, storeId);
}
}  // namespace

void frmEmail::Form_Load() {
  Quillset::State& lists = Quillset::Data();
  LoadHandler handler;
  std::string lastStoreId;
  std::string lastEntryId;
  std::string sharedEntryId;
  std::string sharedStoreId;
  vb::Long startingScope = kPrivateOnly;
  bool sharing = false;
  bool foldersVerified = false;

  const bool completed = [&] {
    // Set first, so the refresh that SelectStartingScope triggers takes ChooseScope's loading
    // branch, and any failure in it is rethrown to this handler.
    blnFormLoading = true;
    // Both template lists are dropped, so the progress window below rebuilds whichever ones the
    // starting scope asks for.
    lists.rsPrivateTemplates.reset();
    lists.rsSharedTemplates.reset();
    if (!handler.Run([&] { lists.gNameSpace = MapiNamespace(); })) return false;
    if (!handler.Run([&] { lastStoreId = settings::Get(settings::LastFolderStoreid); })) return false;
    if (!handler.Run([&] { lastEntryId = settings::Get(settings::LastFolderEntryid); })) return false;
    if (!handler.Run([&] { sharedEntryId = settings::Get(settings::SharedFolderEntryid); })) {
      return false;
    }
    if (!handler.Run([&] { sharedStoreId = settings::Get(settings::SharedFolderStoreid); })) {
      return false;
    }
    // The private folder is opened from the last-used ids. An empty store or entry id leaves the
    // outcome to GetFolderFromID and to the handler.
    if (!handler.Run([&] {
          objPrivateFolder = FolderFromIds(lastEntryId, lastStoreId);
        })) {
      return false;
    }
    // The current folder starts as the private one.
    objCurrentFolder = objPrivateFolder;

    if (!handler.Run([&] { sharing = basGlobals::SharingEnabled(); })) return false;
    if (sharing) {
      // With an empty shared id, the folder is simply absent and the handler stays strict.
      // Otherwise a failed open only leaves it absent, and from then on every later failure is
      // skipped.
      if (sharedStoreId.empty() || sharedEntryId.empty()) {
        objSharedFolder = nullptr;
      } else {
        if (!windows::PassOver(
                [&] { objSharedFolder = FolderFromIds(sharedEntryId, sharedStoreId); })) {
          objSharedFolder = nullptr;
        }
        handler.PassOverFromNowOn();
      }
    }

    if (sharing) {
      if (!handler.Run([&] {
            const std::string stored = settings::Get(settings::LoadTemplateDefault);
            // No stored default means private only. The stored text is converted with CLng, so
            // text that is not a number fails this statement.
            startingScope = stored.empty() ? kPrivateOnly : vb::CLng(stored);
          })) {
        return false;
      }
    }

    if (!handler.Run([&] {
          foldersVerified = Quillset::VerifyFolders(objPrivateFolder, objSharedFolder);
        })) {
      return false;
    }
    // Only verified folders become the template folder and get their lists, storage folders and
    // category caches. Otherwise the load goes straight to scope selection.
    if (foldersVerified) {
      lists.gTemplateFolder = objPrivateFolder;
      if (!handler.Run([&] {
            // For example, scope "all" rebuilds both lists and "shared only" rebuilds only the
            // shared one. A stored value matching none of the three constants passes no folder at
            // all.
            const bool privateToo = startingScope == kAllTemplates || startingScope == kPrivateOnly;
            const bool sharedToo = startingScope == kAllTemplates || startingScope == kSharedOnly;
            ShowProgress(privateToo ? lists.gTemplateFolder : nullptr,
                         sharedToo ? objSharedFolder : nullptr);
          })) {
        return false;
      }
      if (!handler.Run([&] {
            // Storage folders are made only when StorageFoldersExist answers False, so an existing
            // set is left alone.
            if (!basGlobals::StorageFoldersExist()) basGlobals::qolmCreateStorageFolders();
          })) {
        return false;
      }
      if (!handler.Run([&] { SaveCategoryCaches(sharing); })) return false;
    }

    // Setting the option's value starts the first list refresh, which may close the window; hence
    // the check that follows.
    if (!handler.Run([&] { SelectStartingScope(sharing, startingScope); })) return false;
    // Closed during its first refresh: touching it again would load it anew.
    if (!IsLoaded()) return false;
    if (!handler.Run([&] {
          Quillset::LoadCategories(cmbCategories, lists.rsPrivateCategories,
                                   lists.rsSharedCategories, lngScope);
        })) {
      return false;
    }
    if (!handler.Run([&] { DispFldrMaintBtns(); })) return false;
    return true;
  }();
  // A load that ended early still opens the window, as far as it got; the tip comes last.
  if (completed && IsLoaded()) CTTip = std::make_unique<clsToolTip>();
}

void frmEmail::SaveCategoryCaches(bool sharing) {
  const Quillset::State& lists = Quillset::Data();
  // The private cache is written whenever its list exists. The shared cache is written only when
  // sharing is on, so a stale shared list is never saved with sharing off.
  if (lists.rsPrivateCategories) {
    basGlobals::SaveRSToFile(lists.rsPrivateCategories,
                             Quillset::CategoryCachePath(Quillset::kPrivateCategoriesFile));
  }
  if (sharing && lists.rsSharedCategories) {
    basGlobals::SaveRSToFile(lists.rsSharedCategories,
                             Quillset::CategoryCachePath(Quillset::kSharedCategoriesFile));
  }
}

void frmEmail::SelectStartingScope(bool sharing, vb::Long startingScope) {
  // With sharing off, private is forced and all three options are disabled, whatever scope was
  // stored.
  if (!sharing) {
    optPrivate.SetValue(true);
    EnableScopeOptions(false);
  } else if (startingScope == kAllTemplates) {
    optAll.SetValue(true);
  } else if (startingScope == kSharedOnly) {
    optShared.SetValue(true);
  } else {
    // Private only, or any stored value that is neither "all" nor "shared only".
    optPrivate.SetValue(true);
  }
}

// --- Activation

void frmEmail::Form_Activate() {
  // Each step runs on its own inside PassOver, so a failure, such as focusing a hidden box, skips
  // just that step.
  windows::PassOver([&] { SelectFirstEntry(); });
  windows::PassOver([&] { txtSearch.SetFocus(); });
  windows::PassOver([&] {
    if (blnDisableInsert) DisableInsert();
  });
  windows::PassOver([&] {
    if (blnNewMailUsingTempl) NewMailUsingTempl();
  });
  windows::PassOver([&] {
    if (blnReplyUsingTempl) ReplyUsingTempl();
  });
  windows::PassOver([&] {
    // Only the exact text "False" suppresses the tip; a missing or different setting shows it.
    if (settings::Get(settings::ShowTips) == "False") return;
    // With no CTTip, InitQuickStartTip raises object-not-set, which PassOver swallows; an
    // early-stopped load shows no tip here.
    if (InitQuickStartTip()) CTTip->DisplayToolTip();
  });
  // Cleared last, so from now on a scope or category click refreshes through the normal path, and
  // its failures are reported rather than rethrown.
  blnFormLoading = false;
}

bool frmEmail::InitQuickStartTip() {
  if (!CTTip) vb::Raise(vb::kObjectNotSet);
  // The tip points at the search box; both edges by the vertical resolution, as it always did.
  const forms::PixelRectangle searchBox = forms::GetWindowRect(txtSearch);
  // Screen pixels from GetWindowRect are turned into twips for the tip's anchor at the search
  // box's top-left.
  const std::int32_t top = basShapeFormGlobals::PixelsToTwips(searchBox.top, 1);
  const std::int32_t left = basShapeFormGlobals::PixelsToTwips(searchBox.left, 1);
  // The tip uses the quick-start text id and the balloon style, with the window's caption and
  // handle as its parent. It has no link label and a folder-tip value of 0.
  return CTTip->InitToolTip(top, left, kQuickStartTipText, Caption(), Handle(), kBalloonStyle,
                            false, "", 0);
}

void frmEmail::lblShowTips_Click() {
  basGlobals::SetLinkNormalColour(lblShowTips);
  // A load that ended early made no tip; the person asks for one all the same.
  if (!CTTip) CTTip = std::make_unique<clsToolTip>();
  // A refused Init, for example while a tip is still shown, stores nothing. Unloading then clears
  // the shown flag, so DisplayToolTip opens a fresh window with the parameters from the last
  // successful Init.
  if (!InitQuickStartTip()) CTTip->UnloadToolTip();
  CTTip->DisplayToolTip();
}

// --- Modes

void frmEmail::DisableInsert() {
  SetCaption("Templates");
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           &cmdInsert, &cmdInsertWithFormat, &mcmdInsert, &mcmdInsertWithFormat, &mnuSeparator1}) {
    control->SetVisible(false);
  }
  // The insert buttons are disabled as well as hidden. The text-only copy button takes the place
  // of the text-only insert button.
  cmdInsert.SetEnabled(false);
  cmdInsertWithFormat.SetEnabled(false);
  cmdCopyToClipBoard.SetVisible(true);
  cmdCopyToClipBoard.SetEnabled(true);
  // The folder link moves up to where the maintenance label sits, at 5340 by default.
  lblChangeFolder.SetTop(lblFldrMainBtns.Top());
}

void frmEmail::HideMaintenanceForSending() {
  // Hides the template maintenance controls and the copy entries of the context menu. The
  // maintenance buttons are disabled too.
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           &cmdNew, &cmdEdit, &cmdDelete, &lblFldrMainBtns, &lblHide, &lblRightClick, &mcmdDelete,
           &cmdCopyCBWithFormatting, &cmdCopyToCB, &mnuSeparator}) {
    control->SetVisible(false);
  }
  for (forms::Control* control :
       std::initializer_list<forms::Control*>{&cmdNew, &cmdEdit, &cmdDelete, &mcmdDelete}) {
    control->SetEnabled(false);
  }
}

void frmEmail::NewMailUsingTempl() {
  SetCaption("New Email Using Template");
  HideMaintenanceForSending();
  // Copy buttons are hidden and disabled, leaving their shared places to the insert buttons that
  // follow.
  for (forms::Control* control :
       std::initializer_list<forms::Control*>{&cmdCopyToClipBoard, &cmdCopyHTMLToClipB}) {
    control->SetVisible(false);
    control->SetEnabled(false);
  }
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           &cmdInsert, &cmdInsertWithFormat, &mcmdInsert, &mcmdInsertWithFormat}) {
    control->SetVisible(true);
    control->SetEnabled(true);
  }
}

void frmEmail::ReplyUsingTempl() {
  // 1 is reply, 2 reply to all and 3 forward. Any other value keeps the current caption but still
  // hides maintenance.
  switch (intAction) {
    case 1:
      SetCaption("Reply Using Template");
      break;
    case 2:
      SetCaption("Reply To All Using Template");
      break;
    case 3:
      SetCaption("Forward Using Template");
      break;
    default:
      break;
  }
  HideMaintenanceForSending();
}

// --- Scope and category

void frmEmail::ChooseScope(vb::Long scope) {
  try {
    lngScope = scope;
    // Read before LoadCategories refills the combo, so the same category can be selected again
    // afterwards.
    const std::string rememberedCategory = cmbCategories.Text();
    // The other two options are disabled during the refresh and enabled again below, so a second
    // scope cannot start mid-refresh.
    EnableOtherScopes(scope, false);
    RebuildReleasedLists(scope);
    const Quillset::State& lists = Quillset::Data();
    Quillset::LoadCategories(cmbCategories, lists.rsPrivateCategories, lists.rsSharedCategories,
                             lngScope);
    if (blnFormLoading) {
      ToggleControls(false);
      if (UpdateEmailList()) {
        ShowTemplateList();
      } else if (IsLoaded()) {
        // With shared-only chosen and no shared folder, the explanation of the missing folder
        // replaces the plain no-templates text.
        ShowNoMatch(scope == kSharedOnly && !objSharedFolder ? SharedFolderMissingText()
                                                             : kNoTemplatesText);
      }
      // UpdateEmailList can end with the window closed; touching its controls then would load it
      // again.
      if (!IsLoaded()) return;
      ToggleControls(true);
    } else {
      // Choosing the category refreshes the list.
      const vb::Long index = InList(rememberedCategory);
      // A category not found gives 0, so the combo falls back to its first entry, which InList
      // never matches.
      cmbCategories.SetListIndex(index > 0 ? index : 0);
      if (!IsLoaded()) return;
    }
    EnableOtherScopes(scope, true);
    SelectFirstEntry();
  } catch (const forms::DesktopError&) {
    throw;
  } catch (const std::exception&) {
    // Desktop errors are rethrown above. Any other failure is reported, or rethrown while loading,
    // through RecoverFromFailure.
    RecoverFromFailure("frmEmail.ChooseScope");
  }
}

void frmEmail::RebuildReleasedLists(vb::Long scope) {
  const Quillset::State& lists = Quillset::Data();
  const bool privateMissing = !lists.rsPrivateTemplates;
  const bool sharedMissing = !lists.rsSharedTemplates;
  // Form_Unload drops only the private list, so after a reopening the private list is rebuilt
  // while the shared one is kept.
  if (scope == kPrivateOnly) {
    if (privateMissing) ShowProgress(lists.gTemplateFolder, nullptr);
  } else if (scope == kSharedOnly) {
    if (sharedMissing) ShowProgress(nullptr, objSharedFolder);
  } else {
    // Shown every time; given no folder it loads nothing and closes at once.
    ShowProgress(privateMissing ? lists.gTemplateFolder : nullptr,
                 sharedMissing ? objSharedFolder : nullptr);
  }
}

void frmEmail::cmbCategories_Click() {
  // During the load, ChooseScope runs the refresh itself, so this click does nothing.
  if (blnFormLoading) return;
  if (DeferToRunningRefresh()) return;
  try {
    ToggleControls(false);
    EnableScopeOptions(false);
    if (UpdateEmailList()) {
      ShowTemplateList();
    } else if (IsLoaded()) {
      ShowNoMatch(kNoTemplatesText);
    }
    if (!IsLoaded()) return;
    ToggleControls(true);
    EnableScopeOptions(true);
    SelectFirstEntry();
    // After the options are enabled again, sharing being off forces private and disables every
    // option, as SelectStartingScope does.
    if (!basGlobals::SharingEnabled()) {
      optPrivate.SetValue(true);
      EnableScopeOptions(false);
    }
  } catch (const forms::DesktopError&) {
    throw;
  } catch (const std::exception&) {
    RecoverFromFailure("frmEmail.cmbCategories_Click");
  }
}

vb::Long frmEmail::InList(std::string_view strCategory) const {
  // Empty text and a category not found both give 0; the search starts at entry 1, so entry 0 is
  // never matched.
  if (strCategory.empty()) return 0;
  for (int index = 1; index < cmbCategories.ListCount(); ++index) {
    if (cmbCategories.List(index) == strCategory) return index;
  }
  return 0;
}

void frmEmail::EnableOtherScopes(vb::Long scope, bool enabled) {
  // The chosen scope's own option keeps its state; only the other two change.
  if (scope != kAllTemplates) optAll.SetEnabled(enabled);
  if (scope != kPrivateOnly) optPrivate.SetEnabled(enabled);
  if (scope != kSharedOnly) optShared.SetEnabled(enabled);
}

void frmEmail::EnableScopeOptions(bool enabled) {
  optAll.SetEnabled(enabled);
  optPrivate.SetEnabled(enabled);
  optShared.SetEnabled(enabled);
}

void frmEmail::RecoverFromFailure(std::string_view procedure) {
  const vb::Error error = vb::CurrentError();
  // While loading, the load's own handler decides what the failure means.
  if (blnFormLoading) throw error;
  vb::ReportError(error, procedure, shell::AppTitle());
  // Reported first; if the window closed meanwhile, its controls are not touched.
  if (!IsLoaded()) return;
  windows::PassOver([&] {
    SetMousePointer(forms::vbDefault);
    ToggleControls(true);
    // Scope options follow the sharing setting, so with sharing off they stay disabled.
    EnableScopeOptions(basGlobals::SharingEnabled());
    if (!basGlobals::SharingEnabled()) optPrivate.SetEnabled(false);
  });
}

std::string frmEmail::SharedFolderMissingText() {
  const std::string crlf = vb::vbCrLf;
  return "The shared templates folder could not be found." + crlf + crlf +
         "The most likely reason for this are:" + crlf +
         "1. You are currently not connected to your network or" + crlf +
         "2. The shared templates folder has been deleted or moved" + crlf + crlf +
         "Go to Inbox - Tessaly menu > " + shell::AppTitle() +
         " > Settings to select a shared templates folder.";
}

// --- Maintenance buttons, folder panel, links

void frmEmail::ApplyMaintenanceLayout(bool shown) {
  // Shown: the three buttons and the hide link are visible and both hint labels hidden; hidden:
  // the reverse. lblFldrMainBtns sits where cmdNew does.
  cmdNew.SetVisible(shown);
  cmdEdit.SetVisible(shown);
  cmdDelete.SetVisible(shown);
  lblHide.SetVisible(shown);
  lblRightClick.SetVisible(!shown);
  lblFldrMainBtns.SetVisible(!shown);
}

namespace {
bool MaintenanceButtonsShown() {
  // A missing setting counts as "True"; any text other than exactly "True" hides the buttons.
  return settings::Get(settings::ShowFldrMainBtns, "True") == "True";
}
}  // namespace

void frmEmail::DispFldrMaintBtns() {
  ApplyMaintenanceLayout(MaintenanceButtonsShown());
}

void frmEmail::FldrMaintBtnsClick() {
  // Flips the saved state: buttons now shown, so "True", become hidden and "False" is saved, and
  // the reverse.
  const bool hide = MaintenanceButtonsShown();
  ApplyMaintenanceLayout(!hide);
  settings::Save(settings::ShowFldrMainBtns, hide ? "False" : "True");
}

void frmEmail::lblChangeFolder_Click() {
  // The form grows or shrinks by the panel's height: 6930 becomes 8265, enough to show the panel
  // that ends at 7815.
  if (lblChangeFolder.Caption() == kShowFolderPanel) {
    lblChangeFolder.SetCaption(kHideFolderPanel);
    SetHeight(Height() + picTemplatesFldr.Height());
  } else {
    lblChangeFolder.SetCaption(kShowFolderPanel);
    SetHeight(Height() - picTemplatesFldr.Height());
  }
}

void frmEmail::Form_MouseMove(std::int16_t, std::int16_t, float, float) {
  // Moving over the form itself ends any hover on either link.
  basGlobals::SetLinkNormalColour(lblChangeFolder);
  basGlobals::SetLinkNormalColour(lblShowTips);
}

// --- Closing

void frmEmail::cmdClose_Click() {
  Unload();
}

void frmEmail::Form_Unload(int& /*cancel*/) {
  // A refresh running in a yield ends at its next row; the next load starts afresh.
  ++loads_;
  refreshing_ = false;
  refreshAgain_ = false;
  Quillset::State& lists = Quillset::Data();
  lists.gNameSpace = nullptr;
  rsTemplateList = nullptr;
  previewEntryId_.clear();
  previewStoreId_.clear();
  // The shared list and the category lists stay for the next opening.
  lists.rsPrivateTemplates = nullptr;
  // The mode flags go back to their defaults, so the next opening is a plain one unless its caller
  // sets them again.
  blnFormLoading = true;
  blnDisableInsert = false;
  blnNewMailUsingTempl = false;
  blnReplyUsingTempl = false;
  blnInsp = false;
  blnStopRefresh = false;
  blnProcTemplate = false;
  pickedTemplateReceiver = nullptr;
  blnWithFormat = false;
  intAction = 0;
  oMail = nullptr;
  objPrivateFolder = nullptr;
  objCurrentFolder = nullptr;
  objSharedFolder = nullptr;
  // The tip is closed with any failure ignored, then dropped, so the next full load makes a new
  // controller.
  windows::PassOver([&] {
    if (CTTip) CTTip->UnloadToolTip();
  });
  CTTip = nullptr;
}

std::shared_ptr<frmEmail> EmailWindow() {
  auto& instance = Data().instance;
  // Lazily made, so the same window is returned until ReleaseEmailWindow drops the add-in
  // instance's reference.
  if (!instance) instance = std::make_shared<frmEmail>();
  return instance;
}

void ReleaseEmailWindow() {
  Data().instance.reset();
}
