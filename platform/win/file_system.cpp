#include "platform/win/file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/transcript/transcript.h"
#include "platform/vb/error.h"
#include "platform/win/ansi.h"
#include "platform/win/file_error_numbers.h"
#include "platform/win/file_lock.h"
#include "platform/win/file_replacement.h"
#include "platform/win/name_match.h"

namespace win {

namespace fs = std::filesystem;

namespace {

constexpr vb::Long kBadRecordNumber = 63;

// The entry of the folder whose name equals the given one without letter case; the name as
// given when there is none (what would be created).
std::string ExistingName(const fs::path& folder, const std::string& name) {
  std::error_code error;
  if (fs::exists(folder / name, error)) return name;
  std::string found;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string candidate = entry.path().filename().string();
    if (EqualsIgnoringCase(candidate, name) && (found.empty() || candidate < found)) {
      found = candidate;
    }
  }
  return found.empty() ? name : found;
}

bool IsFolder(const fs::path& host) {
  std::error_code error;
  return fs::is_directory(host, error);
}

bool IsFile(const fs::path& host) {
  std::error_code error;
  return fs::is_regular_file(host, error);
}

bool Exists(const fs::path& host) {
  std::error_code error;
  return fs::exists(host, error);
}

// Without a trailing "\", so that "C:\" and "C:" compare alike.
std::string FaultKey(std::string text) {
  for (char& c : text) {
    if (c == '/') c = '\\';
  }
  while (text.size() > 1 && text.back() == '\\') text.pop_back();
  return text;
}

// The whole file, read from the entry held open; a link swapped in is not followed.
std::string ReadFile(const PlacedEntry& entry) {
  // A named pipe swapped in after the check is not waited on: it is refused as no regular file.
  UniqueDescriptor file(OpenPlaced(entry, O_RDONLY | O_NONBLOCK));
  if (!file) RaiseFileError(errno);
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0) RaiseFileError(errno);
  if (!S_ISREG(status.st_mode)) vb::Raise(vb::kPathFileAccessError);
  // One read of the whole file: reading it piece by piece costs more than the rest of what the
  // add-in does with a small file.
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) RaiseFileError(errno);
    if (got == 0) break;  // shorter than it was a moment ago
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

// A file Windows marks read-only cannot be opened for writing, though its folder could take
// a new one.
void RefuseReadOnlyFile(const PlacedEntry& entry) {
  if (::faccessat(entry.folder.Get(), entry.name.c_str(), W_OK,
                  AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0 &&
      errno != ENOENT) {
    RaiseFileError(errno);
  }
}

// The whole file replaced: a new file written, closed and renamed over the old one, so that a
// full disk leaves the old contents as they were.
void ReplaceFile(const PlacedEntry& entry, std::string_view bytes) {
  RefuseReadOnlyFile(entry);
  const std::error_code failed =
      ReplaceFileContentsAt(entry.folder.Get(), entry.name, bytes, Flush::ToTheSystem);
  if (failed) RaiseFileError(failed.value());
}

// Writes every byte; false with errno set when it could not. `written` counts the bytes that
// went, all or some.
bool WriteEvery(int descriptor, std::string_view bytes, std::size_t& written) {
  written = 0;
  while (written < bytes.size()) {
    const ssize_t wrote = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return false;
    if (wrote == 0) {
      errno = EIO;
      return false;
    }
    written += static_cast<std::size_t>(wrote);
  }
  return true;
}

// Appends and their take-backs are made under the file's own lock (flock), which every append
// of the stand-in takes: two processes appending to one log at once (two hosts on one sandbox)
// then write their bytes whole, one after the other, and a take-back cuts only bytes that are
// provably this append's and the file's last. A program that appends without the lock is not
// held back; its bytes are never cut, since the file's size then tells they came in between.
// Another append holds the lock for a moment only; one held for longer is some other program
// keeping the file to itself, which is told as Windows tells a file in use (Permission denied)
// rather than waited on for ever. On a file system that has no locks (NFS without its lock
// service) the append goes on without one (false), as it did before appends took the lock: its
// bytes still go to the file's end, but nothing makes the take-back's check and cut one step
// any more, so it does less (see TakeBack).
bool LockForAppending(int descriptor, FileSystem::LockCall lock) {
  constexpr auto kLongestWait = std::chrono::seconds(10);
  static_assert(ENOTSUP == EOPNOTSUPP, "a file system without locks answers either");
  const int error = LockWithin(descriptor, LOCK_EX, kLongestWait, lock);
  if (error == 0) return true;
  if (error == ENOLCK || error == EOPNOTSUPP) return false;
  if (error == EWOULDBLOCK) vb::Raise(vb::kPermissionDenied);
  RaiseFileError(error);
}

// A file opened to append to: whether this append made it, and whether it holds the file's lock
// (not on a file system that has none).
struct FileToAppend {
  UniqueDescriptor file;
  bool made = false;
  bool locked = false;
};

// Opens the entry to append to it, made when missing, and locks it. Never waits on a named pipe
// planted there: it is opened without blocking and then refused as no regular file. A file with
// another link is refused as a link out of the sandbox is: the bytes would land in that other
// file too, wherever it is.
FileToAppend OpenToAppend(const PlacedEntry& entry, FileSystem::LockCall lock) {
  constexpr int kAppend = O_WRONLY | O_APPEND | O_NONBLOCK;
  // An append that made the file and failed removes it while holding the lock: one that opened
  // it meanwhile finds it gone once it has the lock, and opens (or makes) it again.
  constexpr int kMostTries = 100;
  for (int tries = 0;; ++tries) {
    bool made = false;
    UniqueDescriptor file(OpenPlaced(entry, kAppend));
    if (!file && errno == ENOENT) {
      file = UniqueDescriptor(OpenPlaced(entry, kAppend | O_CREAT | O_EXCL, 0666));
      made = static_cast<bool>(file);
      // Another process made it in between: open theirs. It may be gone again by then (made
      // by a failed append and taken back), so both opens are tried anew.
      if (!file && errno == EEXIST && tries < kMostTries) continue;
    }
    if (!file) RaiseFileError(errno);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) RaiseFileError(errno);
    if (!S_ISREG(status.st_mode)) vb::Raise(vb::kPathFileAccessError);
    const bool locked = LockForAppending(file.Get(), lock);
    if (::fstat(file.Get(), &status) != 0) RaiseFileError(errno);
    if (status.st_nlink == 0) {
      if (tries < kMostTries) continue;
      vb::Raise(vb::kPathFileAccessError);
    }
    if (status.st_nlink > 1) vb::Raise(vb::kPathNotFound);
    return {std::move(file), made, locked};
  }
}

// Takes a failed append's bytes back: the `written` bytes after `start` (the file's size when it
// was opened and locked), but only while the file holds exactly those, so that nothing another
// program added is cut. Under the file's lock (`locked`) that check and the cut are one step,
// and a file this append made, holding only them, is removed when its name still leads to it:
// an append that opened it meanwhile finds it gone once it has the lock. Without the lock
// neither holds: the file this append made is never removed, since another append may have it
// open and write its line into it, which would be lost with it (the file stays, empty); and
// another program's bytes that land between the check and the cut are cut with this append's.
void TakeBack(const PlacedEntry& entry, int descriptor, const FileToAppend& target, off_t start,
              std::size_t written) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || status.st_size != start + static_cast<off_t>(written)) {
    return;
  }
  if (target.made && target.locked && start == 0) {
    struct stat named {};
    if (::fstatat(entry.folder.Get(), entry.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == status.st_dev && named.st_ino == status.st_ino &&
        ::unlinkat(entry.folder.Get(), entry.name.c_str(), 0) == 0) {
      return;
    }
  }
  if (::ftruncate(descriptor, start) != 0) {
    // The append's own failure is the one to report.
  }
}

// The bytes added at the end. When they cannot all be written and closed, this append's bytes
// are taken back off the file (or the file removed when this made it under the lock), so that
// no part of a line stays behind.
void AppendFile(const PlacedEntry& entry, std::string_view bytes, FileSystem::LockCall lock) {
  FileToAppend target = OpenToAppend(entry, lock);
  UniqueDescriptor& file = target.file;
  struct stat before {};
  if (::fstat(file.Get(), &before) != 0) RaiseFileError(errno);
  std::size_t written = 0;
  int failed = WriteEvery(file.Get(), bytes, written) ? 0 : errno;
  // Closing tells what a delayed write could not do. A second descriptor of the same open file
  // keeps the lock (when there is one) through the close, for the take-back.
  UniqueDescriptor locked(::fcntl(file.Get(), F_DUPFD_CLOEXEC, 0));
  if (const int closing = file.Close(); closing != 0 && failed == 0) failed = closing;
  if (failed == 0) return;
  if (locked) TakeBack(entry, locked.Get(), target, before.st_size, written);
  RaiseFileError(failed);
}

// Where the host path really leads, every link followed; nothing when it goes through a link
// that leads nowhere (writing there would make the link's target, wherever that is).
std::optional<fs::path> RealPath(const fs::path& host) {
  std::error_code error;
  fs::path existing = fs::absolute(host, error);
  if (error) return std::nullopt;
  // An entry another process removes between the two looks (a log another host made and took
  // back) is looked for again, as missing.
  for (int tries = 0; tries < 3; ++tries) {
    // The names below the deepest entry that is there; a link counts as there, even dangling.
    fs::path deepest = existing;
    std::vector<fs::path> missing;
    while (deepest.has_relative_path() && !fs::exists(fs::symlink_status(deepest, error))) {
      missing.push_back(deepest.filename());
      deepest = deepest.parent_path();
    }
    fs::path real = fs::canonical(deepest, error);
    if (error == std::errc::no_such_file_or_directory) continue;
    if (error) return std::nullopt;
    for (auto name = missing.rbegin(); name != missing.rend(); ++name) real /= *name;
    return real;
  }
  return std::nullopt;
}

bool LiesWithin(const fs::path& host, const fs::path& folder) {
  const std::optional<fs::path> real = RealPath(host);
  const std::optional<fs::path> realFolder = RealPath(folder);
  if (!real || !realFolder) return false;
  return std::mismatch(realFolder->begin(), realFolder->end(), real->begin(), real->end()).first ==
         realFolder->end();
}

std::string ByteCount(std::size_t count) {
  return "(" + std::to_string(count) + (count == 1 ? " byte)" : " bytes)");
}

}  // namespace

FileSystem::FileSystem(fs::path sandbox) : sandbox_(std::move(sandbox)) {}

fs::path FileSystem::Resolve(const WindowsPath& path) const {
  // A drive's folder, or the one that holds the shares.
  const fs::path root = Root(path);
  // The drive's folder is the sandbox's own: a link in its place must not take every path out.
  if (!LiesWithin(root, sandbox_)) vb::Raise(vb::kPathNotFound);
  fs::path host = root;
  if (path.drive.empty()) {
    host /= ExistingName(host, path.server);
    host /= ExistingName(host, path.share);
  }
  for (const std::string& name : path.names) host /= ExistingName(host, name);
  // A link on the way may still lead out of the root: to the host's own disk, or to the
  // sandbox's settings and mailbox beside the drives.
  if (!LiesWithin(host, root)) vb::Raise(vb::kPathNotFound);
  return host;
}

void FileSystem::CheckFaults(const WindowsPath& path, Access access) const {
  for (WindowsPath current = path;; current = current.Parent()) {
    const std::string key = FaultKey(current.Text());
    for (const Failure& failure : failures_) {
      if (!MatchesWildcard(key, failure.pattern)) continue;
      switch (failure.fault) {
        case FileFault::ReadOnly:
          if (access != Access::Read) vb::Raise(vb::kPathFileAccessError);
          break;
        case FileFault::Locked:
          vb::Raise(vb::kPermissionDenied);
        case FileFault::AccessDenied:
          vb::Raise(vb::kPathFileAccessError);
        case FileFault::DiskFull:
          if (access == Access::Write) vb::Raise(vb::kDiskFull);
          break;
        case FileFault::DeviceError:
          vb::Raise(vb::kDeviceIOError);
      }
    }
    if (current.names.empty()) return;
  }
}

PlacedEntry FileSystem::Place(const WindowsPath& path, LastLink last) const {
  std::vector<std::string> names;
  if (path.drive.empty()) names = {path.server, path.share};
  names.insert(names.end(), path.names.begin(), path.names.end());
  return PlaceBeneath(Root(path), names, last);
}

fs::path FileSystem::Root(const WindowsPath& path) const {
  return sandbox_ / (path.drive.empty() ? "UNC" : path.drive.substr(0, 1));
}

fs::path FileSystem::ResolveForWrite(const WindowsPath& path) const {
  const fs::path host = Resolve(path);
  if (path.names.empty() || IsFolder(host)) vb::Raise(vb::kPathFileAccessError);
  if (!IsFolder(host.parent_path())) vb::Raise(vb::kPathNotFound);
  return host;
}

fs::path FileSystem::HostPath(std::string_view path) const {
  return Resolve(ParseWindowsPath(path));
}

bool FileSystem::FileExists(std::string_view path) const {
  try {
    return IsFile(HostPath(path));
  } catch (const vb::Error&) {
    return false;
  }
}

bool FileSystem::FolderExists(std::string_view path) const {
  try {
    return IsFolder(HostPath(path));
  } catch (const vb::Error&) {
    return false;
  }
}

std::vector<std::string> FileSystem::Dir(std::string_view pattern, int attributes) const {
  const bool wholeFolder = pattern.ends_with('\\') || pattern.ends_with('/');
  WindowsPath folder = ParseWindowsPath(pattern, /*wildcardsInLastName=*/true);
  std::string namePattern = "*";
  if (!wholeFolder) {
    if (folder.names.empty()) return {};
    namePattern = folder.names.back();
    folder.names.pop_back();
  }

  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(Resolve(folder), error)) {
    const bool wanted = entry.is_regular_file(error) ||
                        ((attributes & vbDirectory) != 0 && entry.is_directory(error));
    const std::string name = entry.path().filename().string();
    if (wanted && MatchesWildcard(name, namePattern)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return LessIgnoringCase(a, b); });
  return names;
}

void FileSystem::MkDir(std::string_view path) {
  const WindowsPath parsed = ParseWindowsPath(path);
  CheckFaults(parsed, Access::Write);
  const fs::path host = Resolve(parsed);
  if (parsed.names.empty() || Exists(host)) vb::Raise(vb::kPathFileAccessError);
  if (!IsFolder(host.parent_path())) vb::Raise(vb::kPathNotFound);
  const PlacedEntry entry = Place(parsed, LastLink::Keep);
  if (::mkdirat(entry.folder.Get(), entry.name.c_str(), 0777) != 0) RaiseFileError(errno);
  transcript::Record("file", "made folder " + parsed.Text());
}

void FileSystem::RmDir(std::string_view path) {
  const WindowsPath parsed = ParseWindowsPath(path);
  CheckFaults(parsed, Access::Remove);
  const fs::path host = Resolve(parsed);
  if (!IsFolder(host)) vb::Raise(vb::kPathNotFound);
  std::error_code error;
  if (parsed.names.empty() || !fs::is_empty(host, error)) vb::Raise(vb::kPathFileAccessError);
  const PlacedEntry entry = Place(parsed, LastLink::Keep);
  if (::unlinkat(entry.folder.Get(), entry.name.c_str(), AT_REMOVEDIR) != 0) RaiseFileError(errno);
  transcript::Record("file", "removed folder " + parsed.Text());
}

void FileSystem::Kill(std::string_view pattern) {
  const WindowsPath parsed = ParseWindowsPath(pattern, /*wildcardsInLastName=*/true);
  if (parsed.names.empty()) vb::Raise(vb::kFileNotFound);
  const WindowsPath folder = parsed.Parent();
  if (!IsFolder(Resolve(folder))) vb::Raise(vb::kPathNotFound);

  const std::vector<std::string> names = Dir(parsed.Text(), vbNormal);
  if (names.empty()) vb::Raise(vb::kFileNotFound);
  for (const std::string& name : names) {
    WindowsPath file = folder;
    file.names.push_back(name);
    CheckFaults(file, Access::Remove);
    Resolve(file);  // a link out of the drive is refused, not removed
    const PlacedEntry entry = Place(file, LastLink::Keep);
    if (::unlinkat(entry.folder.Get(), entry.name.c_str(), 0) != 0) RaiseFileError(errno);
    transcript::Record("file", "deleted " + file.Text());
  }
}

std::string FileSystem::ReadAllBytes(std::string_view path) const {
  const WindowsPath parsed = ParseWindowsPath(path);
  CheckFaults(parsed, Access::Read);
  const fs::path host = Resolve(parsed);
  if (IsFolder(host)) vb::Raise(vb::kPathFileAccessError);
  if (!IsFolder(host.parent_path())) vb::Raise(vb::kPathNotFound);
  if (!IsFile(host)) vb::Raise(vb::kFileNotFound);
  return ReadFile(Place(parsed, LastLink::Follow));
}

std::string FileSystem::ReadAllText(std::string_view path) const {
  return FromAnsi(ReadAllBytes(path));
}

void FileSystem::WriteAll(std::string_view path, std::string_view bytes) {
  const WindowsPath parsed = ParseWindowsPath(path);
  WriteWhole(parsed, bytes);
  transcript::Record("file", "written " + parsed.Text() + " " + ByteCount(bytes.size()));
}

void FileSystem::InstallFile(std::string_view path, std::string_view bytes) {
  WriteWhole(ParseWindowsPath(path), bytes);
}

void FileSystem::WriteWhole(const WindowsPath& path, std::string_view bytes) {
  CheckFaults(path, Access::Write);
  ResolveForWrite(path);
  ReplaceFile(Place(path, LastLink::Follow), bytes);
}

void FileSystem::Append(std::string_view path, std::string_view bytes) {
  const WindowsPath parsed = ParseWindowsPath(path);
  CheckFaults(parsed, Access::Write);
  ResolveForWrite(parsed);
  AppendFile(Place(parsed, LastLink::Follow), bytes, lockCall_ != nullptr ? lockCall_ : ::flock);
  transcript::Record("file", "appended " + parsed.Text() + " " + ByteCount(bytes.size()));
}

void FileSystem::WriteBinaryAt(std::string_view path, std::int64_t position,
                               std::string_view bytes) {
  if (position < 1) vb::Raise(kBadRecordNumber, "Bad record number");
  const WindowsPath parsed = ParseWindowsPath(path);
  CheckFaults(parsed, Access::Write);
  const fs::path host = ResolveForWrite(parsed);
  const PlacedEntry entry = Place(parsed, LastLink::Follow);
  std::string content = IsFile(host) ? ReadFile(entry) : std::string();
  const auto offset = static_cast<std::size_t>(position - 1);
  if (content.size() < offset + bytes.size()) content.resize(offset + bytes.size(), '\0');
  content.replace(offset, bytes.size(), bytes);
  ReplaceFile(entry, content);
  transcript::Record("file", "written " + parsed.Text() + " at " + std::to_string(position) + " " +
                                 ByteCount(bytes.size()));
}

std::int64_t FileSystem::FileLen(std::string_view path) const {
  const fs::path host = HostPath(path);
  std::error_code error;
  const std::uintmax_t size = fs::file_size(host, error);
  if (error || !IsFile(host)) vb::Raise(vb::kFileNotFound);
  return static_cast<std::int64_t>(size);
}

void FileSystem::FileCopy(std::string_view source, std::string_view destination) {
  const WindowsPath from = ParseWindowsPath(source);
  const WindowsPath to = ParseWindowsPath(destination);
  CheckFaults(from, Access::Read);
  CheckFaults(to, Access::Write);
  const fs::path fromHost = Resolve(from);
  if (IsFolder(fromHost)) vb::Raise(vb::kPathFileAccessError);
  if (!IsFile(fromHost)) vb::Raise(vb::kFileNotFound);
  ResolveForWrite(to);
  const std::string bytes = ReadFile(Place(from, LastLink::Follow));
  ReplaceFile(Place(to, LastLink::Follow), bytes);
  transcript::Record("file", "copied " + from.Text() + " to " + to.Text());
}

void FileSystem::Name(std::string_view oldPath, std::string_view newPath) {
  const WindowsPath from = ParseWindowsPath(oldPath);
  const WindowsPath to = ParseWindowsPath(newPath);
  CheckFaults(from, Access::Remove);
  CheckFaults(to, Access::Remove);
  const fs::path fromHost = Resolve(from);
  if (from.names.empty() || !Exists(fromHost)) vb::Raise(vb::kFileNotFound);
  if (to.names.empty()) vb::Raise(vb::kPathFileAccessError);
  // The same entry under another letter case is a rename, not a clash.
  const fs::path existing = Resolve(to);
  if (Exists(existing) && existing != fromHost) vb::Raise(vb::kFileAlreadyExists);
  const fs::path toFolder = Resolve(to.Parent());
  if (!IsFolder(toFolder)) vb::Raise(vb::kPathNotFound);
  const PlacedEntry fromEntry = Place(from, LastLink::Keep);
  PlacedEntry toEntry = Place(to, LastLink::Keep);
  toEntry.name = to.names.back();  // the new name as given, also when only its case changes
  if (::renameat(fromEntry.folder.Get(), fromEntry.name.c_str(), toEntry.folder.Get(),
                 toEntry.name.c_str()) != 0) {
    RaiseFileError(errno);
  }
  transcript::Record("file", "renamed " + from.Text() + " to " + to.Text());
}

void FileSystem::InjectFailure(std::string_view pathPattern, FileFault fault) {
  failures_.push_back(Failure{FaultKey(std::string(pathPattern)), fault});
}

}  // namespace win
