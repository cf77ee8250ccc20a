// frmSettings: the modal "Settings" window. The person chooses the private and the shared
// templates folder, the scope templates are saved to and loaded from when they are shared,
// tips, the notification-area icon, what a double click on the template list does, and whether
// template use is logged and to which CSV file. Every value comes from the settings store when
// the window loads and goes back there on OK; Cancel, or closing the window any other way,
// writes nothing:
//
//   const auto window = SettingsWindow();
//   window->Show(forms::vbModal);
//
// OK checks the log file name before it writes anything, so a refused name leaves the stored
// settings untouched; settings that cannot be written (a read-only or damaged settings file)
// are reported with the file and the reason, and the window stays open with the person's
// choices. Without an Exchange store (offline, or none in the profile) the sharing box shows
// the stored switch but is disabled with the controls it governs, and OK leaves the sharing
// settings alone.
#pragma once

#include <memory>
#include <string>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/tab_strip.h"
#include "platform/forms/text_box.h"
#include "platform/outlook/folder.h"

class frmSettings : public forms::Form {
 public:
  frmSettings();

  // Enables or disables the controls of the shared folder and the load and save scopes (not
  // the sharing box itself).
  void ToggleEnable(bool enabled);
  // Whether any available store of the profile is an Exchange store (mailbox, delegate
  // mailbox or public folders).
  bool DetectExchange();

  forms::Label lblTitle{*this, "lblTitle"};
  forms::TabStrip tbsSettings{*this, "tbsSettings"};

  forms::Frame fraGeneral{*this, "fraGeneral"};
  forms::Label lblGeneralHeading{fraGeneral, "lblGeneralHeading"};
  forms::CheckBox chkShowTips{fraGeneral, "chkShowTips"};
  forms::CheckBox chkShowInSysTray{fraGeneral, "chkShowInSysTray"};
  forms::Label lblInsertFormat{fraGeneral, "lblInsertFormat"};
  forms::ComboBox cboInsertFormatOrTextOnly{fraGeneral, "cboInsertFormatOrTextOnly"};
  forms::Label lblCopyFormat{fraGeneral, "lblCopyFormat"};
  forms::ComboBox cboCopyFormatOrTextOnly{fraGeneral, "cboCopyFormatOrTextOnly"};
  forms::Label lblUsageHeading{fraGeneral, "lblUsageHeading"};
  forms::CheckBox chkTrackUsage{fraGeneral, "chkTrackUsage"};
  forms::Label lblLogFileName{fraGeneral, "lblLogFileName"};
  forms::TextBox txtLogFileName{fraGeneral, "txtLogFileName"};
  forms::CommandButton cmdBrowseLogFile{fraGeneral, "cmdBrowseLogFile"};

  forms::Frame fraFolders{*this, "fraFolders"};
  forms::Label lblPrivateHeading{fraFolders, "lblPrivateHeading"};
  forms::Label lblPrivateFolder{fraFolders, "lblPrivateFolder"};
  forms::TextBox txtFolderName{fraFolders, "txtFolderName"};
  forms::CommandButton cmdChangeFolder{fraFolders, "cmdChangeFolder"};
  forms::Label lblSharedHeading{fraFolders, "lblSharedHeading"};
  forms::CheckBox chkShareTempl{fraFolders, "chkShareTempl"};
  forms::Label lblfldr{fraFolders, "lblfldr"};
  forms::TextBox txtSharedFldrName{fraFolders, "txtSharedFldrName"};
  forms::CommandButton cmdChngeFldr{fraFolders, "cmdChngeFldr"};
  forms::Label lblSave{fraFolders, "lblSave"};
  // The save and the load options are two groups, so each has its own holder.
  forms::PictureBox picSaveScope{fraFolders, "picSaveScope"};
  forms::OptionButton optSaveTemplPrivate{picSaveScope, "optSaveTemplPrivate"};
  forms::OptionButton optSaveTemplShared{picSaveScope, "optSaveTemplShared"};
  forms::Label lblLoad{fraFolders, "lblLoad"};
  forms::PictureBox picLoadScope{fraFolders, "picLoadScope"};
  forms::OptionButton optLoadTemplAll{picLoadScope, "optLoadTemplAll"};
  forms::OptionButton optLoadTemplPrivate{picLoadScope, "optLoadTemplPrivate"};
  forms::OptionButton optLoadTemplShared{picLoadScope, "optLoadTemplShared"};

  // The process page: its tab is removed when the window loads, yet its settings are loaded
  // and written back by every OK.
  forms::Frame fraProcessTemplates{*this, "fraProcessTemplates"};
  forms::CheckBox chkAddToCategory{fraProcessTemplates, "chkAddToCategory"};
  forms::CheckBox chkExcludeWkEnd{fraProcessTemplates, "chkExcludeWkEnd"};
  forms::OptionButton optFriday{fraProcessTemplates, "optFriday"};
  forms::OptionButton optMonday{fraProcessTemplates, "optMonday"};

  // Never shown; it carries DntShowFolderButtons.
  forms::CheckBox chkDntShowFolderButtons{*this, "chkDntShowFolderButtons"};

  forms::CommandButton cmdStartUpWiz{*this, "cmdStartUpWiz"};
  forms::CommandButton cmdOK{*this, "cmdOK"};
  forms::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void tbsSettings_Click();
  void chkShareTempl_Click();
  void chkTrackUsage_Click();
  void cmdBrowseLogFile_Click();
  void cmdChangeFolder_Click();
  void cmdChngeFldr_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdStartUpWiz_Click();

  void SetLoadDefaultOption(int loadDefault);
  void SetSaveDefaultOption(int saveDefault);
  // Shows the folder picker until the person picks a folder that can be read or cancels; shows
  // the pick's path in `shownPath`. A cancelled pick drops the pending folder and shows again
  // the path OK would keep.
  void PickFolder(std::shared_ptr<outlook::Folder>& pending, forms::TextBox& shownPath,
                  const std::string& keptPath);
  // The log-file checks of OK; false, after telling the person, when the name is refused.
  bool LogFileNameAccepted();
  // Sharing is on and, with an Exchange store, may be set here: its folder and scopes with it.
  bool SharingEditable() const;
  // Writes the settings; false, after telling the person what failed and why, when a step of it
  // raises an error (the settings store itself takes every value, as the per-user store does).
  // The window's choices stay for another OK.
  bool SettingsWritten();
  void WriteSettings();

  std::shared_ptr<outlook::Folder> pendingPrivateFolder_;
  std::shared_ptr<outlook::Folder> pendingSharedFolder_;
  // What the two folder boxes showed when the window loaded: the folders OK keeps when no
  // pick is pending.
  std::string storedPrivatePath_;
  std::string storedSharedPath_;
  int loadDefault_ = 1;
  int saveDefault_ = 1;
  // An Exchange store was found, so the sharing box may be loaded and saved.
  bool exchangeFound_ = false;
};

// The one shared instance (what the add-in's code calls frmSettings), made on first use and
// kept by the add-in instance.
std::shared_ptr<frmSettings> SettingsWindow();
// Drops the add-in instance's reference, so that the next use makes a fresh window.
void ReleaseSettingsWindow();
