// frmSaveSelTemplate: the modal window that makes a new template out of the text selected in the
// open item. The person gives a subject, the private or the shared templates folder and the
// categories; OK files a new mail holding the selection (plain) there, "Blank Template" opens the
// new item empty instead. The window takes everything it needs from the active item window at
// load and closes itself:
//
//   const auto window = SaveSelTemplateWindow();
//   window->Show(forms::vbModal);
//
// Only a template that was filed adds its categories to the cache, and a new item that was saved
// but never filed (a failed move, then Cancel) is deleted when the window closes.
#pragma once

#include <memory>
#include <string>

#include "platform/ado/recordset.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item.h"
#include "platform/redemption/safe_item.h"

class frmSaveSelTemplate : public forms::Form {
 public:
  frmSaveSelTemplate();

  // Enables or disables the details (subject, folder options, categories, next step).
  void ToggleControls(bool enabled);

  forms::Label lblHeading{*this, "lblHeading"};
  forms::Label lblInstructions{*this, "lblInstructions"};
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
  forms::Label lblNextStep{*this, "lblNextStep"};
  forms::PictureBox Picture1{*this, "Picture1"};
  forms::Label lblAfterCreating{Picture1, "lblAfterCreating"};
  forms::OptionButton optSave{Picture1, "optSave"};
  forms::OptionButton optDisplay{Picture1, "optDisplay"};
  forms::CommandButton cmdOK{*this, "cmdOK"};
  forms::CommandButton cmdBlankTemplate{*this, "cmdBlankTemplate"};
  forms::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void cmdOK_Click();
  void cmdBlankTemplate_Click();
  void cmdCancel_Click();
  void cmbCategories_Change();
  void optPrivate_Click();
  void optShared_Click();

  // The steps of OK after the subject check; raises what no step handles.
  void CreateTemplate();
  // The templates folder of the chosen option, or nothing when it cannot be found. The
  // add-in-wide templates folder is left as it was.
  std::shared_ptr<outlook::Folder> TargetFolder();
  // Reads the chosen scope's category cache into a fresh list and refills the combo.
  void ReloadCategories(bool privateScope);

  std::shared_ptr<outlook::Item> objNewMail;
  std::shared_ptr<redemption::SafeItem> objNewTemplate;
  std::shared_ptr<ado::Recordset> rsCategories;
  std::string strLastCategoryText;
  std::shared_ptr<outlook::Folder> objPrivateFolder;
  std::shared_ptr<outlook::Folder> objSharedFolder;
  // The new item was saved (it then lies outside the templates folder until it is filed).
  bool newItemSaved_ = false;
  // The new item was filed into a templates folder, or handed to the person to edit.
  bool newItemKept_ = false;
};

// The one shared instance (what the add-in's code calls frmSaveSelTemplate), made on first use
// and kept by the add-in instance.
std::shared_ptr<frmSaveSelTemplate> SaveSelTemplateWindow();
// Drops the add-in instance's reference, so that the next use makes a fresh window.
void ReleaseSaveSelTemplateWindow();
