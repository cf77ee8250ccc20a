// The process folder: the Outlook folder that holds one e-mail per process template, at
// "Tessaly Settings" \ "Scribbet" \ "Process" under the root of the default store.
#pragma once

#include <memory>

#include "platform/outlook/folder.h"

namespace modProcess {

// Looks the folder up afresh; creates nothing. When any level is missing (or Outlook cannot be
// reached) it tells the person the list cannot be loaded, naming the setting FolderPath, and
// returns no folder. Only a failure to read that setting or to show the message raises.
std::shared_ptr<outlook::Folder> ProcessFolderGet();

}  // namespace modProcess
