#include "shell/basOutlook.h"

#include <variant>

#include "platform/vb/failure.h"

namespace basOutlook {

std::string GetFolderPath(const std::shared_ptr<outlook::Folder>& folder) {
  std::string path;
  if (!folder) return path;
  if (!vb::PassOver([&] { path = "\\" + folder->Name(); })) return path;

  // A store's root folder has the namespace as its parent: that ends the walk, as does any
  // parent or name that cannot be read.
  std::shared_ptr<outlook::Folder> current = folder;
  for (;;) {
    std::shared_ptr<outlook::Folder> parent;
    const bool read = vb::PassOver([&] {
      const outlook::FolderParent above = current->Parent();
      if (const auto* asFolder = std::get_if<std::shared_ptr<outlook::Folder>>(&above)) {
        parent = *asFolder;
      }
    });
    if (!read || !parent) break;
    std::string name;
    if (!vb::PassOver([&] { name = parent->Name(); })) break;
    path = "\\" + name + path;
    current = parent;
  }
  return path;
}

}  // namespace basOutlook
