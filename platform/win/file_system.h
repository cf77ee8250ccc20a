// The machine's file system: Windows path texts ("C:\Users\jsmith\Documents\a.txt") mapped
// onto a sandbox folder of the host (drive C: is <sandbox>/C, a share \\server\share is
// <sandbox>/UNC/server/share), never reaching outside it: a path that leads out of its drive's
// or the shares' folder, through ".." or a symbolic link, raises 76. Names compare without
// letter case and keep the case they were made with. Failures raise Visual Basic's error numbers;
// every change is recorded in the transcript as a "file" entry.
//
// A write counts once its bytes are written and the file closed without error: a file written
// whole goes to a new file beside it that is then renamed over it, so that a write that fails
// (61 on a full disk, 57 on a failing device) leaves the old file as it was; an append that
// fails cuts the file back to what it held. Appends to one file from several processes take
// turns under the file's lock, each one's bytes whole; on a file system that has no locks (NFS
// without its lock service) they append without one, and a failed append leaves a file it made
// in place, empty, since another may be appending to it. A file to append to that has other
// (hard) links is refused, 76, as a link out is: the bytes would reach the other file too.
// Nothing that failed is recorded.
//
// The checks go by name; the operation itself then walks the checked path from the drive's
// folder by descriptors and opens, makes, renames or removes the last entry without following
// a link there (platform/win/sandboxed_open.h), so a link swapped in meanwhile leads nowhere.
//
// Injected faults apply to every path the pattern matches and to everything below it:
//   ReadOnly      writes, appends, deletes, renames and new entries raise 75;
//   Locked        (open in another program) every read and change raises 70;
//   AccessDenied  every read and change raises 75;
//   DiskFull      (the device is full) writes, appends, copies and new entries raise 61;
//   DeviceError   (the device fails) every read and change raises 57.
// Existence tests, Dir and FileLen read only the folder entry and are never refused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/file_lock.h"
#include "platform/win/sandboxed_open.h"
#include "platform/win/windows_path.h"

namespace win {

// Dir's attribute argument.
enum DirAttributes : int {
  vbNormal = 0,      // files
  vbDirectory = 16,  // files and folders
};

enum class FileFault { ReadOnly, Locked, AccessDenied, DiskFull, DeviceError };

class FileSystem {
 public:
  explicit FileSystem(std::filesystem::path sandbox);

  // Where a Windows path text lives in the sandbox, for tests to look inside.
  std::filesystem::path HostPath(std::string_view path) const;
  // The sandbox's folder of the path's drive, or the one that holds the shares.
  std::filesystem::path Root(const WindowsPath& path) const;

  // False also for a path text that Windows would refuse.
  bool FileExists(std::string_view path) const;
  bool FolderExists(std::string_view path) const;

  // Names (not paths) matching the pattern's last name, wildcards "*" and "?" allowed, in a
  // stable order; a pattern ending in "\" lists the whole folder. Never lists "." or "..";
  // a missing folder gives no names.
  std::vector<std::string> Dir(std::string_view pattern, int attributes = vbNormal) const;

  void MkDir(std::string_view path);  // 75 when it exists, 76 when its parent is missing
  void RmDir(std::string_view path);  // 76 when missing, 75 when not empty
  // Deletes the files matching the pattern; 53 when none does, 76 when the folder is missing.
  void Kill(std::string_view pattern);

  // 53 when the file is missing, 76 when its folder is, 75 for a folder.
  std::string ReadAllBytes(std::string_view path) const;
  // The file's bytes read through the ANSI code page (Windows-1252), as UTF-8 text.
  std::string ReadAllText(std::string_view path) const;
  // Creates or replaces the file; 76 when its folder is missing, 75 for a folder.
  void WriteAll(std::string_view path, std::string_view bytes);
  // WriteAll as an installer writes the files it ships, before any add-in runs: checked and
  // refused alike, but not recorded in the transcript.
  void InstallFile(std::string_view path, std::string_view bytes);
  void Append(std::string_view path, std::string_view bytes);
  // Put: writes at a 1-based byte position, creating the file and filling a gap with zero
  // bytes; a position below 1 raises 63.
  void WriteBinaryAt(std::string_view path, std::int64_t position, std::string_view bytes);
  std::int64_t FileLen(std::string_view path) const;  // 53 unless it is a file
  // Copies a file, replacing the destination.
  void FileCopy(std::string_view source, std::string_view destination);
  // Renames or moves a file or folder; 53 when missing, 58 when the new name is taken.
  void Name(std::string_view oldPath, std::string_view newPath);

  // The pattern is a path text with wildcards, matched without letter case against the whole
  // path ("*" also spans "\").
  void InjectFailure(std::string_view pathPattern, FileFault fault);
  void ClearFailures() { failures_.clear(); }

  // The call that locks a file to append to it, flock's own (nullptr) unless a test puts another
  // in its place (to play a file system that has no locks).
  using LockCall = win::LockCall;
  void SetLockCall(LockCall lock) { lockCall_ = lock; }

 private:
  // Remove: deleting and renaming, which need no room on the device.
  enum class Access { Read, Write, Remove };
  struct Failure {
    std::string pattern;
    FileFault fault;
  };

  std::filesystem::path Resolve(const WindowsPath& path) const;
  // The entry the path names, its folder held open (see sandboxed_open.h).
  PlacedEntry Place(const WindowsPath& path, LastLink last) const;
  void CheckFaults(const WindowsPath& path, Access access) const;
  // Resolves a path that names a file to write: raises 75 for a folder, 76 when the folder
  // it goes into is missing.
  std::filesystem::path ResolveForWrite(const WindowsPath& path) const;
  void WriteWhole(const WindowsPath& path, std::string_view bytes);

  std::filesystem::path sandbox_;
  std::vector<Failure> failures_;
  LockCall lockCall_ = nullptr;
};

}  // namespace win
