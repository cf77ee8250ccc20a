#include "platform/win/sandboxed_open.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/vb/error.h"
#include "platform/win/name_match.h"

namespace win {

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

// The entry's folder held by a descriptor of the entry's own.
PlacedEntry Placed(int folder, std::string name) {
  UniqueDescriptor held(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
  if (!held) vb::Raise(vb::kPathFileAccessError);
  return {std::move(held), std::move(name)};
}

struct Step {
  std::string name;
  bool exact;  // a name from a link's target, taken as it is
};

// The entry of the folder whose name equals the given one without letter case; the name as
// given when there is none (what would be made).
std::string MatchingName(int folder, const std::string& name) {
  struct stat status {};
  if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return name;
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return name;
  DIR* entries = ::fdopendir(listing);
  if (entries == nullptr) {
    ::close(listing);
    return name;
  }
  std::string found;
  while (const dirent* entry = ::readdir(entries)) {
    const std::string candidate = entry->d_name;
    if (EqualsIgnoringCase(candidate, name) && (found.empty() || candidate < found)) {
      found = candidate;
    }
  }
  ::closedir(entries);
  return found.empty() ? name : found;
}

std::optional<std::string> ReadLink(int folder, const std::string& name) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t length = ::readlinkat(folder, name.c_str(), target.data(), target.size());
    if (length < 0) return std::nullopt;
    if (static_cast<std::size_t>(length) < target.size()) {
      target.resize(static_cast<std::size_t>(length));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

// The names of an absolute link target below the root, as the root is named or as it really
// is; nothing when the target lies elsewhere.
std::optional<std::vector<std::string>> BelowRoot(const fs::path& target,
                                                  const std::vector<fs::path>& rootNames) {
  for (const fs::path& root : rootNames) {
    const auto [rootEnd, targetAt] =
        std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    if (rootEnd != root.end()) continue;
    std::vector<std::string> names;
    for (auto name = targetAt; name != target.end(); ++name) names.push_back(name->string());
    return names;
  }
  return std::nullopt;
}

std::vector<fs::path> RootNames(const fs::path& root) {
  std::vector<fs::path> names{fs::absolute(root).lexically_normal()};
  std::error_code failed;
  fs::path real = fs::canonical(root, failed);
  if (!failed) names.push_back(std::move(real));
  for (fs::path& name : names) {
    // Without a trailing separator, whose empty last name would match nothing.
    if (!name.has_filename() && name.has_parent_path()) name = name.parent_path();
  }
  return names;
}

}  // namespace

UniqueDescriptor::~UniqueDescriptor() {
  Close();
}

UniqueDescriptor::UniqueDescriptor(UniqueDescriptor&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

UniqueDescriptor& UniqueDescriptor::operator=(UniqueDescriptor&& other) noexcept {
  if (this != &other) {
    Close();
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

int UniqueDescriptor::Close() {
  if (descriptor_ < 0) return 0;
  const int result = ::close(std::exchange(descriptor_, -1));
  return result == 0 ? 0 : errno;
}

PlacedEntry PlaceBeneath(const fs::path& root, const std::vector<std::string>& names,
                         LastLink last) {
  // The root itself is the host's choice and may be reached through links.
  UniqueDescriptor rootFolder(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!rootFolder) vb::Raise(vb::kPathNotFound);
  // The folders from the root down to the current one, so that ".." goes back up.
  std::vector<UniqueDescriptor> folders;
  folders.push_back(std::move(rootFolder));
  std::deque<Step> pending;
  for (const std::string& name : names) pending.push_back({name, false});
  std::optional<std::vector<fs::path>> rootNames;
  int links = 0;

  while (!pending.empty()) {
    Step step = std::move(pending.front());
    pending.pop_front();
    if (step.name.empty() || step.name == ".") continue;
    if (step.name == "..") {
      if (folders.size() == 1) vb::Raise(vb::kPathNotFound);  // out of the root
      folders.pop_back();
      continue;
    }
    const int folder = folders.back().Get();
    const std::string name = step.exact ? step.name : MatchingName(folder, step.name);
    const bool lastStep = pending.empty();

    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) vb::Raise(vb::kPathFileAccessError);
      if (!lastStep) vb::Raise(vb::kPathNotFound);
      return Placed(folder, name);
    }
    if (S_ISLNK(status.st_mode) && !(lastStep && last == LastLink::Keep)) {
      if (++links > kMaxLinks) vb::Raise(vb::kPathNotFound);
      const std::optional<std::string> target = ReadLink(folder, name);
      if (!target || target->empty()) vb::Raise(vb::kPathNotFound);
      const fs::path targetPath(*target);
      std::vector<std::string> targetNames;
      if (targetPath.is_absolute()) {
        if (!rootNames) rootNames = RootNames(root);
        std::optional<std::vector<std::string>> below = BelowRoot(targetPath, *rootNames);
        if (!below) vb::Raise(vb::kPathNotFound);
        targetNames = std::move(*below);
        folders.resize(1);
      } else {
        for (const fs::path& part : targetPath) targetNames.push_back(part.string());
      }
      for (auto part = targetNames.rbegin(); part != targetNames.rend(); ++part) {
        pending.push_front({*part, true});
      }
      continue;
    }
    if (lastStep) return Placed(folder, name);
    UniqueDescriptor next(
        ::openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!next) {
      // A link swapped in since the look: walk the name again.
      if (errno == ELOOP && ++links <= kMaxLinks) {
        pending.push_front({name, true});
        continue;
      }
      vb::Raise(errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? vb::kPathNotFound
                                                                      : vb::kPathFileAccessError);
    }
    folders.push_back(std::move(next));
  }
  // The names led back to a folder above the entry's place (a link to the root): no entry.
  vb::Raise(vb::kPathFileAccessError);
}

int OpenPlaced(const PlacedEntry& entry, int flags, mode_t mode) {
  return ::openat(entry.folder.Get(), entry.name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
}

}  // namespace win
