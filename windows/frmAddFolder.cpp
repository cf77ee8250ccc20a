/*
 * Lays out the new-folder name prompt and handles its answer. OK with a non-blank name, Cancel or
 * the close box each set cmdOK's tag and hide the window, without unloading it, so the modal
 * caller can still read the tag and the typed name. There is one window per add-in instance, kept
 * in the module's state: AddFolderWindow makes it on first use and ReleaseAddFolderWindow drops
 * it.
 */
#include "windows/frmAddFolder.h"

#include "platform/forms/constants.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/text.h"
#include "shell/instance_state.h"

namespace {

// The module's data, one per add-in instance.
struct State {
  std::shared_ptr<frmAddFolder> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

}  // namespace

frmAddFolder::frmAddFolder() {
  forms::Designing design(*this);
  SetCaption("Add Folder");
  Move(0, 0, 5175, 1710);
  lblFolderName.SetCaption("Folder Name:");
  lblFolderName.Move(120, 120, 3615, 255);
  txtFolderName.Move(120, 360, 3615, 315);
  lblAddedUnder.SetCaption("The new Folder will be added under the currently selected folder");
  lblAddedUnder.Move(120, 780, 3615, 435);
  cmdOK.SetCaption("OK");
  cmdOK.SetDefault(true);
  cmdOK.Move(3900, 120, 1095, 375);
  cmdCancel.SetCaption("Cancel");
  cmdCancel.SetCancel(true);
  cmdCancel.Move(3900, 600, 1095, 375);

  cmdOK.OnClick = [this] { cmdOK_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
}

// The close box answers No, as Cancel does; the picker unloads the prompt itself.
void frmAddFolder::Form_QueryUnload(int& cancel, int unloadMode) {
  // Only the close box is intercepted; an unload started by code goes through unchanged.
  if (unloadMode != forms::vbFormControlMenu) return;
  // Cancelling the unload keeps the window and its text alive until the picker reads cmdOK's tag
  // and unloads it itself.
  cancel = 1;
  cmdCancel_Click();
}

void frmAddFolder::cmdOK_Click() {
  // A name of only blanks counts as empty. The window stays open and the tag keeps whatever value
  // it had.
  if (vb::Trim(txtFolderName.Text()).empty()) {
    vb::MsgBox("Please enter a filename!", vb::vbExclamation, "Filename?");
    return;
  }
  // Hiding the window ends its modal display and returns control to the picker.
  cmdOK.SetTag(kAnswerYes);
  Hide();
}

void frmAddFolder::cmdCancel_Click() {
  cmdOK.SetTag(kAnswerNo);
  Hide();
}

std::shared_ptr<frmAddFolder> AddFolderWindow() {
  auto& instance = Data().instance;
  // Lazily made, so the same window is returned until ReleaseAddFolderWindow drops it.
  if (!instance) instance = std::make_shared<frmAddFolder>();
  return instance;
}

void ReleaseAddFolderWindow() {
  Data().instance.reset();
}
