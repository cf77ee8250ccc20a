// Whether saving can replace a file: a new file written beside it and renamed over it. The host
// asks it at start for the mailbox and the settings file, so that no work is done on a file that
// cannot be kept, and again before the mailbox's save.
#pragma once

#include <filesystem>
#include <string>

namespace win {

// Why the file that `path` names (its links followed to `file`) cannot be replaced by saving;
// empty when it can, as far as the system lets it be foreseen: its folder does not exist, cannot
// be written or is marked append-only or immutable; it is a folder, a device or a pipe; it is
// marked append-only or immutable, read-only, another user's in a folder with the sticky bit,
// a mount point, or a deleted file (/proc/self/fd/N).
std::string WhyNotReplaceable(const std::filesystem::path& path, const std::filesystem::path& file);

}  // namespace win
