// frmProgress: the small modal window without buttons behind which the template lists are
// rebuilt. The caller sets the folders, holds the shared instance and shows it modally; on
// activation the window runs the scan, which draws on its controls and closes and releases it,
// so that the modal show returns:
//
//   const auto progress = ProgressWindow();
//   progress->objFolder = privateFolder;
//   progress->objSharedFldr = sharedFolder;
//   progress->Show(forms::vbModal);
#pragma once

#include <memory>

#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/outlook/folder.h"

class frmProgress : public forms::Form {
 public:
  frmProgress();

  // The private templates folder to scan; nothing leaves the private list alone.
  std::shared_ptr<outlook::Folder> objFolder;
  // The shared templates folder to scan; nothing leaves the shared list alone.
  std::shared_ptr<outlook::Folder> objSharedFldr;

  forms::Frame fra1progress{*this, "fra1progress"};
  forms::Label lblStatus{fra1progress, "lblStatus"};
  forms::Label lbl1progressbar{fra1progress, "lbl1progressbar"};
  // Gives the full width of the bar; lies outside the visible area.
  forms::Label lbl1bar{*this, "lbl1bar"};
  forms::Image Image6{*this, "Image6"};

 private:
  void Form_Activate() override;
};

// The one shared instance (what the add-in's code calls frmProgress), made on first use and kept
// by the add-in instance until released; hold the pointer while showing it, since the scan
// releases the instance before the show returns.
std::shared_ptr<frmProgress> ProgressWindow();
// Drops the add-in instance's reference, so that the next use makes a fresh window.
void ReleaseProgressWindow();
