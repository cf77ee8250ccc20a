// frmMsgTmplsSave: the modal hint shown after the add-in has opened a new e-mail for the person
// to write a template in. It says to save the template with the add-in's toolbar and offers to
// stop showing itself; OK stores that choice under DoNotShowTmplSaveMsg and closes the hint.
//
//   if (TemplateSaveHintWanted()) TemplateSaveHintWindow()->Show(forms::vbModal);
#pragma once

#include <memory>

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

class frmMsgTmplsSave : public forms::Form {
 public:
  frmMsgTmplsSave();

  forms::Image Image1{*this, "Image1"};
  forms::Label lblCaption{*this, "lblCaption"};
  forms::CheckBox chkDoNotShow{*this, "chkDoNotShow"};
  forms::CommandButton cmdOK{*this, "cmdOK"};

 private:
  void Form_Load() override;
  void cmdOK_Click();
};

// The picture of the hint, by its resource name.
inline constexpr char kTemplateSaveHintPicture[] = "template_save_hint";

// True when DoNotShowTmplSaveMsg reads exactly "False" (letter case counts), which a missing
// value also reads as; any other text keeps the hint away.
bool TemplateSaveHintWanted();

// The one shared instance (what the add-in's code calls frmMsgTmplsSave), made on first use and
// kept by the add-in instance.
std::shared_ptr<frmMsgTmplsSave> TemplateSaveHintWindow();
// Drops the add-in instance's reference, so that the next use makes a fresh window.
void ReleaseTemplateSaveHintWindow();
