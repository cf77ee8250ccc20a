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
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"

namespace modProcess {

namespace {

// What late binding does with a reference that holds nothing.
template <class T>
T& Required(const std::shared_ptr<T>& object) {
  if (!object) vb::Raise(vb::kObjectNotSet);
  return *object;
}

// Outlook finds a sub-folder by name without regard to letter case, as it refuses a second
// folder whose name differs only in case. No folder when none has the name.
std::shared_ptr<outlook::Folder> SubFolderNamed(const outlook::Folder& parent,
                                                std::string_view name) {
  const std::shared_ptr<outlook::Folders> folders = parent.Folders();
  const vb::Long count = Required(folders).Count();
  for (vb::Long index = 1; index <= count; ++index) {
    std::shared_ptr<outlook::Folder> folder = folders->Item(index);
    if (folder && vb::StrComp(folder->Name(), name, vb::vbTextCompare) == 0) return folder;
  }
  return nullptr;
}

// The root of the default store is the parent of its Inbox.
std::shared_ptr<outlook::Folder> DefaultStoreRoot() {
  const std::shared_ptr<outlook::Namespace> mapi =
      Required(shell::Data().gOutlookApp).GetNamespace("MAPI");
  const outlook::FolderParent parent =
      Required(Required(mapi).GetDefaultFolder(outlook::olFolderInbox)).Parent();
  const auto* folder = std::get_if<std::shared_ptr<outlook::Folder>>(&parent);
  if (folder == nullptr) vb::Raise(vb::kTypeMismatch);
  return *folder;
}

}  // namespace

std::shared_ptr<outlook::Folder> ProcessFolderGet() {
  basError::TraceCall("ProcessFolderGet", 0);
  std::shared_ptr<outlook::Folder> processFolder;
  // A missing level is an answer, not a fault: the person is told below.
  vb::PassOver([&] {
    const auto settingsFolder =
        SubFolderNamed(Required(DefaultStoreRoot()), process_folder_names::kSettingsFolder);
    if (!settingsFolder) return;
    const auto scribbetFolder =
        SubFolderNamed(*settingsFolder, process_folder_names::kScribbetFolder);
    if (!scribbetFolder) return;
    processFolder = SubFolderNamed(*scribbetFolder, process_folder_names::kProcessFolder);
  });
  if (processFolder) return processFolder;

  vb::MsgBox("Unable to load list from the folder " + settings::Get(settings::FolderPath) +
                 " as the folder could not be found!",
             vb::vbCritical | vb::vbOKOnly, shell::AppTitle());
  return nullptr;
}

}  // namespace modProcess
