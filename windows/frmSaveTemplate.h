// frmSaveTemplate: the modal window that turns the item open in an item window into a template.
// The person confirms the subject, chooses the private or the shared templates folder (or a
// folder of their own through the folder panel) and types or picks the categories; OK writes
// them into the item, saves it, files it into the target folder and closes the item window.
//
// Saving the open item (the add-in shell):
//
//   const auto window = SaveTemplateWindow();
//   window->objOpenInspector = inspector;
//   window->objOpenMail = inspector->CurrentItem();
//   window->Show(forms::vbModal);  // the window closes itself
//
// Categorize mode (the template window): objOpenMail is a listed template and intMode 1; the
// window only hides itself, cmdCancel.Tag() reads "cancel" when the person cancelled, and the
// caller unloads it.
//
// The target folder: the folder picked in the folder panel (or the sub-folder chosen under it)
// when the person picked one, else the templates folder of the chosen option. The add-in-wide
// templates folder is never changed by this window.
#pragma once

#include <memory>
#include <string>

#include "platform/ado/recordset.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/styled_label.h"
#include "platform/forms/text_box.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item.h"
#include "platform/outlook/item_window.h"
#include "platform/vb/integer_types.h"

class frmSaveTemplate : public forms::Form {
 public:
  // intMode's value for categorize mode, and the value it takes when the window unloads.
  static constexpr vb::Integer kCategorizeMode = 1;
  static constexpr vb::Integer kUnloadedMode = -1;

  frmSaveTemplate();

  // Set by the caller before the window is shown; released when it unloads.
  std::shared_ptr<outlook::Item> objOpenMail;
  std::shared_ptr<outlook::Inspector> objOpenInspector;
  vb::Integer intMode = 0;

  forms::Label lblHeader{*this, "lblHeader"};
  forms::Label lblSubject{*this, "lblSubject"};
  forms::TextBox txtSubject{*this, "txtSubject"};
  forms::Label lblSaveIn{*this, "lblSaveIn"};
  forms::PictureBox Picture2{*this, "Picture2"};
  forms::OptionButton optPrivate{Picture2, "optPrivate"};
  forms::OptionButton optShared{Picture2, "optShared"};
  forms::Label lblCategories{*this, "lblCategories"};
  forms::ComboBox cmbCategories{*this, "cmbCategories"};
  forms::Label lblTypeOrSelect{*this, "lblTypeOrSelect"};
  forms::Label lblUseCommas{*this, "lblUseCommas"};
  forms::CommandButton cmdSave{*this, "cmdSave"};
  forms::CommandButton cmdCancel{*this, "cmdCancel"};
  forms::StyledLabel lblChangeFolder{*this, "lblChangeFolder"};
  forms::PictureBox pctChangeFld{*this, "pctChangeFld"};
  forms::Label lblFolderSettings{pctChangeFld, "lblFolderSettings"};
  forms::TextBox txtFolder{pctChangeFld, "txtFolder"};
  forms::CommandButton cmdPickfolder{pctChangeFld, "cmdPickfolder"};
  forms::Label lblSubFolder{pctChangeFld, "lblSubFolder"};
  forms::ComboBox cmbSubFolder{pctChangeFld, "cmbSubFolder"};
  forms::PictureBox picTips{*this, "picTips"};
  forms::Label lblQuickStart{picTips, "lblQuickStart"};
  forms::Label lblNew{picTips, "lblNew"};
  forms::Label Label3{picTips, "Label3"};
  forms::Label Label8{picTips, "Label8"};
  forms::Label lblSaveTip{picTips, "lblSaveTip"};
  forms::StyledLabel lblHideTips{picTips, "lblHideTips"};
  forms::Image Image1{picTips, "Image1"};

 private:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_MouseMove(std::int16_t button, std::int16_t shift, float x, float y) override;
  void cmdSave_Click();
  void cmdCancel_Click();
  void cmbCategories_Change();
  void optPrivate_Click();
  void optShared_Click();
  void lblChangeFolder_Click();
  void cmdPickfolder_Click();
  void cmbSubFolder_Click();

  // Runs one loading step; false when loading stops there (see the .cpp).
  template <class Step>
  bool LoadStep(Step&& step);
  // The steps of OK after the subject check; true when the window was shown again (the person
  // answered No to the duplicate question), which ended the dialog its own way.
  bool SaveTemplate();
  // The duplicate-subject rule over the target folder's items; clears gOpenedMailSubject when
  // the item has a size.
  bool IsDuplicate(const std::shared_ptr<outlook::Folder>& target, outlook::Item& item);
  // Where OK files the template; nothing when that folder cannot be found.
  std::shared_ptr<outlook::Folder> TargetFolder();
  // The folder chosen in the picker, after the person was asked again for a folder that cannot
  // be read; nothing when the picker was cancelled.
  std::shared_ptr<outlook::Folder> PickReadableFolder();
  // Reads the chosen scope's category cache into a fresh list and refills the combo.
  void ReloadCategories(bool privateScope);
  void ShowLinksNormal(bool changeFolderToo);
  bool CategorizeMode() const { return intMode == kCategorizeMode; }

  std::shared_ptr<ado::Recordset> rsCategories;
  std::string strLastCategoryText;
  // The sub-folder chosen in the folder panel (the picked folder itself for the empty entry).
  std::shared_ptr<outlook::Folder> objTargetFolder;
  // The folder picked through "&Folder...": it directs the save while it is set.
  std::shared_ptr<outlook::Folder> objPickedFolder;
  // Receive the templates folders when the lists are rebuilt at load.
  std::shared_ptr<outlook::Folder> objPrivateFolder;
  std::shared_ptr<outlook::Folder> objSharedFolder;
};

// The one shared instance (what the add-in's code calls frmSaveTemplate), made on first use and
// kept by the add-in instance.
std::shared_ptr<frmSaveTemplate> SaveTemplateWindow();
// Drops the add-in instance's reference, so that the next use makes a fresh window.
void ReleaseSaveTemplateWindow();
