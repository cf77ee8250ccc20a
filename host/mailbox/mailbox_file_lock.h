// The host holds its mailbox file for as long as it runs, as Outlook holds its data file: a
// second host on the same file stops at start instead of losing the first one's changes.
#pragma once

#include <filesystem>

#include "host/file_lock.h"

namespace host {

// An exclusive lock on FILE.lock beside the mailbox file (beside a link's target). The lock is
// on a file of its own because saving renames a new file over the mailbox: a lock on the
// mailbox itself would stay with the replaced file.
class MailboxFileLock {
 public:
  // Raises std::runtime_error naming the mailbox file when another holder has it, or when the
  // lock file cannot be made.
  explicit MailboxFileLock(const std::filesystem::path& mailbox);

 private:
  FileLock lock_;
};

}  // namespace host
