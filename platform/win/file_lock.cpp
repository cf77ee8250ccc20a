#include "platform/win/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

namespace win {

int LockWithin(int descriptor, int operation, std::chrono::milliseconds longest, LockCall lock) {
  const bool forever = longest == kWaitForever;
  // Waiting for ever is left to the call itself, which takes the lock as soon as it is free.
  const int attempt = forever ? operation : operation | LOCK_NB;
  constexpr auto kPause = std::chrono::milliseconds(5);
  const auto deadline = forever ? std::chrono::steady_clock::time_point::max()
                                : std::chrono::steady_clock::now() + longest;
  while (lock(descriptor, attempt) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) return error;
    std::this_thread::sleep_for(kPause);
  }
  return 0;
}

FileLock::FileLock(const std::filesystem::path& lockFile, LockWait wait, LockOn on, LockKind kind)
    : FileLock(lockFile, wait == LockWait::kWait ? kWaitForever : std::chrono::milliseconds(0), on,
               kind) {}

FileLock::FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds longest,
                   LockOn on, LockKind kind)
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
  descriptor_ = descriptor;
  Take(kind, longest);
}

FileLock::~FileLock() {
  if (descriptor_ >= 0) ::close(descriptor_);  // which ends the lock
}

bool FileLock::Share(std::chrono::milliseconds longest) {
  return Held() && Take(LockKind::kShared, longest);
}

bool FileLock::Take(LockKind kind, std::chrono::milliseconds longest) {
  const int operation = kind == LockKind::kExclusive ? LOCK_EX : LOCK_SH;
  error_ = LockWithin(descriptor_, operation, longest, ::flock);
  if (error_ == 0) return true;
  ::close(descriptor_);
  descriptor_ = -1;
  return false;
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
