// An exclusive lock on a lock file of its own beside a file the host keeps (FILE.lock), held
// for as long as the object lives. The lock file stays when the lock ends: removing it would
// let a third holder lock a file that a second one is about to lock.
#pragma once

#include <filesystem>

namespace host {

class FileLock {
 public:
  // Tries to take the lock, without waiting. A symbolic link at the lock file's place is not
  // followed: it raises std::runtime_error naming the lock file (give a link's target instead).
  explicit FileLock(const std::filesystem::path& lockFile);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return descriptor_ >= 0; }
  // Why the lock is not held: EWOULDBLOCK when another holder has it, else what failed.
  int Error() const { return error_; }

 private:
  int descriptor_ = -1;
  int error_ = 0;
};

}  // namespace host
