// The sub-folder combo boxes: the direct sub-folders of a templates folder as folder list
// entries (see engine/list_entries.h).
#pragma once

#include <memory>

#include "platform/forms/combo_box.h"
#include "platform/outlook/folder.h"

namespace Quillset {

// Fills the combo box with an empty first entry and a folder list entry for each direct
// sub-folder holding mail or post items, then selects the entry of the last used sub-folder
// (setting LastSubFolderName), else the empty one. Failures go to the caller.
void LoadSubFolders(const std::shared_ptr<outlook::Folder>& folder, forms::ComboBox& comboBox);

}  // namespace Quillset
