/*
 * Finds the process folder by walking named sub-folders down from the default store's root, which
 * is taken as the Inbox's parent. Each level is looked up by SubFolderNamed, which answers nothing
 * for a nothing parent, so one missing level empties every level below it. ProcessFolderGet runs
 * the whole walk under PassOver, so a raised error and a missing level end the same way. It then
 * builds the expected path with ProcessFolderPath for the message shown to the person.
 */
#include "process/process_folder.h"

#include <string>
#include <variant>

#include "platform/outlook/application.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/text.h"
#include "process/process_folder_names.h"
#include "shell/basError.h"
#include "shell/shell_globals.h"

namespace modProcess {

std::shared_ptr<outlook::Folder> DefaultStoreRoot(const std::shared_ptr<outlook::Namespace>& mapi) {
  if (!mapi) vb::Raise(vb::kObjectNotSet);
  const std::shared_ptr<outlook::Folder> inbox = mapi->GetDefaultFolder(outlook::olFolderInbox);
  if (!inbox) vb::Raise(vb::kObjectNotSet);
  // The parent is a variant, and only its Folder alternative is accepted as the store root.
  const outlook::FolderParent parent = inbox->Parent();
  const auto* folder = std::get_if<std::shared_ptr<outlook::Folder>>(&parent);
  if (folder == nullptr || !*folder) vb::Raise(vb::kTypeMismatch);
  return *folder;
}

std::shared_ptr<outlook::Folder> SubFolderNamed(const std::shared_ptr<outlook::Folder>& parent,
                                                std::string_view name) {
  std::shared_ptr<outlook::Folder> found;
  if (!parent) return found;
  // A lookup that fails finds nothing, as a missing folder does.
  vb::PassOver([&] {
    const std::shared_ptr<outlook::Folders> folders = parent->Folders();
    if (!folders) return;
    const vb::Long count = folders->Count();
    // Outlook collections count from 1, and the loop stops at the first matching name.
    for (vb::Long index = 1; index <= count && !found; ++index) {
      std::shared_ptr<outlook::Folder> folder = folders->Item(index);
      if (folder && vb::StrComp(folder->Name(), name, vb::vbTextCompare) == 0) {
        found = std::move(folder);
      }
    }
  });
  return found;
}

std::shared_ptr<outlook::Folder> FindProcessFolder(const std::shared_ptr<outlook::Folder>& root) {
  // A nothing root or a missing level passes nothing down, so the result is nothing without
  // raising.
  const auto settingsFolder = SubFolderNamed(root, process_folder_names::kSettingsFolder);
  const auto scribbetFolder = SubFolderNamed(settingsFolder, process_folder_names::kScribbetFolder);
  return SubFolderNamed(scribbetFolder, process_folder_names::kProcessFolder);
}

std::string ProcessFolderPath(const std::shared_ptr<outlook::Namespace>& mapi) {
  std::string rootPath;
  // If the root cannot be read, rootPath stays empty, and the result starts with a backslash
  // followed by the settings folder name.
  vb::PassOver([&] { rootPath = DefaultStoreRoot(mapi)->FolderPath(); });
  return rootPath + "\\" + process_folder_names::kSettingsFolder + "\\" +
         process_folder_names::kScribbetFolder + "\\" + process_folder_names::kProcessFolder;
}

void ShowProcessFolderMissing(const std::shared_ptr<outlook::Namespace>& mapi) {
  vb::MsgBox("Unable to load list from the folder " + ProcessFolderPath(mapi) +
                 " as the folder could not be found!",
             vb::vbCritical | vb::vbOKOnly, shell::AppTitle());
}

std::shared_ptr<outlook::Folder> ProcessFolderGet() {
  basError::TraceCall("ProcessFolderGet", 0);
  std::shared_ptr<outlook::Namespace> mapi;
  std::shared_ptr<outlook::Folder> processFolder;
  // A missing level is an answer, not a fault: the person is told below.
  vb::PassOver([&] {
    const auto& outlookApp = shell::Data().gOutlookApp;
    if (!outlookApp) vb::Raise(vb::kObjectNotSet);
    mapi = outlookApp->GetNamespace("MAPI");
    // A raise from a missing application or Inbox skips this assignment, so processFolder stays
    // empty.
    processFolder = FindProcessFolder(DefaultStoreRoot(mapi));
  });
  if (processFolder) return processFolder;

  // When the application was missing, mapi is still empty here, so the message names only the path
  // below the root.
  ShowProcessFolderMissing(mapi);
  return nullptr;
}

}  // namespace modProcess
