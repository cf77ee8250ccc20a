#include "host/stale_temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "platform/vb/error.h"
#include "platform/win/file_replacement.h"
#include "platform/win/sandboxed_open.h"
#include "platform/win/windows_path.h"

namespace host {

namespace {

// The names in the folder held open that saves of the entry `name` left there: regular files
// only (a link or a folder of that naming is not one a save made), each removed from that
// folder without following anything.
std::vector<std::string> RemoveBesideEntry(int folder, const std::string& name) {
  std::vector<std::string> removed;
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return removed;
  DIR* listing = ::fdopendir(listed);
  if (listing == nullptr) {
    ::close(listed);
    return removed;
  }
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string candidate = entry->d_name;
    if (win::IsReplacementTemporary(name, candidate)) stale.push_back(candidate);
  }
  ::closedir(listing);
  for (const std::string& candidate : stale) {
    struct stat status {};
    if (::fstatat(folder, candidate.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode)) {
      continue;
    }
    if (::unlinkat(folder, candidate.c_str(), 0) == 0) removed.push_back(candidate);
  }
  return removed;
}

}  // namespace

std::vector<std::filesystem::path> RemoveStaleTemporaryFiles(const std::filesystem::path& file) {
  std::filesystem::path target = win::LinkTarget(file);
  if (!target.has_parent_path()) target = std::filesystem::path(".") / target;
  std::vector<std::filesystem::path> removed;
  const int folder = ::open(target.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return removed;
  for (const std::string& name : RemoveBesideEntry(folder, target.filename().string())) {
    removed.push_back(target.parent_path() / name);
  }
  ::close(folder);
  return removed;
}

std::vector<std::string> RemoveStaleInstallTemporaries(const win::FileSystem& files,
                                                       const std::string& folder,
                                                       const std::vector<std::string>& names) {
  std::vector<std::string> removed;
  for (const std::string& name : names) {
    const std::string file = folder + "\\" + name;
    win::PlacedEntry entry;
    try {
      // The folder walked from the drive's as every write of the stand-in is: a folder that is
      // missing, or whose path leads out of the sandbox, holds nothing of the host's.
      const win::WindowsPath path = win::ParseWindowsPath(file);
      std::vector<std::string> walked;
      if (path.drive.empty()) walked = {path.server, path.share};
      walked.insert(walked.end(), path.names.begin(), path.names.end());
      entry = win::PlaceBeneath(files.Root(path), walked, win::LastLink::Keep);
    } catch (const vb::Error&) {
      continue;
    }
    for (const std::string& stale : RemoveBesideEntry(entry.folder.Get(), entry.name)) {
      removed.push_back(folder + "\\" + stale);
    }
  }
  return removed;
}

}  // namespace host
