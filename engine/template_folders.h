// Template folders: the private and the shared templates folder, their identity stored in the
// settings (entry id, store id, path text), the sharing switch, and the check-box switches.
#pragma once

#include <memory>
#include <string>

#include "outlook/folder.h"
#include "outlook/item.h"
#include "outlook/namespace.h"

namespace Quillset {

// Module data, one per add-in instance.
struct State {
  std::shared_ptr<outlook::Namespace> gNameSpace;
  // The private templates folder in use; nothing until one was opened.
  std::shared_ptr<outlook::Folder> gTemplateFolder;
};
State& Data();

// Opens the private templates folder stored in the settings; True when it passes the path
// check, and it is then gTemplateFolder.
bool OpenLastTemplateFolder();
// The same for the ids and path text given.
bool OpenTemplateFolder(const std::string& entryId, const std::string& storeId,
                        const std::string& pathText);

}  // namespace Quillset
