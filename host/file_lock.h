// The host's lock on a lock file beside a file it keeps for its whole run (FILE.lock): only
// tried, or waited for a short while at most, since another host may hold it for hours.
// Exclusive, or shared with the other hosts that take it shared (the run lock, host/run_lock.h).
#pragma once

#include <chrono>
#include <filesystem>

#include "platform/win/file_lock.h"

namespace host {

class FileLock {
 public:
  // Tries to take the lock, waiting for another holder up to `longest`. A symbolic link, or
  // anything but a regular file, at the lock file's place is not followed: it raises
  // std::runtime_error naming the lock file (give a link's target instead).
  explicit FileLock(const std::filesystem::path& lockFile,
                    win::LockKind kind = win::LockKind::kExclusive,
                    std::chrono::milliseconds longest = std::chrono::milliseconds(0));

  bool Held() const { return lock_.Held(); }
  // Why the lock is not held: EWOULDBLOCK when another holder has it, else what failed.
  int Error() const { return lock_.Error(); }
  // Turns the exclusive lock held into a shared one (win::FileLock::Share).
  bool Share(std::chrono::milliseconds longest) { return lock_.Share(longest); }

 private:
  win::FileLock lock_;
};

}  // namespace host
