// Locking the mailbox file for the host's run.
#include "host/mailbox/mailbox_file_lock.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "host/mailbox/mailbox_file.h"

namespace host {

namespace {

// The lock file sits beside the link's target: a path linking to /data/box.json is locked through
// /data/box.json.lock, so every path to that file shares one lock.
std::filesystem::path LockFileOf(const std::filesystem::path& mailbox) {
  std::filesystem::path lockFile = MailboxFileTarget(mailbox);
  lockFile += ".lock";
  return lockFile;
}

[[noreturn]] void Refuse(const std::filesystem::path& mailbox, int error) {
  if (error == EWOULDBLOCK) {
    throw std::runtime_error("the mailbox file " + mailbox.string() +
                             " is in use by another scribbet-outlook");
  }
  throw std::runtime_error("cannot lock the mailbox file " + mailbox.string() + ": " +
                           std::strerror(error));
}

}  // namespace

// Both locks are only tried, never waited for: the lock file through FileLock's zero default wait,
// the file itself through kTry.
MailboxFileLock::MailboxFileLock(const std::filesystem::path& mailbox)
    : lock_(LockFileOf(mailbox)),
      fileItself_(MailboxFileTarget(mailbox), win::LockWait::kTry, win::LockOn::kExistingFile) {
  if (!lock_.Held()) Refuse(mailbox, lock_.Error());
  // ENOENT means the mailbox file is not made yet, so the lock file alone guards it.
  if (!fileItself_.Held() && fileItself_.Error() != ENOENT) Refuse(mailbox, fileItself_.Error());
}

}  // namespace host
