// Outlook folder helpers of the add-in shell.
#pragma once

#include <memory>
#include <string>

#include "platform/outlook/folder.h"

namespace basOutlook {

// "\" and the name of each folder from the outermost folder of its store down to this one,
// joined by "\" (no trailing "\"): "\Mailbox - Jane Smith\Corbell Settings\Scribbet". Never
// fails: what cannot be read ends the walk and the text built so far is returned.
std::string GetFolderPath(const std::shared_ptr<outlook::Folder>& folder);

}  // namespace basOutlook
