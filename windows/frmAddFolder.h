// frmAddFolder: the small modal prompt in which the folder picker asks for a new folder's name.
// The picker shows it, reads cmdOK.Tag ("Yes" when a name was given, "No" when cancelled) and
// txtFolderName, then unloads it, so that every use starts with an empty name.
#pragma once

#include <memory>

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

class frmAddFolder : public forms::Form {
 public:
  frmAddFolder();

  static constexpr char kAnswerYes[] = "Yes";
  static constexpr char kAnswerNo[] = "No";

  forms::Label lblFolderName{*this, "lblFolderName"};
  forms::TextBox txtFolderName{*this, "txtFolderName"};
  forms::Label lblAddedUnder{*this, "lblAddedUnder"};
  forms::CommandButton cmdOK{*this, "cmdOK"};
  forms::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void cmdOK_Click();
  void cmdCancel_Click();
};

// The one shared instance (what the add-in's code calls frmAddFolder), made on first use and
// kept by the add-in instance.
std::shared_ptr<frmAddFolder> AddFolderWindow();
// Drops the add-in instance's reference, so that the next use makes a fresh window.
void ReleaseAddFolderWindow();
