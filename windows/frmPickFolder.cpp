/*
 * The modal folder picker: loading fills the tree with a root and the profile's stores, and each
 * expansion asks the store for that node's sub-folders, so the tree grows one level at a time. OK
 * checks the selection, puts the folder's entry id in cmdOK's tag, finds the store id by climbing
 * to the store node, and only hides the window, while Cancel and the close box clear both values.
 * New Folder checks that the parent holds mail or posts, loads its real children, asks for a name
 * through frmAddFolder and adds both the folder and its node. One window per add-in instance is
 * made on first use and dropped on release.
 */
#include "windows/frmPickFolder.h"

#include <string>

#include "engine/store_tree.h"
#include "engine/support_email.h"
#include "platform/forms/constants.h"
#include "platform/outlook/application.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/error.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/text.h"
#include "shell/basWordMail.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"
#include "windows/frmAddFolder.h"
#include "windows/pass_over.h"

namespace {

// The module's data, one per add-in instance.
struct State {
  std::shared_ptr<frmPickFolder> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

// Looked up again on each call; expanding, the store lookup and New Folder all go through it.
std::shared_ptr<outlook::Namespace> MapiNamespace() {
  return shell::OutlookAppOrCreate()->GetNamespace("MAPI");
}

// The warning for a folder that holds neither mail nor posts: it names the folder's kind, so
// that a person who thinks the folder is wrongly refused can send it to support.
std::string NotAMailFolderText(const outlook::Folder& folder) {
  const std::string crlf = vb::vbCrLf;
  std::string text = "The selected folder is not a MAIL folder." + crlf;
  text += "Please choose another folder!" + crlf + crlf;
  text += "Folder :" + folder.Name() + crlf;
  text += "DefaultMessageClass :" + folder.DefaultMessageClass() + crlf;
  // The item type is shown as its number, since only that reaches support.
  text += "DefaultItemType :" + std::to_string(static_cast<int>(folder.DefaultItemType())) + crlf;
  text += crlf;
  text += "If you think this is not correct then please e-mail the above information to " + crlf;
  text += std::string(basGlobals::kSupportAddress);
  return text;
}

}  // namespace

frmPickFolder::frmPickFolder() {
  forms::Designing design(*this);
  SetCaption("Select Folder");
  Move(0, 0, 6360, 4890);
  basPickFolder::LoadFolderPictures(imglstImages);
  tvxOutlookFolders.SetImageList(&imglstImages);
  tvxOutlookFolders.Move(120, 120, 4455, 4215);
  cmdOK.SetCaption("OK");
  cmdOK.SetDefault(true);
  cmdOK.Move(4740, 120, 1455, 375);
  cmdCancel.SetCaption("Cancel");
  cmdCancel.SetCancel(true);
  cmdCancel.Move(4740, 600, 1455, 375);
  cmdNewFolder.SetCaption("&New Folder...");
  cmdNewFolder.Move(4740, 1080, 1455, 375);

  tvxOutlookFolders.OnExpand = [this](std::shared_ptr<forms::Node> node) {
    tvxOutlookFolders_Expand(node);
  };
  // A double-click on a node goes through the same checks as the OK button.
  tvxOutlookFolders.OnDblClick = [this] { cmdOK_Click(); };
  cmdOK.OnClick = [this] { cmdOK_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
  cmdNewFolder.OnClick = [this] { cmdNewFolder_Click(); };
}

// Every step that fails is skipped: a store that cannot be read is simply missing.
void frmPickFolder::Form_Load() {
  std::shared_ptr<outlook::Namespace> mapi;
  // Without an application object the raise is swallowed, mapi stays null, and the stores are
  // loaded from a null namespace.
  windows::PassOver([&] {
    const auto& application = shell::Data().gOutlookApp;
    if (!application) vb::Raise(vb::kObjectNotSet);
    mapi = application->GetNamespace("MAPI");
  });
  SetMousePointer(forms::vbHourglass);
  basPickFolder::LoadRootAndStores(tvxOutlookFolders, mapi);
  windows::PassOver(
      [&] { tvxOutlookFolders.Nodes().Item(basPickFolder::kRootKey)->SetExpanded(true); });
  windows::PassOver([&] { tvxOutlookFolders.SetFocus(); });
  SetMousePointer(forms::vbDefault);
}

// The close box ends the dialog as Cancel does; the caller unloads the window.
void frmPickFolder::Form_QueryUnload(int& cancel, int unloadMode) {
  // Only a close from the control menu becomes Cancel; every other unload mode passes through
  // unchanged.
  if (unloadMode != forms::vbFormControlMenu) return;
  // Keeping the window loaded lets the caller still read the cleared tag before it unloads the
  // window itself.
  cancel = 1;
  cmdCancel_Click();
}

void frmPickFolder::tvxOutlookFolders_Expand(const std::shared_ptr<forms::Node>& node) {
  if (!node || node->Key() == basPickFolder::kRootKey) return;
  // The key's prefix is the folder's entry id, the value GetFolderFromID takes.
  const std::string id = basPickFolder::GetKeyPrefix(node->Key());
  if (id == basPickFolder::kRootKey) return;
  // A folder that cannot be opened simply shows no sub-folders.
  std::shared_ptr<outlook::Folder> folder;
  // If the folder cannot be fetched it stays null, and AddRootChildren is still called with it.
  windows::PassOver([&] { folder = MapiNamespace()->GetFolderFromID(id); });
  SetMousePointer(forms::vbHourglass);
  basPickFolder::AddRootChildren(node, folder, tvxOutlookFolders);
  SetMousePointer(forms::vbDefault);
}

bool frmPickFolder::ValidSelection() {
  const std::string selectTitle = "Select a Folder - " + shell::AppTitle();
  const std::shared_ptr<forms::Node> selected = tvxOutlookFolders.SelectedItem();
  if (!selected) {
    basWordMail::MessageBox4Word("You have not picked any folder. Please pick a folder.",
                                 vb::vbExclamation, selectTitle);
    return false;
  }
  if (selected->Key() == basPickFolder::kRootKey) {
    vb::MsgBox("You cannot select this Root Folder. Please select another folder.",
               vb::vbInformation, selectTitle);
    return false;
  }
  // This tag marks folders that were found not to hold mail when they were added to the tree.
  if (selected->Tag() == basPickFolder::kNonMailTag) {
    basWordMail::MessageBox4Word(std::string("You have chosen an invalid  folder.") + vb::vbCrLf +
                                     "Please choose another folder.",
                                 vb::vbExclamation,
                                 "Invalid Folder selected - " + shell::AppTitle());
    return false;
  }
  return true;
}

void frmPickFolder::cmdOK_Click() {
  if (!ValidSelection()) return;
  // The caller reads this after Show returns; the check above ensures that a node is selected.
  cmdOK.SetTag(basPickFolder::GetKeyPrefix(tvxOutlookFolders.SelectedItem()->Key()));
  pickedStoreId_ = StoreIdOfSelection();
  // Hiding rather than unloading keeps the tree, for a caller that shows the window again.
  Hide();
}

void frmPickFolder::cmdCancel_Click() {
  // Both are cleared so that an earlier pick does not survive a later Cancel.
  cmdOK.SetTag("");
  pickedStoreId_.clear();
  Hide();
}

// The store nodes lie directly under the root, keyed by their top folder's entry id; that top
// folder, found among the profile's top folders, tells the store id.
std::string frmPickFolder::StoreIdOfSelection() {
  std::string storeId;
  windows::PassOver([&] {
    std::shared_ptr<forms::Node> node = tvxOutlookFolders.SelectedItem();
    // Climbs until the parent is the root, so the loop stops on the store node. For a folder three
    // levels down it climbs twice.
    while (node && node->Parent() && node->Parent()->Key() != basPickFolder::kRootKey) {
      node = node->Parent();
    }
    if (!node) return;
    const std::string topId = basPickFolder::GetKeyPrefix(node->Key());
    const auto tops = MapiNamespace()->Folders();
    // The profile's top folders are counted from 1. The first one whose entry id matches gives the
    // store id, and no match leaves "".
    for (vb::Long index = 1; index <= tops->Count(); ++index) {
      const auto top = tops->Item(index);
      if (top && top->EntryID() == topId) {
        storeId = top->StoreID();
        return;
      }
    }
  });
  return storeId;
}

void frmPickFolder::cmdNewFolder_Click() {
  const std::shared_ptr<forms::Node> parentNode = tvxOutlookFolders.SelectedItem();
  std::shared_ptr<outlook::Folder> parent;
  windows::PassOver([&] {
    // With no selection the raise leaves parent null, which leads to the message below.
    if (!parentNode) vb::Raise(vb::kObjectNotSet);
    parent = MapiNamespace()->GetFolderFromID(basPickFolder::GetKeyPrefix(parentNode->Key()));
  });
  if (!parent) {
    vb::MsgBox("Please select a valid folder under which the new folder will be added!",
               vb::vbExclamation, "Invalid Folder");
    return;
  }
  const std::string messageClass = parent->DefaultMessageClass();
  // Only mail and post parents are accepted; any other default class, such as a calendar's, gets
  // the warning with the folder's details.
  if (messageClass != "IPM.Note" && messageClass != "IPM.Post") {
    basWordMail::MessageBox4Word(NotAMailFolderText(*parent), vb::vbExclamation, shell::AppTitle());
    return;
  }

  // The parent's real sub-folders come into the tree first, so that the new one joins them
  // rather than standing alone under a placeholder.
  tvxOutlookFolders_Expand(parentNode);

  const auto prompt = AddFolderWindow();
  prompt->Show(forms::vbModal);
  bool created = true;
  // Any answer but yes leaves created true, so focus still returns to the tree.
  if (prompt->cmdOK.Tag() == frmAddFolder::kAnswerYes) {
    const std::string name = vb::Trim(prompt->txtFolderName.Text());
    // False when either the folder's creation or the node's insertion failed.
    created = windows::PassOver([&] {
      const std::shared_ptr<outlook::Folder> folder = parent->Folders()->Add(name);
      // The new node is keyed by the new folder's entry id, so it can be picked and expanded like
      // the loaded ones.
      const std::shared_ptr<forms::Node> node = tvxOutlookFolders.Nodes().Add(
          parentNode, forms::tvwChild, folder->EntryID(), name, basPickFolder::kPlainFolder);
      tvxOutlookFolders.SetSelectedItem(node);
    });
    if (!created) {
      vb::MsgBox(std::string("An error was encountered while creating the folder.") + vb::vbCrLf +
                     "This may be because the folder may already exist or you may not have "
                     "permission to create the folder at this location.",
                 vb::vbInformation, "Error creating folder - " + shell::AppTitle());
    }
  }
  if (created) windows::PassOver([&] { tvxOutlookFolders.SetFocus(); });
  // The prompt is unloaded on every path once it has been shown.
  prompt->Unload();
}

std::shared_ptr<frmPickFolder> PickFolderWindow() {
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmPickFolder>();
  return instance;
}

void ReleasePickFolderWindow() {
  // Only this reference goes; a caller still holding the shared_ptr keeps its window alive.
  Data().instance.reset();
}
