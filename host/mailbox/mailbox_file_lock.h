// The host holds its mailbox file for as long as it runs, as Outlook holds its data file: a
// second host on the same file stops at start instead of losing the first one's changes.
#pragma once

#include <filesystem>

#include "host/file_lock.h"
#include "platform/win/file_lock.h"

namespace host {

// An exclusive lock on FILE.lock beside the mailbox file (beside a link's target), and one on
// the mailbox file itself, which a hard link reaches by another path.
//
// Saving renames a new file over the mailbox, so the lock on the file stays with the replaced
// one: it guards the run until its save, which is the run's end. FILE.lock guards the path
// throughout. A mailbox file not made yet is held by its path alone: no link to it can exist
// before the save that makes it.
class MailboxFileLock {
 public:
  // Raises std::runtime_error naming the mailbox file when another holder has it, or when the
  // lock file cannot be made or the mailbox file opened.
  explicit MailboxFileLock(const std::filesystem::path& mailbox);

 private:
  FileLock lock_;
  win::FileLock fileItself_;  // held only when the mailbox file exists
};

}  // namespace host
