/*
 * Implements the Settings window: the constructor lays out three tab pages and wires the events,
 * Form_Load reads every stored setting into the controls, and OK checks and then writes them back.
 * A page is shown by moving its frame to kPageLeft and hidden by moving it off-screen. Folder
 * picks are held as pending Outlook folders until OK saves their store id, entry id and path;
 * unloading drops them. Shared-folder and scope settings are written only when an Exchange store
 * was found at load and the sharing box is checked. One window per add-in instance is made on
 * first use and kept across unloads.
 */
#include "addin/shell_windows/frmSettings.h"

#include <charconv>
#include <exception>
#include <string>
#include <string_view>

#include "engine/browse_for_file.h"
#include "engine/sharing_switch.h"
#include "engine/store_availability.h"
#include "engine/template_log.h"
#include "platform/forms/constants.h"
#include "platform/forms/default_instances.h"
#include "platform/forms/desktop_error.h"
#include "platform/outlook/application.h"
#include "platform/outlook/items.h"
#include "platform/outlook/namespace.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/rdo_session.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/text.h"
#include "shell/basOutlook.h"
#include "shell/basWordMail.h"
#include "shell/create_object.h"
#include "shell/instance_state.h"
#include "shell/modBrowseForFile.h"
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"
#include "windows/frmPickFolder.h"
#include "windows/pass_over.h"

namespace {

// The module's data, one per add-in instance.
struct State {
  // Made by SettingsWindow on first use; ReleaseSettingsWindow clears it.
  std::shared_ptr<frmSettings> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

constexpr int kPageLeft = 240;
// A left edge far outside the window: a frame moved here is how a page is hidden.
constexpr int kOutOfSight = -20000;
// Tab positions counted from 1 in the order of the constructor's AddTab calls.
constexpr int kGeneralTab = 1;
constexpr int kFoldersTab = 2;
constexpr int kProcessTab = 3;

// Scope numbers stored under LoadTemplateDefault and SaveTemplateDefault; saving has no "All"
// button, so only 1 and 2 have a save option.
constexpr int kLoadAll = 0;
constexpr int kPrivateScope = 1;
constexpr int kSharedScope = 2;

// These texts are saved verbatim at OK and matched back by ShowStoredChoice, so a renamed text
// stops matching its stored choice, which then falls back to the first item.
constexpr char kTextOnlyInsert[] = "Insert (text only)";
constexpr char kFormatInsert[] = "Insert (with format)";
constexpr char kTextOnlyCopy[] = "Copy (text only)";
constexpr char kFormatCopy[] = "Copy (with format)";
constexpr char kEditTemplate[] = "Edit template";
constexpr char kNoSharedFolder[] = "Shared Folder not selected.";
// Stored under ProcessShiftAppointment; Form_Load compares exactly with kFriday, so any other
// text, a missing one included, selects Monday.
constexpr char kMonday[] = "MONDAY";
constexpr char kFriday[] = "FRIDAY";

// The list item the stored text names (letter case ignored); the first item, the text-only
// choice, for an empty, "NOT FOUND" or unknown text.
void ShowStoredChoice(forms::ComboBox& list, std::string_view key) {
  const std::string stored =
      vb::Trim(settings::Get(key, settings::kFormatNotFound));
  // Row 0 is preselected so an unmatched text leaves the first item chosen; the loop does not stop
  // at a match, so with duplicate texts the last row wins. Example: stored " insert (with format)
  // " trims and lower-cases to match row 1.
  list.SetListIndex(0);
  for (int row = 0; row < list.ListCount(); ++row) {
    if (vb::LCase(list.List(row)) == vb::LCase(stored)) list.SetListIndex(row);
  }
}

// A scope setting as a whole number; `fallback` for a text that is not one.
int StoredScope(std::string_view key, int fallback) {
  // The fallback is also the default given to Get, so a missing value parses to the fallback.
  const std::string text = vb::Trim(settings::Get(key, std::to_string(fallback)));
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Both a parse failure and trailing text give the fallback: " 2 " trims to "2" and gives 2,
  // while "2x" and "" give the fallback.
  if (error != std::errc{} || end != text.data() + text.size()) return fallback;
  return number;
}

// The log switch; a stored text that is no truth value counts as off, without a message.
bool LogSwitchOn() {
  try {
    return basGlobals::blnLogTemplate();
  } catch (const vb::Error&) {
    return false;
  }
}

// The Exchange kinds of store: a mailbox, a delegate's mailbox, public folders.
bool IsExchangeKind(redemption::TxStoreKind kind) {
  return kind == redemption::skPrimaryExchangeMailbox ||
         kind == redemption::skDelegateExchangeMailbox || kind == redemption::skPublicFolders;
}

// The window reached by name, whose owner may not be part of this build; nullptr then.
std::shared_ptr<forms::Form> WindowNamed(std::string_view name) {
  return forms::DefaultInstance(name);
}

// Two CR-LF pairs, a blank line between parts of a message.
const std::string kParagraph = std::string(vb::vbCrLf) + vb::vbCrLf;

// The save-file dialog for the log file; the chosen path, or "" when the person cancels. A new
// file is made there at once with its header line.
std::string ChooseLogFile(const std::string& initialPath) {
  // openDialog false selects the save-file dialog; the filter offers only CSV files and csv is the
  // default extension.
  return modBrowseForFile::BrowseForFile(initialPath, "Enter the name of your log file to be saved",
                                         modBrowseForFile::BuildFilter({"CSV Files", "*.csv"}),
                                         "csv", /*openDialog=*/false);
}

}  // namespace

// Only the General frame starts at kPageLeft; the other two start off-screen, and both scope
// groups start on Private until Form_Load reads the stored numbers.
frmSettings::frmSettings() {
  forms::Designing design(*this);
  SetCaption("Settings");
  Move(0, 0, 5895, 5760);
  lblTitle.SetCaption("Scribbet Settings");
  lblTitle.Move(240, 120, 4000, 375);
  tbsSettings.Move(120, 600, 5655, 4335);
  tbsSettings.AddTab("General");
  tbsSettings.AddTab("Folder Settings");
  tbsSettings.AddTab("Process Templates");

  fraGeneral.Move(kPageLeft, 1000, 5415, 3800);
  lblGeneralHeading.SetCaption("General Settings");
  lblGeneralHeading.Move(120, 120, 3000, 255);
  chkShowTips.SetCaption("Show tips on all screens");
  chkShowTips.Move(240, 420, 4800, 255);
  chkShowInSysTray.SetCaption("Show Scribbet on System Tray ");
  chkShowInSysTray.Move(240, 720, 4800, 255);
  lblInsertFormat.SetCaption("Double-click on list when inserting ");
  lblInsertFormat.Move(240, 1080, 2700, 255);
  // Dropdown-list style lets the person only pick an item, so the text saved at OK is one of the
  // items added below.
  cboInsertFormatOrTextOnly.SetStyle(forms::vbComboDropdownList);
  cboInsertFormatOrTextOnly.Move(3000, 1040, 2200, 315);
  for (const char* item : {kTextOnlyInsert, kFormatInsert}) cboInsertFormatOrTextOnly.AddItem(item);
  lblCopyFormat.SetCaption("Double-click on list when copying");
  lblCopyFormat.Move(240, 1440, 2700, 255);
  cboCopyFormatOrTextOnly.SetStyle(forms::vbComboDropdownList);
  cboCopyFormatOrTextOnly.Move(3000, 1400, 2200, 315);
  for (const char* item : {kTextOnlyCopy, kFormatCopy, kEditTemplate}) {
    cboCopyFormatOrTextOnly.AddItem(item);
  }
  lblUsageHeading.SetCaption("Template Usage Settings");
  lblUsageHeading.Move(120, 1920, 3000, 255);
  chkTrackUsage.SetCaption("Track Template Usage");
  chkTrackUsage.Move(240, 2220, 4800, 255);
  lblLogFileName.SetCaption("Log File Name: ");
  lblLogFileName.Move(240, 2580, 1200, 255);
  // Locked against typing; the path comes from the stored value or the browse dialog.
  txtLogFileName.SetLocked(true);
  txtLogFileName.Move(1440, 2540, 3300, 315);
  cmdBrowseLogFile.SetCaption("...");
  cmdBrowseLogFile.Move(4800, 2540, 375, 315);

  fraFolders.Move(kOutOfSight, 1000, 5415, 3800);
  lblPrivateHeading.SetCaption("Private Templates Folder");
  lblPrivateHeading.Move(120, 120, 3000, 255);
  lblPrivateFolder.SetCaption("Folder:");
  lblPrivateFolder.Move(240, 460, 700, 255);
  txtFolderName.SetLocked(true);
  txtFolderName.Move(960, 420, 2800, 315);
  cmdChangeFolder.SetCaption("Change Folder...");
  cmdChangeFolder.Move(3840, 420, 1455, 315);
  lblSharedHeading.SetCaption("Shared Templates Folder");
  lblSharedHeading.Move(120, 900, 3000, 255);
  chkShareTempl.SetCaption("I am using Microsoft Exchange Server to share templates");
  chkShareTempl.Move(240, 1200, 5000, 255);
  lblfldr.SetCaption("Folder:");
  lblfldr.Move(240, 1560, 700, 255);
  txtSharedFldrName.SetLocked(true);
  txtSharedFldrName.Move(960, 1520, 2800, 315);
  cmdChngeFldr.SetCaption("Change Folder...");
  cmdChngeFldr.Move(3840, 1520, 1455, 315);
  lblSave.SetCaption("I wish to save templates (by default) to:");
  lblSave.Move(240, 2000, 5000, 255);
  picSaveScope.Move(480, 2280, 4800, 300);
  optSaveTemplPrivate.SetCaption("Private");
  optSaveTemplPrivate.Move(0, 0, 1500, 255);
  optSaveTemplShared.SetCaption("Shared");
  optSaveTemplShared.Move(1600, 0, 1500, 255);
  lblLoad.SetCaption("I wish to load templates (by default) from:");
  lblLoad.Move(240, 2700, 5000, 255);
  picLoadScope.Move(480, 2980, 4800, 300);
  optLoadTemplAll.SetCaption("All");
  optLoadTemplAll.Move(0, 0, 1500, 255);
  optLoadTemplPrivate.SetCaption("Private");
  optLoadTemplPrivate.Move(1600, 0, 1500, 255);
  optLoadTemplShared.SetCaption("Shared");
  optLoadTemplShared.Move(3200, 0, 1500, 255);
  // Private is the design's choice in both groups; SetLoadDefaultOption leaves it selected for a
  // number that matches no button.
  optSaveTemplPrivate.SetValue(true);
  optLoadTemplPrivate.SetValue(true);

  fraProcessTemplates.Move(kOutOfSight, 1000, 5415, 3800);
  chkAddToCategory.SetCaption("Add process name to Category of appointments created");
  chkAddToCategory.Move(240, 420, 5000, 255);
  chkExcludeWkEnd.SetCaption("Exclude week-end when scheduling");
  chkExcludeWkEnd.Move(240, 1200, 5000, 255);
  optFriday.SetCaption("previous Friday");
  optFriday.Move(480, 1900, 2000, 255);
  optMonday.SetCaption("following Monday");
  optMonday.Move(2600, 1900, 2000, 255);

  chkDntShowFolderButtons.SetCaption("Don't show folder select buttons when screen opens");
  // Off-screen and hidden, yet still loaded from and saved to DntShowFolderButtons.
  chkDntShowFolderButtons.Move(kOutOfSight, 5000, 4000, 255);
  chkDntShowFolderButtons.SetVisible(false);

  cmdStartUpWiz.SetCaption("Startup Wizard...");
  cmdStartUpWiz.Move(120, 5160, 1695, 375);
  cmdOK.SetCaption("OK");
  cmdOK.SetDefault(true);
  cmdOK.Move(2760, 5160, 1455, 375);
  cmdCancel.SetCaption("&Cancel");
  cmdCancel.SetCancel(true);
  cmdCancel.Move(4320, 5160, 1455, 375);

  tbsSettings.OnClick = [this] { tbsSettings_Click(); };
  chkShareTempl.OnClick = [this] { chkShareTempl_Click(); };
  chkTrackUsage.OnClick = [this] { chkTrackUsage_Click(); };
  cmdBrowseLogFile.OnClick = [this] { cmdBrowseLogFile_Click(); };
  cmdChangeFolder.OnClick = [this] { cmdChangeFolder_Click(); };
  cmdChngeFldr.OnClick = [this] { cmdChngeFldr_Click(); };
  // The option buttons only record a scope number; nothing is written until OK.
  optLoadTemplAll.OnClick = [this] { loadDefault_ = kLoadAll; };
  optLoadTemplPrivate.OnClick = [this] { loadDefault_ = kPrivateScope; };
  optLoadTemplShared.OnClick = [this] { loadDefault_ = kSharedScope; };
  optSaveTemplPrivate.OnClick = [this] { saveDefault_ = kPrivateScope; };
  optSaveTemplShared.OnClick = [this] { saveDefault_ = kSharedScope; };
  cmdOK.OnClick = [this] { cmdOK_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
  cmdStartUpWiz.OnClick = [this] { cmdStartUpWiz_Click(); };
}

void frmSettings::Form_Load() {
  // Kept so that cancelling the folder picker can put this path back.
  storedPrivatePath_ = settings::Get(settings::LastFolderName);
  txtFolderName.SetText(storedPrivatePath_);
  ShowStoredChoice(cboInsertFormatOrTextOnly, settings::InsertDefaultFormat);
  ShowStoredChoice(cboCopyFormatOrTextOnly, settings::CopyDefaultFormat);

  const bool logging = LogSwitchOn();
  chkTrackUsage.SetValue(logging ? forms::vbChecked : forms::vbUnchecked);
  txtLogFileName.SetEnabled(logging);
  cmdBrowseLogFile.SetEnabled(logging);
  // The path is shown even while logging is off, only disabled.
  txtLogFileName.SetText(basGlobals::GetLogFilePath());

  basGlobals::SetCheckBox(settings::Get(settings::ShowTips), chkShowTips, forms::vbChecked);
  basGlobals::SetCheckBox(settings::Get(settings::DntShowFolderButtons), chkDntShowFolderButtons,
                          forms::vbChecked);
  basGlobals::SetCheckBox(settings::Get(settings::ShowInSystemTray), chkShowInSysTray,
                          forms::vbChecked);

  // Without an Exchange store the box cannot be changed, yet it shows the stored switch that
  // the template window goes by.
  exchangeFound_ = DetectExchange();
  basGlobals::SetCheckBox(settings::Get(settings::SharedTemplates), chkShareTempl,
                          forms::vbUnchecked);
  if (!exchangeFound_) chkShareTempl.SetEnabled(false);

  storedSharedPath_ = settings::Get(settings::SharedTemplFldrPath);
  // A blank path shows kNoSharedFolder, and storedSharedPath_ keeps that text so a cancelled pick
  // restores it as well.
  if (vb::Trim(storedSharedPath_).empty()) storedSharedPath_ = kNoSharedFolder;
  txtSharedFldrName.SetText(storedSharedPath_);

  // Both scopes default to Private (1) when unset or not a whole number.
  loadDefault_ = StoredScope(settings::LoadTemplateDefault, kPrivateScope);
  saveDefault_ = StoredScope(settings::SaveTemplateDefault, kPrivateScope);
  SetLoadDefaultOption(loadDefault_);
  SetSaveDefaultOption(saveDefault_);
  // Needs exchangeFound_ from above: the sharing controls start disabled unless an Exchange store
  // exists and the box is checked.
  if (!SharingEditable()) ToggleEnable(false);

  basGlobals::SetCheckBox(settings::Get(settings::ProcessAddToCategory), chkAddToCategory,
                          forms::vbChecked);
  basGlobals::SetCheckBox(settings::Get(settings::ProcessExcludeWeekEnds), chkExcludeWkEnd,
                          forms::vbUnchecked);
  if (settings::Get(settings::ProcessShiftAppointment) == kFriday) {
    optFriday.SetValue(true);
  } else {
    optMonday.SetValue(true);
  }

  // The process page is never offered, whatever the build; its settings still travel through
  // OK above.
  tbsSettings.RemoveTab(kProcessTab);
  // tbsSettings_Click keeps the process frame off-screen in any case, so removing its tab leaves
  // nothing of it visible.
  tbsSettings.SetSelectedIndex(kGeneralTab);
}

// Option buttons select themselves; a number no button stands for leaves the "Private" button
// of the design selected while the number itself is kept.
void frmSettings::SetLoadDefaultOption(int loadDefault) {
  // Example: 0 selects All; 5 selects no button, so Private from the design stays selected while 5
  // is what OK would store.
  if (loadDefault == kLoadAll) optLoadTemplAll.SetValue(true);
  if (loadDefault == kPrivateScope) optLoadTemplPrivate.SetValue(true);
  if (loadDefault == kSharedScope) optLoadTemplShared.SetValue(true);
  loadDefault_ = loadDefault;
}

void frmSettings::SetSaveDefaultOption(int saveDefault) {
  if (saveDefault == kPrivateScope) optSaveTemplPrivate.SetValue(true);
  if (saveDefault == kSharedScope) optSaveTemplShared.SetValue(true);
  saveDefault_ = saveDefault;
}

// Switches every shared-folder control together; the private folder controls are not in the list
// and stay as they are.
void frmSettings::ToggleEnable(bool enabled) {
  for (forms::Control* control :
       std::initializer_list<forms::Control*>{&lblfldr, &lblSave, &lblLoad, &optLoadTemplAll,
                                              &optLoadTemplPrivate, &optLoadTemplShared,
                                              &optSaveTemplPrivate, &optSaveTemplShared,
                                              &txtSharedFldrName, &cmdChngeFldr}) {
    control->SetEnabled(enabled);
  }
}

// Opens a Redemption session on Outlook's own MAPI session and reports whether any readable store
// is of an Exchange kind; the loop stops at the first one. Creation or logon errors show their
// number and description and give false.
bool frmSettings::DetectExchange() {
  std::shared_ptr<redemption::RDOSession> session;
  try {
    session = shell::CreateObjectAs<redemption::RDOSession>(redemption::kRDOSession);
    // Outlook version "9" gets its own logon instead of borrowing the running session's MAPI
    // object.
    if (basWordMail::OutlookVersion() == "9") {
      session->Logon();
    } else {
      const auto& application = shell::Data().gOutlookApp;
      // A missing application or session raises error 91, which the general catch below turns into
      // a message and false.
      if (!application) vb::Raise(vb::kObjectNotSet);
      const std::shared_ptr<outlook::Namespace> mapi = application->Session();
      if (!mapi) vb::Raise(vb::kObjectNotSet);
      session->SetMAPIOBJECT(mapi->MAPIOBJECT());
    }
  } catch (const forms::DesktopError&) {
    // Rethrown so a desktop failure leaves this method as it is instead of becoming a message and
    // false.
    throw;
  } catch (const std::exception&) {
    const vb::Error error = vb::CurrentError();
    vb::MsgBox("Number : " + std::to_string(error.Number()) + vb::vbCrLf + "Description : " +
                   error.Description(),
               vb::vbCritical, shell::AppTitle());
    return false;
  }
  // A store that cannot be read is simply no Exchange store.
  bool found = false;
  // The outer PassOver covers Stores() and Count(); the inner one is per store, so a store that
  // throws is skipped and the loop goes on to the next.
  windows::PassOver([&] {
    const auto stores = session->Stores();
    const vb::Long count = stores->Count();
    for (vb::Long index = 1; index <= count && !found; ++index) {
      windows::PassOver([&] {
        const auto store = stores->Item(index);
        found = basPickFolder::IsStoreAvailable(store) && IsExchangeKind(store->StoreKind());
      });
    }
  });
  return found;
}

void frmSettings::tbsSettings_Click() {
  const int selected = tbsSettings.SelectedIndex();
  fraGeneral.SetLeft(selected == kGeneralTab ? kPageLeft : kOutOfSight);
  fraFolders.SetLeft(selected == kFoldersTab ? kPageLeft : kOutOfSight);
  // The process frame is pushed off-screen whatever tab is selected.
  fraProcessTemplates.SetLeft(kOutOfSight);
}

bool frmSettings::SharingEditable() const {
  // Both are needed: the box can show a checked stored setting while no Exchange store exists, and
  // then the sharing values are neither editable nor written.
  return exchangeFound_ && chkShareTempl.Value() == forms::vbChecked;
}

void frmSettings::chkShareTempl_Click() {
  ToggleEnable(chkShareTempl.Value() == forms::vbChecked);
}

void frmSettings::chkTrackUsage_Click() {
  const bool tracking = chkTrackUsage.Value() == forms::vbChecked;
  cmdBrowseLogFile.SetEnabled(tracking);
  // Turning tracking on reloads the stored path, discarding a browsed but unsaved choice; turning
  // it off leaves the text as it is.
  if (tracking) txtLogFileName.SetText(basGlobals::GetLogFilePath());
  txtLogFileName.SetEnabled(tracking);
}

void frmSettings::cmdChangeFolder_Click() {
  PickFolder(pendingPrivateFolder_, txtFolderName, storedPrivatePath_);
}

void frmSettings::cmdChngeFldr_Click() {
  PickFolder(pendingSharedFolder_, txtSharedFldrName, storedSharedPath_);
}

void frmSettings::PickFolder(std::shared_ptr<outlook::Folder>& pending, forms::TextBox& shownPath,
                             const std::string& keptPath) {
  // Unlike DetectExchange, this creates the Outlook application when the shared one is empty.
  const auto mapi = shell::OutlookAppOrCreate()->GetNamespace("MAPI");
  const auto picker = PickFolderWindow();
  picker->Load();
  // The picker is shown again until the person cancels, which leaves an empty tag on its OK
  // button, or picks a folder whose items can be counted.
  while (true) {
    picker->Show(forms::vbModal);
    const std::string entryId = picker->cmdOK.Tag();
    if (entryId.empty()) {
      // A cancel also drops a folder picked earlier in this session and shows the path read at
      // load, not that earlier pick.
      pending = nullptr;
      shownPath.SetText(keptPath);
      break;
    }
    // With its store id a folder of any store opens, not only one of the default store.
    pending = mapi->GetFolderFromID(entryId, picker->PickedStoreId());
    try {
      // Counting the items is the access test: a folder that cannot be read throws here, the
      // message follows and the picker opens again.
      pending->Items()->Count();
      shownPath.SetText(basOutlook::GetFolderPath(pending));
      break;
    } catch (const forms::DesktopError&) {
      throw;
    } catch (const std::exception&) {
      const vb::Error error = vb::CurrentError();
      vb::MsgBox("You do not have permission to access this folder. Please select another folder." +
                     kParagraph + "Description: (" + error.Description() + ")",
                 vb::vbCritical, "No Permission - " + shell::AppTitle());
    }
  }
  // One Load before the loop serves every repeated Show; the picker is unloaded once at the end.
  picker->Unload();
}

void frmSettings::cmdBrowseLogFile_Click() {
  // The window is hidden while the file dialog is up and shown modal again afterwards; a cancelled
  // dialog returns "" and the old path stays.
  Hide();
  const std::string chosen = ChooseLogFile(txtLogFileName.Text());
  if (!chosen.empty()) txtLogFileName.SetText(chosen);
  Show(forms::vbModal);
}

bool frmSettings::LogFileNameAccepted() {
  // Nothing is checked while tracking is off.
  if (chkTrackUsage.Value() != forms::vbChecked) return true;
  const std::string name = txtLogFileName.Text();
  if (name.empty()) {
    vb::MsgBox(std::string("No Log File Selected") + vb::vbCrLf +
                   "Please enter or browse for the Log file",
               vb::vbExclamation, "No Log File - " + shell::AppTitle());
    return false;
  }
  // Only the last four characters count, letter case ignored: "usage.CSV" passes, while
  // "usage.csv.bak" and "log" fail.
  if (vb::LCase(vb::Right(name, 4)) != ".csv") {
    vb::MsgBox("Please select the correct CSV File", vb::vbExclamation,
               "Wrong File Selected - " + shell::AppTitle());
    return false;
  }
  return true;
}

void frmSettings::cmdOK_Click() {
  // Everything is checked before anything is written, so a refused name changes nothing.
  if (!LogFileNameAccepted()) return;
  // A failed write keeps the window open with the person's choices.
  if (!SettingsWritten()) return;
  Hide();
  // Unchecked unloads the tray window and anything else loads it; when no window has that name,
  // the tray setting is only stored.
  if (const auto tray = WindowNamed("frmSystemTray")) {
    if (chkShowInSysTray.Value() == forms::vbUnchecked) {
      tray->Unload();
    } else {
      tray->Load();
    }
  }
  Unload();
}

bool frmSettings::SettingsWritten() {
  try {
    WriteSettings();
    return true;
  } catch (const vb::Error& error) {
    vb::MsgBox("The settings could not be written." + kParagraph + "Error " +
                   std::to_string(error.Number()) + ": " + error.Description() + kParagraph +
                   "Your choices are still in this window: click OK to try again once the file "
                   "can be written, or Cancel.",
               vb::vbExclamation, "Settings Not Saved - " + shell::AppTitle());
    return false;
  }
}

void frmSettings::WriteSettings() {
  // Each pending folder is cleared right after its three values are saved, so a retry after a
  // later failure does not save it again.
  if (pendingPrivateFolder_) {
    settings::Save(settings::LastFolderStoreid, pendingPrivateFolder_->StoreID());
    settings::Save(settings::LastFolderEntryid, pendingPrivateFolder_->EntryID());
    settings::Save(settings::LastFolderName, basOutlook::GetFolderPath(pendingPrivateFolder_));
    pendingPrivateFolder_ = nullptr;
  }
  // When sharing is not editable, the stored shared folder and scopes stay as they were, and a
  // pending shared pick is dropped at unload.
  if (SharingEditable()) {
    if (pendingSharedFolder_) {
      settings::Save(settings::SharedFolderStoreid, pendingSharedFolder_->StoreID());
      settings::Save(settings::SharedFolderEntryid, pendingSharedFolder_->EntryID());
      settings::Save(settings::SharedTemplFldrPath,
                     basOutlook::GetFolderPath(pendingSharedFolder_));
      pendingSharedFolder_ = nullptr;
    }
    // Saved as decimal text, which StoredScope reads back.
    settings::Save(settings::SaveTemplateDefault, std::to_string(saveDefault_));
    settings::Save(settings::LoadTemplateDefault, std::to_string(loadDefault_));
  }
  basGlobals::SaveCheckBox(settings::ShowTips, chkShowTips);
  basGlobals::SaveCheckBox(settings::DntShowFolderButtons, chkDntShowFolderButtons);
  // Without an Exchange store the box could not be set, so it says nothing about sharing.
  if (exchangeFound_) basGlobals::SaveCheckBox(settings::SharedTemplates, chkShareTempl);
  basGlobals::SaveCheckBox(settings::ShowInSystemTray, chkShowInSysTray);
  basGlobals::SaveCheckBox(settings::ProcessAddToCategory, chkAddToCategory);
  basGlobals::SaveCheckBox(settings::ProcessExcludeWeekEnds, chkExcludeWkEnd);
  settings::Save(settings::InsertDefaultFormat, cboInsertFormatOrTextOnly.Text());
  settings::Save(settings::CopyDefaultFormat, cboCopyFormatOrTextOnly.Text());
  basGlobals::SaveCheckBox(settings::LogTemplate, chkTrackUsage);
  // The path is saved only while tracking is on, so switching tracking off keeps the old path
  // stored.
  if (chkTrackUsage.Value() == forms::vbChecked) basGlobals::SaveLogPath(txtLogFileName.Text());
  // With neither button selected the stored shift stays as it is; Form_Load always selects one of
  // them.
  if (optMonday.Value()) {
    settings::Save(settings::ProcessShiftAppointment, kMonday);
  } else if (optFriday.Value()) {
    settings::Save(settings::ProcessShiftAppointment, kFriday);
  }
}

void frmSettings::cmdCancel_Click() {
  Unload();
}

void frmSettings::cmdStartUpWiz_Click() {
  // Shown only when a window by that name exists; otherwise the button does nothing.
  if (const auto wizard = WindowNamed("frmStartUpWizard")) wizard->Show(forms::vbModal);
}

// Pending picks are dropped however the window closes, so the kept instance reopens without them.
void frmSettings::Form_Unload(int& /*cancel*/) {
  pendingPrivateFolder_ = nullptr;
  pendingSharedFolder_ = nullptr;
}

// The instance outlives Unload; Form_Load refills its stored paths, scopes and exchangeFound_ on
// each load.
std::shared_ptr<frmSettings> SettingsWindow() {
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmSettings>();
  return instance;
}

void ReleaseSettingsWindow() {
  Data().instance.reset();
}
