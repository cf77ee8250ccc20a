// Reading and writing the mailbox file.
#include "host/mailbox/mailbox_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/outlook/memory/session.h"
#include "platform/outlook/memory/store.h"
#include "platform/win/file_replacement.h"

namespace host {

namespace {

std::optional<struct stat> StatusOf(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

// True when the file is the root of a mount of its own (a file bind-mounted over its place):
// renaming a new file over it fails ("Device or resource busy"), so saving cannot replace it.
bool IsMountPoint(const std::filesystem::path& file, const struct stat& folderStatus) {
  struct statx status {};
  if (::statx(AT_FDCWD, file.c_str(), 0, STATX_BASIC_STATS, &status) != 0) return false;
  if ((status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0) {
    return (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
  }
  // A system that does not tell: a file on another device than its folder is mounted there.
  return ::makedev(status.stx_dev_major, status.stx_dev_minor) != folderStatus.st_dev;
}

// Why the file that `path` names (its links followed to `file`) cannot be replaced by saving;
// empty when it can. The mode bits are checked as well as access(), which the superuser always
// passes.
std::string WhyNotReplaceable(const std::filesystem::path& path,
                              const std::filesystem::path& file) {
  // A file deleted while held open (/proc/self/fd/N): saving would make a new file of the
  // name the system shows for it, "... (deleted)", and leave the deleted one as it was.
  if (const auto given = StatusOf(path); given && S_ISREG(given->st_mode) && given->st_nlink == 0) {
    return "it leads to a deleted file: " + file.string();
  }
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const auto folderStatus = StatusOf(folder);
  if (!folderStatus || !S_ISDIR(folderStatus->st_mode)) return "its folder does not exist";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return "its folder cannot be written";
  const auto status = StatusOf(file);
  if (!status) return {};  // a new file
  if (S_ISDIR(status->st_mode)) return "it is a folder";
  // A device or a pipe would be read without end, or wait for ever.
  if (const std::string kind = win::NotARegularFile(file); !kind.empty()) {
    return "it is " + kind + ", not a regular file";
  }
  if ((status->st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0) {
    return "it is read-only";
  }
  if (IsMountPoint(file, *folderStatus)) {
    return "it is a mount point (a file mounted in its place), which saving cannot replace";
  }
  return {};
}

}  // namespace

std::shared_ptr<outlook::memory::Application> OpenMailboxFile(const std::filesystem::path& path) {
  if (path.empty()) return LoadMailbox(SampleMailboxJson());
  if (std::error_code ignored; std::filesystem::is_directory(path, ignored)) {
    throw std::runtime_error("cannot read the mailbox file " + path.string() + ": it is a folder");
  }
  if (const std::string kind = win::NotARegularFile(path); !kind.empty()) {
    throw std::runtime_error("cannot read the mailbox file " + path.string() + ": it is " + kind +
                             ", not a regular file");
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
  return win::LinkTarget(path);
}

void CheckMailboxFileCanBeSaved(const std::filesystem::path& path) {
  const std::string why = WhyNotReplaceable(path, MailboxFileTarget(path));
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
  if (const std::string why = WhyNotReplaceable(path, target); !why.empty()) fail(why);
  const std::string text = SaveMailbox(application);

  if (const std::error_code failed = win::ReplaceFileContents(target, text)) fail(failed.message());
}

}  // namespace host
