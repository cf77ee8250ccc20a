// A save killed in the middle (kill -9, a power cut) leaves its temporary file beside the file
// it was replacing. The next start removes those of the host's own naming, once it holds the
// file's lock, so that no other run can be writing one of them.
#pragma once

#include <filesystem>
#include <vector>

namespace host {

// Removes the temporary files that saves of `file` (the file itself, links followed) left
// beside it: regular files of that naming only, nothing else. Returns those removed.
std::vector<std::filesystem::path> RemoveStaleTemporaryFiles(const std::filesystem::path& file);

}  // namespace host
