// Foreseeing whether a rename over the file will be refused. The superuser passes access()
// whatever the mode bits say, so these are checked too; the sticky bit and the append-only and
// immutable marks bind it as well.
#include "platform/win/file_replaceability.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <optional>

#include "platform/win/file_replacement.h"
#include "platform/win/mount_root.h"

namespace win {

namespace {

std::optional<struct stat> StatusOf(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

// The marks (chattr +a, +i) that stop a file from being removed or renamed over, and a folder
// from losing a name (+a) or gaining one (+i). None where the file system does not report them.
struct Marks {
  bool appendOnly = false;
  bool immutable = false;
};

Marks MarksOf(const std::filesystem::path& path) {
  struct statx status {};
  if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS, &status) != 0) return {};
  const auto marked = [&](std::uint64_t attribute) {
    return (status.stx_attributes_mask & attribute) != 0 &&
           (status.stx_attributes & attribute) != 0;
  };
  return {marked(STATX_ATTR_APPEND), marked(STATX_ATTR_IMMUTABLE)};
}

// True when the process may remove or rename over another user's file in a sticky folder: it
// holds CAP_FOWNER, as the superuser usually does.
bool OverridesTheStickyBit() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, data) != 0) return true;  // cannot tell: not refused
  return (data[CAP_TO_INDEX(CAP_FOWNER)].effective & CAP_TO_MASK(CAP_FOWNER)) != 0;
}

// The system's rule for a folder with the sticky bit (as /tmp has): a name in it may be removed
// or replaced only by the file's owner, the folder's owner, or a process that overrides it.
bool StickyFolderForbids(const struct stat& folder, const struct stat& file) {
  if ((folder.st_mode & S_ISVTX) == 0) return false;
  const uid_t user = ::geteuid();
  if (user == file.st_uid || user == folder.st_uid) return false;
  return !OverridesTheStickyBit();
}

}  // namespace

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
  // In an append-only folder the new file cannot be renamed either, even to a new name.
  if (const Marks marks = MarksOf(folder); marks.immutable) {
    return "its folder is marked immutable (chattr +i)";
  } else if (marks.appendOnly) {
    return "its folder is marked append-only (chattr +a), where no file can be replaced";
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return "its folder cannot be written";
  const auto status = StatusOf(file);
  if (!status) return {};  // a new file
  if (S_ISDIR(status->st_mode)) return "it is a folder";
  // A device or a pipe would be read without end, or wait for ever.
  if (const std::string kind = NotARegularFile(file); !kind.empty()) {
    return "it is " + kind + ", not a regular file";
  }
  if (const Marks marks = MarksOf(file); marks.immutable) {
    return "it is marked immutable (chattr +i), which saving cannot replace";
  } else if (marks.appendOnly) {
    return "it is marked append-only (chattr +a), which saving cannot replace";
  }
  if ((status->st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0) {
    return "it is read-only";
  }
  if (StickyFolderForbids(*folderStatus, *status)) {
    return "it is another user's file in a folder with the sticky bit (as /tmp has), where only "
           "the file's owner or the folder's may replace it";
  }
  if (IsMountRoot(file, folder)) {
    return "it is a mount point (a file mounted in its place), which saving cannot replace";
  }
  return {};
}

}  // namespace win
