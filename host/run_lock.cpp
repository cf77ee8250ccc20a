#include "host/run_lock.h"

#include <cerrno>
#include <stdexcept>
#include <thread>

namespace host {

RunLock::RunLock(const std::filesystem::path& lockFile, const std::function<void()>& whenAlone,
                 std::chrono::milliseconds longest) {
  lock_.emplace(lockFile);  // exclusive, only tried
  if (lock_->Held()) {
    whenAlone();
    lock_->Share(longest);
  } else if (lock_->Error() == EWOULDBLOCK) {
    constexpr auto kPause = std::chrono::milliseconds(5);
    const auto deadline = std::chrono::steady_clock::now() + longest;
    for (;;) {
      lock_.emplace(lockFile, win::LockKind::kShared);
      if (lock_->Error() != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) break;
      std::this_thread::sleep_for(kPause);
    }
  }
  if (!lock_->Held() && lock_->Error() == EWOULDBLOCK) {
    throw std::runtime_error("the lock file " + lockFile.string() +
                             " is kept locked by another program");
  }
}

}  // namespace host
