// An exclusive lock on a lock file, waited for and held while the object lives: for the short
// read, change and write of a file that more than one process replaces. The lock file is made
// when missing, never through a symbolic link, and stays when the lock ends (removing it would
// let a third process lock a file that a second one is about to lock).
#pragma once

#include <filesystem>
#include <string>

namespace win {

class WaitedFileLock {
 public:
  explicit WaitedFileLock(const std::filesystem::path& lockFile);
  ~WaitedFileLock();
  WaitedFileLock(const WaitedFileLock&) = delete;
  WaitedFileLock& operator=(const WaitedFileLock&) = delete;

  bool Held() const { return descriptor_ >= 0; }
  // Why the lock is not held ("cannot lock FILE: REASON"); empty when it is.
  const std::string& Failure() const { return failure_; }

 private:
  int descriptor_ = -1;
  std::string failure_;
};

}  // namespace win
