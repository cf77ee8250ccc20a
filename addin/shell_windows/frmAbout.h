// frmAbout: the add-in's About window, with the application title, the deliverable's version,
// a legal warning and the maker's notice; OK (also Enter and Escape) closes it.
//
//   AboutWindow()->Show(forms::vbModal);
#pragma once

#include <memory>
#include <string>

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

// "Version " and the three numbers in plain decimal joined by ".": 3, 0, 23 give
// "Version 3.0.23".
std::string AboutVersionText(int major, int minor, int revision);

class frmAbout : public forms::Form {
 public:
  frmAbout();

  forms::Image Image1{*this, "Image1"};
  forms::Image Image2{*this, "Image2"};
  forms::Label lblTitle{*this, "lblTitle"};
  forms::Label lblVersion{*this, "lblVersion"};
  forms::Label lblDisclaimer{*this, "lblDisclaimer"};
  forms::Label lblNotice{*this, "lblNotice"};
  forms::CommandButton cmdOK{*this, "cmdOK"};
  // Part of the design but never shown.
  forms::Label lblLink{*this, "lblLink"};
  forms::CheckBox chkHidden{*this, "chkHidden"};
  forms::CommandButton cmdSysInfo{*this, "cmdSysInfo"};

 private:
  void Form_Load() override;
  void cmdOK_Click();
};

// The one shared instance (what the add-in's code calls frmAbout), made on first use and kept
// by the add-in instance.
std::shared_ptr<frmAbout> AboutWindow();
// Drops the add-in instance's reference, so that the next use makes a fresh window.
void ReleaseAboutWindow();
