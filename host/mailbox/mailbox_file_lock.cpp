// Locking the mailbox file for the host's run.
#include "host/mailbox/mailbox_file_lock.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "host/mailbox/mailbox_file.h"

namespace host {

namespace {

std::filesystem::path LockFileOf(const std::filesystem::path& mailbox) {
  std::filesystem::path lockFile = MailboxFileTarget(mailbox);
  lockFile += ".lock";
  return lockFile;
}

}  // namespace

MailboxFileLock::MailboxFileLock(const std::filesystem::path& mailbox)
    : lock_(LockFileOf(mailbox)) {
  if (lock_.Held()) return;
  if (lock_.Error() == EWOULDBLOCK) {
    throw std::runtime_error("the mailbox file " + mailbox.string() +
                             " is in use by another scribbet-outlook");
  }
  throw std::runtime_error("cannot lock the mailbox file " + mailbox.string() + ": " +
                           std::strerror(lock_.Error()));
}

}  // namespace host
