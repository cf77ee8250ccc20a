// Reading and writing the mailbox file.
#include "host/mailbox/mailbox_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/outlook/memory/session.h"
#include "platform/outlook/memory/store.h"

namespace host {

namespace {

std::string LastError() {
  return std::strerror(errno);
}

std::optional<struct stat> StatusOf(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

// Why the file cannot be replaced by saving; empty when it can. The mode bits are checked as
// well as access(), which the superuser always passes.
std::string WhyNotReplaceable(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const auto folderStatus = StatusOf(folder);
  if (!folderStatus || !S_ISDIR(folderStatus->st_mode)) return "its folder does not exist";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return "its folder cannot be written";
  const auto status = StatusOf(file);
  if (!status) return {};  // a new file
  if (S_ISDIR(status->st_mode)) return "it is a folder";
  if ((status->st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0) {
    return "it is read-only";
  }
  return {};
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// The whole text, on the disk (not only in the system's buffers) before the rename makes it
// the mailbox. The error when it cannot.
std::string WriteDurably(int descriptor, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return count < 0 ? LastError() : "nothing written";
    written += static_cast<std::size_t>(count);
  }
  if (::fsync(descriptor) != 0) return LastError();
  return {};
}

}  // namespace

std::shared_ptr<outlook::memory::Application> OpenMailboxFile(const std::filesystem::path& path) {
  if (path.empty()) return LoadMailbox(SampleMailboxJson());
  if (std::error_code ignored; std::filesystem::is_directory(path, ignored)) {
    throw std::runtime_error("cannot read the mailbox file " + path.string() + ": it is a folder");
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read the mailbox file " + path.string());
  std::ostringstream text;
  text << file.rdbuf();
  std::shared_ptr<outlook::memory::Application> application;
  try {
    application = LoadMailbox(text.str());
  } catch (const std::runtime_error& failure) {
    throw std::runtime_error(path.string() + ": " + failure.what());
  }
  const auto& stores = application->Mailbox()->Stores();
  if (stores.empty() || stores.front()->DefaultFolder(outlook::olFolderInbox) == nullptr) {
    throw std::runtime_error(path.string() +
                             ": the first store has no \"inbox\" folder, which Outlook opens on");
  }
  return application;
}

std::filesystem::path MailboxFileTarget(const std::filesystem::path& path) {
  std::filesystem::path file = path;
  // As many links as the system follows; a longer chain is left for the rename to refuse.
  for (int links = 0; links < 40; ++links) {
    std::error_code failed;
    if (!std::filesystem::is_symlink(file, failed)) break;
    const std::filesystem::path target = std::filesystem::read_symlink(file, failed);
    if (failed) break;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return file;
}

void CheckMailboxFileCanBeSaved(const std::filesystem::path& path) {
  const std::string why = WhyNotReplaceable(MailboxFileTarget(path));
  if (!why.empty()) {
    throw std::runtime_error("cannot write the mailbox file " + path.string() + ": " + why);
  }
}

void SaveMailboxFile(const outlook::memory::Application& application,
                     const std::filesystem::path& path) {
  auto fail = [&](const std::string& why) {
    throw std::runtime_error("cannot write the mailbox file " + path.string() + ": " + why);
  };
  const std::filesystem::path target = MailboxFileTarget(path);
  if (const std::string why = WhyNotReplaceable(target); !why.empty()) fail(why);
  const std::string text = SaveMailbox(application);

  // A name of its own, so that nothing else writing beside the file shares it.
  std::string temporary = target.string() + ".tmp-XXXXXX";
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) fail(LastError());
  // The new file takes the old one's permissions and owner; a new mailbox those any new file
  // gets.
  std::string failed;
  if (const auto status = StatusOf(target)) {
    if (::fchown(descriptor, status->st_uid, status->st_gid) != 0) {
      // Only the superuser may give a file away; the user's own file keeps its owner anyway.
    }
    if (::fchmod(descriptor, status->st_mode & 07777) != 0) failed = LastError();
  } else if (::fchmod(descriptor, 0666 & ~CurrentUmask()) != 0) {
    failed = LastError();
  }
  if (failed.empty()) failed = WriteDurably(descriptor, text);
  if (::close(descriptor) != 0 && failed.empty()) failed = LastError();
  if (failed.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) failed = LastError();
  if (!failed.empty()) {
    ::unlink(temporary.c_str());
    fail(failed);
  }
}

}  // namespace host
