#include "platform/win/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <string>
#include <string_view>

namespace win {

namespace {

// The temporary file's name: the file's own with this and six characters of mkostemp's.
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

// The new file takes the old one's permissions and owner; a file made anew takes what any new
// file gets.
std::error_code TakeOverIdentity(int descriptor, const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) {
    if (::fchmod(descriptor, 0666 & ~CurrentUmask()) != 0) return LastError();
    return {};
  }
  if (::fchown(descriptor, status.st_uid, status.st_gid) != 0) {
    // Only the superuser may give a file away; the user's own file keeps its owner anyway.
  }
  if (::fchmod(descriptor, status.st_mode & 07777) != 0) return LastError();
  return {};
}

// The whole text, on the disk and not only in the system's buffers.
std::error_code WriteDurably(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    if (written == 0) return std::make_error_code(std::errc::io_error);
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(descriptor) != 0) return LastError();
  return {};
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
  // A name of its own beside the file, so that two writers, or a temporary file left by a
  // crash, never get in each other's way.
  std::string temporary =
      file.string() + std::string(kTemporarySuffix) + std::string(kTemporaryLetters, 'X');
  const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) return LastError();
  std::error_code failed = TakeOverIdentity(descriptor, file);
  if (!failed) failed = WriteDurably(descriptor, text);
  if (::close(descriptor) != 0 && !failed) failed = LastError();
  if (!failed && ::rename(temporary.c_str(), file.c_str()) != 0) failed = LastError();
  if (failed) ::unlink(temporary.c_str());
  return failed;
}

}  // namespace win
