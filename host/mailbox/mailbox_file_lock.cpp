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

MailboxFileLock::MailboxFileLock(const std::filesystem::path& mailbox) {
  std::filesystem::path lockFile = MailboxFileTarget(mailbox);
  lockFile += ".lock";
  descriptor_ = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor_ < 0) {
    throw std::runtime_error("cannot lock the mailbox file " + mailbox.string() + ": " +
                             std::strerror(errno));
  }
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(descriptor_);
    if (error == EWOULDBLOCK) {
      throw std::runtime_error("the mailbox file " + mailbox.string() +
                               " is in use by another scribbet-outlook");
    }
    throw std::runtime_error("cannot lock the mailbox file " + mailbox.string() + ": " +
                             std::strerror(error));
  }
}

MailboxFileLock::~MailboxFileLock() {
  ::close(descriptor_);
}  // which ends the lock

}  // namespace host
