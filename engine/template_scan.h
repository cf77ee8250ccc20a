// The scan of the template folders into the template lists (see engine/template_lists.h).
#pragma once

#include <memory>

#include "platform/forms/list_box.h"
#include "platform/outlook/folder.h"

namespace Quillset {

// Scans the folders (either may be nothing) into the four template lists of Data(). The list
// box (may be null) is only cleared, when the private folder is empty. With showProgress the
// scan draws on the progress window and closes it at the end; in every case, a failing scan
// included, the progress window is closed and released before the call returns. Folders whose items cannot be counted
// are reported ("No Permission - "); other failures (making a list, opening a folder through
// Redemption) end the scan and go to the caller, the lists as far as the scan got.
void LoadTemplates(const std::shared_ptr<outlook::Folder>& privateFolder,
                   const std::shared_ptr<outlook::Folder>& sharedFolder, forms::ListBox* listBox,
                   bool showProgress);

}  // namespace Quillset
