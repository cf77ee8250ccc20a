// The host holds its mailbox file for as long as it runs, as Outlook holds its data file: a
// second host on the same file stops at start instead of losing the first one's changes.
#pragma once

#include <filesystem>

namespace host {

// An exclusive lock on FILE.lock beside the mailbox file (beside a link's target). The lock is
// on a file of its own because saving renames a new file over the mailbox: a lock on the
// mailbox itself would stay with the replaced file. The lock file stays when the lock ends;
// removing it would let a third host lock a file the second one is about to lock.
class MailboxFileLock {
 public:
  // Raises std::runtime_error naming the mailbox file when another holder has it, or when the
  // lock file cannot be made.
  explicit MailboxFileLock(const std::filesystem::path& mailbox);
  ~MailboxFileLock();
  MailboxFileLock(const MailboxFileLock&) = delete;
  MailboxFileLock& operator=(const MailboxFileLock&) = delete;

 private:
  int descriptor_ = -1;
};

}  // namespace host
