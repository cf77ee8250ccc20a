// A lock on a lock file of its own beside a file that more than one process keeps (FILE.lock),
// held while the object lives: exclusive, or shared with others who take it shared. The lock
// file is made when missing, never through a symbolic link, and a pipe or device planted in its
// place is not opened as one; the file stays when the lock ends (removing it would let a third
// holder lock a file that a second one is about to lock).
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace win {

// What is locked: a lock file of its own, made when missing, or a file that is there already
// (never made: when it is missing nothing is held and Error() is ENOENT).
enum class LockOn { kLockFile, kExistingFile };

// Whether the lock is waited for (a short read, change and write that others take in turn) or
// only tried (a lock held for a whole run, which another holder may keep for hours).
enum class LockWait { kTry, kWait };

enum class LockKind { kExclusive, kShared };

// The call that takes a lock, flock's own unless a test puts another in its place.
using LockCall = int (*)(int descriptor, int operation);

// A wait with no end: the lock is waited for until had.
inline constexpr std::chrono::milliseconds kWaitForever = std::chrono::milliseconds::max();

// Locks the descriptor through `lock` (`operation` LOCK_EX or LOCK_SH), trying again every few
// milliseconds while another holder keeps it, for up to `longest` (0: tried once; kWaitForever:
// waited for until had). 0 when had; else the errno: EWOULDBLOCK when another holder kept it
// past `longest`, any other failure of the call at once. An interrupted call is tried again.
int LockWithin(int descriptor, int operation, std::chrono::milliseconds longest, LockCall lock);

class FileLock {
 public:
  FileLock(const std::filesystem::path& lockFile, LockWait wait, LockOn on = LockOn::kLockFile,
           LockKind kind = LockKind::kExclusive);
  // Waits for another holder up to `longest`, then gives up (Error() EWOULDBLOCK).
  FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds longest,
           LockOn on = LockOn::kLockFile, LockKind kind = LockKind::kExclusive);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return descriptor_ >= 0; }
  // Why the lock is not held, as errno: EWOULDBLOCK when another holder has it (only tried),
  // ELOOP when the file is a symbolic link, EINVAL when it is no regular file (a folder, a pipe,
  // a device); 0 when held.
  int Error() const { return error_; }
  // The same in words, "cannot lock FILE: REASON"; empty when held.
  std::string Failure() const;

  // Turns the exclusive lock held into a shared one. flock does not change a lock at once: it
  // lets go of the old one, then takes the new, and another process may take the lock
  // exclusively in between; its holder is waited for, up to `longest`. False when the shared
  // lock was not had by then: nothing is held any more (Error() tells why, EWOULDBLOCK when
  // another kept it).
  bool Share(std::chrono::milliseconds longest);

 private:
  // Takes the lock of the kind on the descriptor held open, waiting up to `longest`; when it is
  // not had, the descriptor is closed and Error() tells why.
  bool Take(LockKind kind, std::chrono::milliseconds longest);

  std::filesystem::path lockFile_;
  int descriptor_ = -1;
  int error_ = 0;
};

}  // namespace win
