// The run lock: the settings' lock file (settings.json.lock), which tells a host whether others
// run on its sandbox. Every running host holds it shared for its whole run; a host that starts
// while no other holds it at all is alone on the sandbox, and only then removes what saves and
// installs that did not finish left behind (host/stale_temporary_files.h), since no other host
// can be writing one of those files.
//
// The protocol, and why it holds although flock changes a lock in two steps:
//  1. A starting host tries the lock exclusively, without waiting. Had, it is alone: it cleans
//     up holding it so, then turns it into a shared one. That turn lets go of the lock before it
//     takes the shared one, and another host starting just then may take it exclusively in the
//     gap and clean up in turn; that is sound, since the first host has made nothing yet (it
//     makes its own temporaries only once it holds the lock shared) and waits, for the shared
//     lock, until the other has cleaned up and shares it too.
//  2. Not had, another host holds it: shared by running hosts (then the shared lock is had at
//     once), or exclusively by one cleaning up as in 1 (then it is waited for, a moment). The
//     host is not alone and removes nothing.
// So a host holds the lock exclusively only while no other host is past its start, and a host
// past its start holds it shared until it ends: host A runs, B starts and shares it, A ends;
// C, starting while B runs, cannot take it exclusively and leaves B's files alone.
//
// Another program that keeps the lock file exclusively (not a host of this protocol) stops the
// start after a while rather than letting the host run outside the protocol. Where no lock can
// be taken at all (a file system without locks, a sandbox that cannot be written), the host
// runs as it always has there: not alone, removing nothing.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "host/file_lock.h"

namespace host {

class RunLock {
 public:
  // How long a start waits for a host cleaning up to share the lock.
  static constexpr std::chrono::milliseconds kLongestWait{10'000};

  // Takes the run lock, shared; when no other host held it, runs `whenAlone` first, holding it
  // exclusively. A lock file that is a link or no regular file raises std::runtime_error naming
  // it (as FileLock), and so does one that another program keeps locked exclusively for longer
  // than `longest`.
  RunLock(const std::filesystem::path& lockFile, const std::function<void()>& whenAlone,
          std::chrono::milliseconds longest = kLongestWait);

  // False only where no lock could be taken (the host then runs as not alone).
  bool Held() const { return lock_ && lock_->Held(); }

 private:
  std::optional<FileLock> lock_;
};

}  // namespace host
