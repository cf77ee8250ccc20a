/*
 * Takes the lock by opening the lock file, or creating it, and then blocking in flock until an
 * exclusive lock is granted. The descriptor is kept until destruction. Any failure leaves it at -1
 * and puts the reason in failure_.
 */
#include "platform/win/waited_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace win {

WaitedFileLock::WaitedFileLock(const std::filesystem::path& lockFile) {
  const auto fail = [&](const std::string& reason) {
    failure_ = "cannot lock " + lockFile.string() + ": " + reason;
  };
  // No link is followed, and a named pipe planted there does not hold the open up.
  const int descriptor =
      ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    fail(errno == ELOOP ? "it is a symbolic link" : std::generic_category().message(errno));
    return;
  }
  struct stat status {};
  // The open can succeed on a named pipe or a device node, so anything but a regular file is
  // refused before locking.
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    fail("it is not a regular file");
    return;
  }
  int locked = 0;
  // A signal that interrupts the wait makes it try again rather than report a failure.
  do {
    locked = ::flock(descriptor, LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    fail(std::generic_category().message(errno));
    ::close(descriptor);
    return;
  }
  descriptor_ = descriptor;
}

WaitedFileLock::~WaitedFileLock() {
  if (descriptor_ >= 0) ::close(descriptor_);  // which ends the lock
}

}  // namespace win
