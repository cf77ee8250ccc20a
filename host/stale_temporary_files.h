// A save killed in the middle (kill -9, a power cut) leaves its temporary file beside the file
// it was replacing; so does an install of the add-in's shipped files cut short. The next start
// removes those of the host's own naming, once it holds the file's lock (for the shipped files,
// once no other host runs on the sandbox), so that no other run can be writing one of them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/win/file_system.h"

namespace host {

// Removes the temporary files that saves of `file` (the file itself, links followed) left
// beside it: regular files of that naming only, nothing else. Returns those removed.
std::vector<std::filesystem::path> RemoveStaleTemporaryFiles(const std::filesystem::path& file);

// Removes the temporary files that installs of the shipped files `names` left in the machine's
// folder `folder` (a Windows path in the sandbox): regular files of that naming only, in that
// folder itself, reached as the stand-in's file system reaches it (never out of the sandbox,
// no link followed at the last name). Returns the Windows paths of those removed; nothing when
// the folder is not there or leads out of the sandbox.
std::vector<std::string> RemoveStaleInstallTemporaries(const win::FileSystem& files,
                                                       const std::string& folder,
                                                       const std::vector<std::string>& names);

}  // namespace host
