#include "host/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace host {

FileLock::FileLock(const std::filesystem::path& lockFile) {
  // Never through a link: following one would make or lock a file wherever it leads.
  const int descriptor =
      ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    if (errno == ELOOP) {
      throw std::runtime_error("the lock file " + lockFile.string() +
                               " is a symbolic link, which the host does not follow");
    }
    error_ = errno;
    return;
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    error_ = errno;
    ::close(descriptor);
    return;
  }
  descriptor_ = descriptor;
}

FileLock::~FileLock() {
  if (descriptor_ >= 0) ::close(descriptor_);  // which ends the lock
}

}  // namespace host
