// frmEmail: the template window, through which every use of a template passes. It lists the
// templates of the private folder, the shared folder or both (the scope), narrowed by a typed
// search text and a chosen category, and previews the selected one as plain text.
//
// A caller takes the one shared instance, sets the members of the mode it wants (none: insert
// into the item of the active item window) and shows it modally; the window resets the members
// when it unloads, so that its next use starts from the defaults:
//
//   const auto window = EmailWindow();
//   window->Load();
//   window->blnNewMailUsingTempl = true;
//   window->Show(forms::vbModal);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ado/recordset.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/styled_label.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/integer_types.h"
#include "windows/clsToolTip.h"
#include "windows/picked_template_receiver.h"

class frmEmail : public forms::Form {
 public:
  frmEmail();
  ~frmEmail() override;

  // --- Modes, set by callers after loading and before showing; reset on unload.
  // Browse: nothing open to insert into; find, copy and edit templates.
  bool blnDisableInsert = false;
  // The chosen template becomes a new mail.
  bool blnNewMailUsingTempl = false;
  // Reply, reply to all or forward using the chosen template (intAction says which).
  bool blnReplyUsingTempl = false;
  // 1 reply, 2 reply to all, 3 forward.
  vb::Integer intAction = 0;
  // The mail to answer or forward; nothing for a forward of several selected items.
  std::shared_ptr<outlook::Item> oMail;
  // The request came from an open item window.
  bool blnInsp = false;
  // Picking a template for a process event: the insert button reads "&Ok", and Insert hands
  // the chosen template to pickedTemplateReceiver, which the picking caller sets to itself.
  bool blnProcTemplate = false;
  PickedTemplateReceiver* pickedTemplateReceiver = nullptr;

  // --- The window's own state; only its code writes it.
  // The rows behind the visible list, rebuilt by every refresh; entries carry their row's
  // position in it. Nothing until the first refresh.
  std::shared_ptr<ado::Recordset> rsTemplateList;
  // 0 all templates, 1 private only, 2 shared only.
  vb::Long lngScope = 0;
  // From the start of loading to the end of the first activation, and again after unloading.
  bool blnFormLoading = false;
  // A key typed in the search box: the running refresh stops before its next row.
  bool blnStopRefresh = false;
  std::shared_ptr<outlook::Folder> objPrivateFolder;
  // The private folder at load, the picked folder after a pick.
  std::shared_ptr<outlook::Folder> objCurrentFolder;
  // Nothing when sharing is off, an id is missing or the folder cannot be opened.
  std::shared_ptr<outlook::Folder> objSharedFolder;
  // Set by "Insert (with format)".
  bool blnWithFormat = false;
  // The quick-start tip; made at the end of loading, released on unload.
  std::unique_ptr<clsToolTip> CTTip;

  // --- Procedures other code calls.
  // 0 for an empty text; else the index (from 1) of the first category entry equal to it,
  // letter case counting; 0 when none is.
  vb::Long InList(std::string_view strCategory) const;
  // The mode set-ups that activation runs.
  void NewMailUsingTempl();
  void ReplyUsingTempl();
  void DisableInsert();
  // The maintenance buttons: shown or hidden as the setting says, and the toggle.
  void DispFldrMaintBtns();
  void FldrMaintBtnsClick();
  // The list refresh: True when every row of the filtered list was processed and there was at
  // least one; False when stopped by a key, nothing matched, there is no private list in
  // private scope, or it failed (reported). Of a list longer than kMostListedRows the first
  // rows are processed, and lblListLimit says so. Only one refresh runs at a time: asked for
  // while one runs, it stops the running one, which then runs once more from the start.
  bool UpdateEmailList();
  // The status pane in place of the list: searching, loading, or (both False) no match.
  void ShowListStatus(bool searching, bool loading);
  void ShowTemplateList();
  void ToggleControls(bool blnEnabled);
  void DisableButtons();
  void EnableButtons();
  // Stores objCurrentFolder as the last used templates folder and makes objPrivateFolder the
  // add-in's templates folder. Failures go to the caller.
  void SaveLastUsedFolder();

  // --- Controls. Everything lies on the background picScribbet.
  forms::PictureBox picScribbet{*this, "picScribbet"};
  forms::Label lblSearchFor{picScribbet, "lblSearchFor"};
  forms::TextBox txtSearch{picScribbet, "txtSearch"};
  forms::CommandButton cmdClear{picScribbet, "cmdClear"};
  forms::Label lblCategory{picScribbet, "lblCategory"};
  forms::ComboBox cmbCategories{picScribbet, "cmbCategories"};
  forms::Label lblShow{picScribbet, "lblShow"};
  forms::OptionButton optAll{picScribbet, "optAll"};
  forms::OptionButton optPrivate{picScribbet, "optPrivate"};
  forms::OptionButton optShared{picScribbet, "optShared"};
  forms::Label lblTemplateList{picScribbet, "lblTemplateList"};
  // Beside the list's label while the list holds only the first rows of a longer one.
  forms::Label lblListLimit{picScribbet, "lblListLimit"};
  forms::ListBox lstEmails{picScribbet, "lstEmails"};
  forms::PictureBox picBlankBkGrnd{picScribbet, "picBlankBkGrnd"};
  forms::Label lblNoEmails{picBlankBkGrnd, "lblNoEmails"};
  forms::Label lblSearching{picBlankBkGrnd, "lblSearching"};
  forms::Label lblLoadingEmails{picBlankBkGrnd, "lblLoadingEmails"};
  forms::TextBox txtSubject{picScribbet, "txtSubject"};
  forms::TextBox txtPreview{picScribbet, "txtPreview"};
  forms::Label lblFormatRemoved{picScribbet, "lblFormatRemoved"};
  // The copy buttons lie behind the insert buttons, in the same places.
  forms::CommandButton cmdCopyToClipBoard{picScribbet, "cmdCopyToClipBoard"};
  forms::CommandButton cmdCopyHTMLToClipB{picScribbet, "cmdCopyHTMLToClipB"};
  forms::CommandButton cmdInsert{picScribbet, "cmdInsert"};
  forms::CommandButton cmdInsertWithFormat{picScribbet, "cmdInsertWithFormat"};
  forms::CommandButton cmdNew{picScribbet, "cmdNew"};
  forms::CommandButton cmdEdit{picScribbet, "cmdEdit"};
  forms::CommandButton cmdDelete{picScribbet, "cmdDelete"};
  forms::StyledLabel lblHide{picScribbet, "lblHide"};
  forms::StyledLabel lblFldrMainBtns{picScribbet, "lblFldrMainBtns"};
  forms::Label lblRightClick{picScribbet, "lblRightClick"};
  forms::StyledLabel lblChangeFolder{picScribbet, "lblChangeFolder"};
  forms::StyledLabel lblShowTips{picScribbet, "lblShowTips"};
  forms::CommandButton cmdHelp{picScribbet, "cmdHelp"};
  forms::CommandButton cmdClose{picScribbet, "cmdClose"};
  // The folder panel, below the normally visible part of the window.
  forms::PictureBox picTemplatesFldr{picScribbet, "picTemplatesFldr"};
  forms::Label Label2{picTemplatesFldr, "Label2"};
  forms::TextBox txtFolder{picTemplatesFldr, "txtFolder"};
  forms::CommandButton cmdPickfolder{picTemplatesFldr, "cmdPickfolder"};
  forms::Label lblSubFolder{picTemplatesFldr, "lblSubFolder"};
  forms::ComboBox cmbSubFolder{picTemplatesFldr, "cmbSubFolder"};
  forms::Timer tmrCompleteType{*this, "tmrCompleteType"};
  // The right-click menu, shown as a popup.
  forms::Menu mnuTemplateMaint{*this, "mnuTemplateMaint"};
  forms::Menu mcmdInsert{mnuTemplateMaint, "mcmdInsert"};
  forms::Menu mcmdInsertWithFormat{mnuTemplateMaint, "mcmdInsertWithFormat"};
  forms::Menu mnuSeparator1{mnuTemplateMaint, "mnuSeparator1"};
  forms::Menu mcmdEdit{mnuTemplateMaint, "mcmdEdit"};
  forms::Menu cmdCategorize{mnuTemplateMaint, "cmdCategorize"};
  forms::Menu mcmdDelete{mnuTemplateMaint, "mcmdDelete"};
  forms::Menu mnuSeparator{mnuTemplateMaint, "mnuSeparator"};
  forms::Menu cmdCopyCBWithFormatting{mnuTemplateMaint, "cmdCopyCBWithFormatting"};
  forms::Menu cmdCopyToCB{mnuTemplateMaint, "cmdCopyToCB"};

 private:
  static constexpr vb::Long kAllTemplates = 0;
  static constexpr vb::Long kPrivateOnly = 1;
  static constexpr vb::Long kSharedOnly = 2;
  static constexpr char kNoTemplatesText[] = "No templates were found in the selected folder.";
  static constexpr char kNoMatchText[] = "No matching templates were found in the selected folder.";
  // Entries carry their row's position as a 16-bit number: a longer list shows this many rows.
  static constexpr vb::Long kMostListedRows = 32767;
  static constexpr char kListLimitText[] =
      "Only the first 32,767 templates are listed.\r\n"
      "A search text or a category narrows the list.";
  static constexpr char kShowFolderPanel[] = "Select Templates Folder";
  static constexpr char kHideFolderPanel[] = "Hide Select Template Folder Buttons";
  // The quick-start tip: its text's id in the string table, and the balloon style.
  static constexpr std::int16_t kQuickStartTipText = 101;
  static constexpr std::int16_t kBalloonStyle = 2;

  void ConnectHandlers();
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;
  void Form_MouseMove(std::int16_t button, std::int16_t shift, float x, float y) override;

  // Frame, modes and scope (frmEmail.cpp).
  void SaveCategoryCaches(bool sharing);
  void SelectStartingScope(bool sharing, vb::Long startingScope);
  bool InitQuickStartTip();
  void lblShowTips_Click();
  // What the new-mail and reply modes both hide and disable.
  void HideMaintenanceForSending();
  // The click of optAll, optPrivate or optShared.
  void ChooseScope(vb::Long scope);
  void RebuildReleasedLists(vb::Long scope);
  void cmbCategories_Click();
  // The options other than the scope's, or all three, enabled or not.
  void EnableOtherScopes(vb::Long scope, bool enabled);
  void EnableScopeOptions(bool enabled);
  // After a failed scope or category choice: reports it and leaves the window usable.
  void RecoverFromFailure(std::string_view procedure);
  static std::string SharedFolderMissingText();
  void ApplyMaintenanceLayout(bool shown);
  void lblChangeFolder_Click();
  void cmdClose_Click();

  // List refresh, search and preview (frmEmail_list.cpp).
  bool RefreshOnce();
  // True when a refresh runs: the request is left to it (it stops and runs once more).
  bool DeferToRunningRefresh();
  void ShowNoMatch(const std::string& text);
  void SelectFirstEntry();
  void txtSearch_Change();
  void txtSearch_KeyPress(int& keyAscii);
  void tmrCompleteType_Timer();
  void RestartSearchTimer();
  void cmdClear_Click();
  void lstEmails_Click();

  // Commands (frmEmail_commands.cpp).
  void cmdInsert_Click();
  void cmdInsertWithFormat_Click();
  // Insert and Insert with format: the template into a new mail, a reply or forward, or the
  // item of the active item window, as the window's mode says.
  void InsertSelectedTemplate();
  void cmdCopyToClipBoard_Click();
  void cmdCopyHTMLToClipB_Click();
  void cmdNew_Click();
  void cmdEdit_Click();
  void cmdDelete_Click();
  void cmdCategorize_Click();
  void cmdPickfolder_Click();
  void cmdHelp_Click();
  void lstEmails_DblClick();
  void lstEmails_MouseDown(std::int16_t button, std::int16_t shift, float x, float y);
  // The list's selection count is 0 and its index -1.
  bool NoRowSelected() const;
  // Moves rsTemplateList to the selected row and opens its template through the namespace.
  std::shared_ptr<outlook::Item> SelectedTemplate(
      const std::shared_ptr<outlook::Namespace>& mapi);
  // The entry id and trimmed store id of the row rsTemplateList stands at.
  std::string RowEntryId() const;
  std::string RowStoreId() const;

  // The namespace "MAPI" of Outlook; error 91 without Outlook.
  static std::shared_ptr<outlook::Namespace> MapiNamespace();

  bool refreshing_ = false;
  bool refreshAgain_ = false;
  // The template the preview shows, by its ids; empty while it shows none. Copy (text only)
  // copies the preview, so this is the template it logs, wherever the working list stands.
  std::string previewEntryId_;
  std::string previewStoreId_;
  // Counts the unloads: a refresh that finds it changed after yielding belongs to a window
  // that was closed meanwhile.
  int loads_ = 0;
};

// The one shared instance (what the add-in's code calls frmEmail), made on first use and kept
// by the add-in instance until released.
std::shared_ptr<frmEmail> EmailWindow();
// Drops the add-in instance's reference (at disconnection), so that the next use makes a fresh
// window.
void ReleaseEmailWindow();
