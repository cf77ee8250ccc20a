// The folder step: when a save window finds no usable category cache, the template folders
// are rescanned and both caches rewritten.
#pragma once

#include <memory>

#include "platform/outlook/folder.h"

namespace Quillset {

// The folder step: opens the template folders stored in the settings into the two arguments,
// rescans them behind the progress window (scope 0 both, 1 private, 2 shared) and rewrites
// both caches. Silent: a private folder that cannot be opened ends it before anything happens.
void LoadTemplateFolders(int scope, std::shared_ptr<outlook::Folder>& privateFolder,
                         std::shared_ptr<outlook::Folder>& sharedFolder);

}  // namespace Quillset
