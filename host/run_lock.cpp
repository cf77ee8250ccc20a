/*
 * Takes the run lock by trying it exclusively first, cleaning up and then sharing it when that
 * works, and otherwise waiting to hold it shared.
 */
#include "host/run_lock.h"

#include <cerrno>
#include <stdexcept>

namespace host {

RunLock::RunLock(const std::filesystem::path& lockFile, const std::function<void()>& whenAlone,
                 std::chrono::milliseconds longest) {
  lock_.emplace(lockFile);  // exclusive, only tried
  if (lock_->Held()) {
    whenAlone();
    lock_->Share(longest);
  } else if (lock_->Error() == EWOULDBLOCK) {
    lock_.emplace(lockFile, win::LockKind::kShared, longest);
  }
  // The constructor throws when the lock is left unheld with EWOULDBLOCK, whether from the
  // exclusive try, Share or the shared wait. Any other error leaves it unheld, so the host runs as
  // not alone.
  if (!lock_->Held() && lock_->Error() == EWOULDBLOCK) {
    throw std::runtime_error("the lock file " + lockFile.string() +
                             " is kept locked by another program");
  }
}

}  // namespace host
