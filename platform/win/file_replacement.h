// Replacing a file's whole contents so that it is never seen empty or cut off: the text goes
// to a new temporary file beside it, which is flushed to the disk and then renamed over it.
// A crash, a kill or a full disk at any point leaves either the old file or the new one.
// The file keeps what makes it the user's: a link is written through to its target, and the
// new contents keep the old file's permissions and owner.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace win {

// The file a path names once its symbolic links are followed (the path itself when it is none).
std::filesystem::path LinkTarget(const std::filesystem::path& path);

// The error when the file could not be replaced (the old file is then untouched and no
// temporary file is left behind); none when it was.
std::error_code ReplaceFileContents(const std::filesystem::path& file, std::string_view text);

}  // namespace win
