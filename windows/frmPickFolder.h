// frmPickFolder: the modal folder picker. It shows every folder of every store of the profile as
// a tree loaded one level at a time, lets the person choose a mail or post folder, and can add a
// sub-folder under the selected folder through the name prompt frmAddFolder.
//
// A caller loads it, shows it modally and reads cmdOK.Tag: the chosen folder's EntryID, or the
// empty text when the person cancelled. The window is only hidden, so a caller that rejects the
// folder may show it again with the tree as the person left it; it unloads it when done:
//
//   const auto picker = PickFolderWindow();
//   picker->Load();
//   picker->Show(forms::vbModal);
//   const std::string entryId = picker->cmdOK.Tag();
//   picker->Unload();
#pragma once

#include <memory>
#include <string>

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/image_list.h"
#include "platform/forms/tree_view.h"

class frmPickFolder : public forms::Form {
 public:
  frmPickFolder();

  // True when the selected node is a mail or post folder; otherwise tells the person why not.
  bool ValidSelection();
  // The store id of the store the picked folder lies in (with its entry id it opens the folder
  // in any store); "" when the person cancelled or the store cannot be told.
  std::string PickedStoreId() const { return pickedStoreId_; }
  // Loads the node's sub-folders in place of its placeholder (once); the root is left alone.
  void tvxOutlookFolders_Expand(const std::shared_ptr<forms::Node>& node);

  forms::ImageList imglstImages{*this, "imglstImages"};
  forms::TreeView tvxOutlookFolders{*this, "tvxOutlookFolders"};
  forms::CommandButton cmdOK{*this, "cmdOK"};
  forms::CommandButton cmdCancel{*this, "cmdCancel"};
  forms::CommandButton cmdNewFolder{*this, "cmdNewFolder"};

 private:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdNewFolder_Click();
  // The store id of the store whose node holds the selected node.
  std::string StoreIdOfSelection();

  std::string pickedStoreId_;
};

// The one shared instance (what the add-in's code calls frmPickFolder), made on first use and
// kept by the add-in instance.
std::shared_ptr<frmPickFolder> PickFolderWindow();
// Drops the add-in instance's reference, so that the next use makes a fresh window.
void ReleasePickFolderWindow();
