#include "platform/win/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace win {

namespace {

// The temporary file's name: the file's own with this and six random letters or digits.
constexpr std::string_view kTemporarySuffix = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;

std::error_code LastError() {
  return {errno, std::generic_category()};
}

// The process's file-creation mask, read without setting it: umask() can only be read by
// changing it, which would let another thread's new file escape the mask for that moment.
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with("Umask:")) continue;
    const std::size_t digits = std::min(line.find_first_not_of(" \t", 6), line.size());
    unsigned mask = 0;
    const auto read = std::from_chars(line.data() + digits, line.data() + line.size(), mask, 8);
    if (read.ec == std::errc() && mask <= 0777) return static_cast<mode_t>(mask);
    break;
  }
  return 022;  // the usual mask, where the system does not tell
}

// The new file takes the old one's permissions and owner; a file made anew (or a link replaced)
// takes what any new file gets.
std::error_code TakeOverIdentity(int descriptor, int folder, const std::string& name) {
  struct stat status {};
  if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
      S_ISLNK(status.st_mode)) {
    if (::fchmod(descriptor, 0666 & ~CurrentUmask()) != 0) return LastError();
    return {};
  }
  if (::fchown(descriptor, status.st_uid, status.st_gid) != 0) {
    // Only the superuser may give a file away; the user's own file keeps its owner anyway.
  }
  if (::fchmod(descriptor, status.st_mode & 07777) != 0) return LastError();
  return {};
}

// The whole text, in the system's buffers and, when asked, on the disk.
std::error_code WriteWhole(int descriptor, std::string_view text, Flush flush) {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    if (written == 0) return std::make_error_code(std::errc::io_error);
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  if (flush == Flush::ToTheDisk && ::fsync(descriptor) != 0) return LastError();
  return {};
}

// A new file of a name of its own beside the entry (mkostemp's way, in a folder held open):
// two writers, or a temporary file left by a crash, never get in each other's way.
int MakeTemporary(int folder, const std::string& name, std::string& temporary) {
  static constexpr std::string_view kLetters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  for (int tries = 0; tries < 100; ++tries) {
    temporary = name + std::string(kTemporarySuffix);
    for (std::size_t i = 0; i < kTemporaryLetters; ++i) temporary += kLetters[pick(random)];
    const int descriptor = ::openat(folder, temporary.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

}  // namespace

std::filesystem::path LinkTarget(const std::filesystem::path& path) {
  std::filesystem::path file = path;
  // As many links as the system follows; a longer chain, or a loop, is left a link, which
  // ReplaceFileContents refuses rather than replace it with a plain file.
  for (int links = 0; links < 40; ++links) {
    std::error_code failed;
    if (!std::filesystem::is_symlink(file, failed)) break;
    const std::filesystem::path target = std::filesystem::read_symlink(file, failed);
    if (failed) break;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return file;
}

std::string NotARegularFile(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    return errno == ELOOP ? "a link that leads nowhere it can be followed" : "";
  }
  switch (status.st_mode & S_IFMT) {
    case S_IFREG:
      return "";
    case S_IFDIR:
      return "a folder";
    case S_IFCHR:
      return "a character device";
    case S_IFBLK:
      return "a block device";
    case S_IFIFO:
      return "a named pipe (FIFO)";
    case S_IFSOCK:
      return "a socket";
    default:
      return "not a regular file";
  }
}

bool IsReplacementTemporary(const std::filesystem::path& file,
                            const std::filesystem::path& candidate) {
  if (candidate.parent_path() != file.parent_path()) return false;
  const std::string prefix = file.filename().string() + std::string(kTemporarySuffix);
  const std::string name = candidate.filename().string();
  if (name.size() != prefix.size() + kTemporaryLetters || !name.starts_with(prefix)) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letter) return false;
  }
  return true;
}

std::error_code ReplaceFileContents(const std::filesystem::path& path, std::string_view text) {
  const std::filesystem::path file = LinkTarget(path);
  if (std::error_code ignored; std::filesystem::is_symlink(file, ignored)) {
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
  }
  const std::filesystem::path folderPath = file.has_parent_path() ? file.parent_path() : ".";
  const int folder = ::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return LastError();
  const std::error_code failed =
      ReplaceFileContentsAt(folder, file.filename().string(), text, Flush::ToTheDisk);
  ::close(folder);
  return failed;
}

std::error_code ReplaceFileContentsAt(int folder, const std::string& name, std::string_view text,
                                      Flush flush) {
  std::string temporary;
  const int descriptor = MakeTemporary(folder, name, temporary);
  if (descriptor < 0) return LastError();
  std::error_code failed = TakeOverIdentity(descriptor, folder, name);
  if (!failed) failed = WriteWhole(descriptor, text, flush);
  if (::close(descriptor) != 0 && !failed) failed = LastError();
  if (!failed && ::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
    failed = LastError();
  }
  if (failed) ::unlinkat(folder, temporary.c_str(), 0);
  return failed;
}

std::error_code WriteNewFile(const std::filesystem::path& file, std::string_view text) {
  const int descriptor =
      ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (descriptor < 0) return LastError();
  std::error_code failed = WriteWhole(descriptor, text, Flush::ToTheDisk);
  // Emptied first: a folder marked append-only refuses the removal, and what stays there must
  // not pass for the whole text.
  if (failed) {
    [[maybe_unused]] const int emptied = ::ftruncate(descriptor, 0);
  }
  if (::close(descriptor) != 0 && !failed) failed = LastError();
  if (failed) ::unlink(file.c_str());
  return failed;
}

}  // namespace win
