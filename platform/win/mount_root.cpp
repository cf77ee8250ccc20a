// Telling a mount root from an ordinary file.
#include "platform/win/mount_root.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <optional>

namespace win {

namespace {

// The id of the mount the path (its links followed) lies on; none where the file system gives
// out no file handles, which is the only way to it on a system without statx's mount id.
std::optional<int> MountIdOf(const std::filesystem::path& path) {
  alignas(file_handle) unsigned char storage[sizeof(file_handle) + MAX_HANDLE_SZ] = {};
  auto* handle = reinterpret_cast<file_handle*>(storage);
  handle->handle_bytes = MAX_HANDLE_SZ;
  int mountId = 0;
  if (::name_to_handle_at(AT_FDCWD, path.c_str(), handle, &mountId, AT_SYMLINK_FOLLOW) != 0) {
    return std::nullopt;
  }
  return mountId;
}

}  // namespace

bool IsMountRoot(const std::filesystem::path& file, const std::filesystem::path& folder,
                 MountRootQuery query) {
  if (query == MountRootQuery::kAttributeFirst) {
    struct statx status {};
    if (::statx(AT_FDCWD, file.c_str(), 0, STATX_BASIC_STATS, &status) != 0) return false;
    if ((status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0) {
      return (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    }
  }
  const auto fileMount = MountIdOf(file);
  const auto folderMount = MountIdOf(folder);
  return fileMount && folderMount && *fileMount != *folderMount;
}

}  // namespace win
