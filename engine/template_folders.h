// Template folders: the private and the shared templates folder, their identity stored in the
// settings (entry id, store id, path text), the path check that tells a folder renamed or moved
// since its ids were stored, and the save windows' choice between the two.
#pragma once

#include <memory>
#include <string>

#include "platform/forms/option_button.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item.h"

namespace Quillset {

// Opens the private templates folder stored in the settings; True when it passes the path
// check, and it is then gTemplateFolder.
bool OpenLastTemplateFolder();
// The same for the ids and path text given. Ids that open nothing give False and leave
// gTemplateFolder as it was; a folder whose path text differs (letter case counts) gives False
// and clears it. A namespace that cannot be had raises.
bool OpenTemplateFolder(const std::string& entryId, const std::string& storeId,
                        const std::string& pathText);

// The item's Subject read through Redemption's safe mail item; empty when it cannot be read.
std::string LoadSubject(const std::shared_ptr<outlook::Item>& item);

// Presets a save window's pair of options (save into the private or the shared templates
// folder) for the item being saved, and disables the shared one when sharing cannot be used.
void SetPrivateSharedOptions(forms::OptionButton& privateOption, forms::OptionButton& sharedOption,
                             const std::shared_ptr<outlook::Item>& item);

// Stores the current path texts of the folders when they changed, and warns when sharing is on
// with a shared folder stored that could not be opened (then left as nothing); the stored path
// of a missing folder is kept. Always True.
bool VerifyFolders(std::shared_ptr<outlook::Folder>& privateFolder,
                   std::shared_ptr<outlook::Folder>& sharedFolder);

}  // namespace Quillset
