#include "platform/win/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

namespace win {

FileLock::FileLock(const std::filesystem::path& lockFile, LockWait wait, LockOn on, LockKind kind)
    : lockFile_(lockFile) {
  // No link is followed, and a named pipe planted there does not hold the open up.
  const int making = on == LockOn::kLockFile ? O_CREAT : 0;
  const int descriptor =
      ::open(lockFile.c_str(), O_RDONLY | making | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    // A folder in the lock file's place is no lock file either, like a pipe or a device.
    error_ = errno == EISDIR ? EINVAL : errno;
    return;
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    error_ = EINVAL;
    return;
  }
  const int operation =
      (kind == LockKind::kExclusive ? LOCK_EX : LOCK_SH) | (wait == LockWait::kWait ? 0 : LOCK_NB);
  int locked = 0;
  do {
    locked = ::flock(descriptor, operation);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    error_ = errno;
    ::close(descriptor);
    return;
  }
  descriptor_ = descriptor;
}

FileLock::~FileLock() {
  if (descriptor_ >= 0) ::close(descriptor_);  // which ends the lock
}

bool FileLock::Share(std::chrono::milliseconds longest) {
  if (!Held()) return false;
  constexpr auto kPause = std::chrono::milliseconds(5);
  const auto deadline = std::chrono::steady_clock::now() + longest;
  while (::flock(descriptor_, LOCK_SH | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
      error_ = errno;
      ::close(descriptor_);
      descriptor_ = -1;
      return false;
    }
    std::this_thread::sleep_for(kPause);
  }
  return true;
}

std::string FileLock::Failure() const {
  if (Held()) return {};
  std::string reason;
  switch (error_) {
    case ELOOP:
      reason = "it is a symbolic link";
      break;
    case EINVAL:
      reason = "it is not a regular file";
      break;
    default:
      reason = std::generic_category().message(error_);
  }
  return "cannot lock " + lockFile_.string() + ": " + reason;
}

}  // namespace win
