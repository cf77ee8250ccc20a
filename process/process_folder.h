// The process folder: the Outlook folder that holds one e-mail per process template, at
// "Tessaly Settings" \ "Scribbet" \ "Process" under the root of the default store.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/outlook/folder.h"
#include "platform/outlook/namespace.h"

namespace modProcess {

// The root of the default store: the parent of its Inbox. Error 91 without a namespace or an
// Inbox, 13 when the Inbox's parent is no folder.
std::shared_ptr<outlook::Folder> DefaultStoreRoot(const std::shared_ptr<outlook::Namespace>& mapi);
// The direct sub-folder of that name, letter case ignored as Outlook names folders; nothing
// when the parent is nothing, none has the name, or the folders cannot be read.
std::shared_ptr<outlook::Folder> SubFolderNamed(const std::shared_ptr<outlook::Folder>& parent,
                                                std::string_view name);
// The process folder under the root; nothing when a level is missing.
std::shared_ptr<outlook::Folder> FindProcessFolder(const std::shared_ptr<outlook::Folder>& root);

// The process folder's path as it is, or would be, in the default store; without a store
// to read, the path below the root alone.
std::string ProcessFolderPath(const std::shared_ptr<outlook::Namespace>& mapi);
// Tells the person that the list cannot be loaded because the process folder, named by its
// path, could not be found.
void ShowProcessFolderMissing(const std::shared_ptr<outlook::Namespace>& mapi);

// Looks the folder up afresh; creates nothing. When any level is missing (or Outlook cannot be
// reached) it tells the person the list cannot be loaded, naming the process folder's path,
// and returns no folder. Only a failure to show the message raises.
std::shared_ptr<outlook::Folder> ProcessFolderGet();

}  // namespace modProcess
