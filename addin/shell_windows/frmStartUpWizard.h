// frmStartUpWizard: the seven-page modal wizard that introduces the add-in (what templates are,
// where they live, how to create and insert one, the reply and forward commands, the search
// box). Finish, offered on the last two pages, stores whether the wizard shows at start-up again
// and puts the introduction message into the Inbox once per user:
//
//   const auto wizard = StartUpWizardWindow();
//   wizard->Show(forms::vbModal);
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"

class frmStartUpWizard : public forms::Form {
 public:
  static constexpr int kPageCount = 7;
  // The buttons of cmdNav by index.
  enum NavButton : int { kHelp = 0, kCancel = 1, kBack = 2, kNext = 3, kFinish = 4 };

  frmStartUpWizard();

  // Copies the introduction message beside the add-in into the Inbox, unless a copy was made
  // before (IntroEmailCreated). Never fails: a copy that does not complete leaves nothing in
  // the Inbox and is tried again at the next Finish.
  void CopyMsgToInbox();

  int CurrentPage() const { return currentPage_; }

  // The pages, all at one place; the shown one sits at the left edge, the others far outside.
  std::array<forms::Frame, kPageCount> fraStep{{{*this, "fraStep(0)"},
                                                {*this, "fraStep(1)"},
                                                {*this, "fraStep(2)"},
                                                {*this, "fraStep(3)"},
                                                {*this, "fraStep(4)"},
                                                {*this, "fraStep(5)"},
                                                {*this, "fraStep(6)"}}};
  forms::Label lblWelcome{fraStep[0], "lblWelcome"};
  forms::Label lblFolderPath{fraStep[1], "lblFolderPath"};
  forms::CheckBox chkDoNotShowStartupWiz{fraStep[6], "chkDoNotShowStartupWiz"};
  std::array<forms::CommandButton, 5> cmdNav{{{*this, "cmdNav(0)"},
                                              {*this, "cmdNav(1)"},
                                              {*this, "cmdNav(2)"},
                                              {*this, "cmdNav(3)"},
                                              {*this, "cmdNav(4)"}}};

 private:
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;
  void cmdNav_Click(int index);

  void ShowStep(int page);
  void SetNavButtons(int page);
  void SetWizardCaption();

  // The fixed texts of the pages, one label a line.
  std::vector<std::unique_ptr<forms::Label>> pageTexts_;
  int currentPage_ = 0;
  bool finishAllowed_ = false;
};

// The one shared instance (what the add-in's code calls frmStartUpWizard), made on first use
// and kept by the add-in instance.
std::shared_ptr<frmStartUpWizard> StartUpWizardWindow();
// Drops the add-in instance's reference, so that the next use makes a fresh window.
void ReleaseStartUpWizardWindow();
