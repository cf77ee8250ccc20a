// Locking the mailbox file for the host's run.
#include "host/mailbox/mailbox_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

[[noreturn]] void Refuse(const std::filesystem::path& mailbox, int error) {
  if (error == EWOULDBLOCK) {
    throw std::runtime_error("the mailbox file " + mailbox.string() +
                             " is in use by another scribbet-outlook");
  }
  throw std::runtime_error("cannot lock the mailbox file " + mailbox.string() + ": " +
                           std::strerror(error));
}

// The mailbox file open and locked, -1 when it does not exist; raises as Refuse does. Opened
// for reading only, never made, and without waiting on a pipe.
int LockedMailboxFile(const std::filesystem::path& mailbox) {
  const int descriptor =
      ::open(MailboxFileTarget(mailbox).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno == ENOENT) return -1;
    Refuse(mailbox, errno);
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(descriptor);
    Refuse(mailbox, error);
  }
  return descriptor;
}

}  // namespace

MailboxFileLock::MailboxFileLock(const std::filesystem::path& mailbox)
    : lock_(LockFileOf(mailbox)) {
  if (!lock_.Held()) Refuse(mailbox, lock_.Error());
  mailboxDescriptor_ = LockedMailboxFile(mailbox);
}

MailboxFileLock::~MailboxFileLock() {
  if (mailboxDescriptor_ >= 0) ::close(mailboxDescriptor_);  // which ends its lock
}

}  // namespace host
