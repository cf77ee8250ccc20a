#include "host/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace host {

FileLock::FileLock(const std::filesystem::path& lockFile) {
  const int descriptor = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor < 0) {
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
