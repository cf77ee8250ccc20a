#include "host/file_lock.h"

#include <cerrno>
#include <stdexcept>

namespace host {

FileLock::FileLock(const std::filesystem::path& lockFile, win::LockKind kind,
                   std::chrono::milliseconds longest)
    : lock_(lockFile, longest, win::LockOn::kLockFile, kind) {
  // Following a link would make or lock a file wherever it leads.
  if (lock_.Error() == ELOOP) {
    throw std::runtime_error("the lock file " + lockFile.string() +
                             " is a symbolic link, which the host does not follow");
  }
  if (lock_.Error() == EINVAL) {
    throw std::runtime_error("the lock file " + lockFile.string() + " is not a regular file");
  }
}

}  // namespace host
