// Whether saving can replace a file: a new file written beside it and renamed over it. Asked at
// start, so that no work is done on a mailbox that cannot be kept, and again before the save.
#pragma once

#include <filesystem>
#include <string>

namespace host {

// Why the file that `path` names (its links followed to `file`) cannot be replaced by saving;
// empty when it can, as far as the system lets it be foreseen: its folder does not exist, cannot
// be written or is marked append-only or immutable; it is a folder, a device or a pipe; it is
// marked append-only or immutable, read-only, another user's in a folder with the sticky bit,
// a mount point, or a deleted file (/proc/self/fd/N).
std::string WhyNotReplaceable(const std::filesystem::path& path, const std::filesystem::path& file);

}  // namespace host
