#include "host/stale_temporary_files.h"

#include <system_error>

#include "platform/win/file_replacement.h"

namespace host {

std::vector<std::filesystem::path> RemoveStaleTemporaryFiles(const std::filesystem::path& file) {
  std::filesystem::path target = win::LinkTarget(file);
  if (!target.has_parent_path()) target = std::filesystem::path(".") / target;
  std::vector<std::filesystem::path> removed;
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), failed)) {
    // A link or a folder of that name is not one the save made.
    std::error_code unreadable;
    if (entry.symlink_status(unreadable).type() != std::filesystem::file_type::regular) continue;
    if (!win::IsReplacementTemporary(target, entry.path())) continue;
    std::error_code notRemoved;
    if (std::filesystem::remove(entry.path(), notRemoved)) removed.push_back(entry.path());
  }
  return removed;
}

}  // namespace host
