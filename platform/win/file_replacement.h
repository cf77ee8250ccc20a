// Replacing a file's whole contents so that it is never seen empty or cut off: the text goes
// to a new temporary file beside it, which is flushed to the disk and then renamed over it.
// A crash, a kill or a full disk at any point leaves either the old file or the new one.
// The file keeps what makes it the user's: a link is written through to its target, and the
// new contents keep the old file's permissions and owner.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace win {

// The file a path names once its symbolic links are followed (the path itself when it is none).
std::filesystem::path LinkTarget(const std::filesystem::path& path);

// What a path that is no regular file names, once its links are followed: "a folder", "a
// character device", "a block device", "a named pipe (FIFO)", "a socket", "a link that leads
// nowhere it can be followed" (a loop); empty for a regular file or nothing at all. Only a
// regular file can be read as the user's data and replaced whole.
std::string NotARegularFile(const std::filesystem::path& path);

// True when `candidate` is a temporary file that ReplaceFileContents makes beside `file` (a kill
// in the middle of a save leaves one behind); false for any other name.
bool IsReplacementTemporary(const std::filesystem::path& file,
                            const std::filesystem::path& candidate);

// The error when the file could not be replaced (the old file is then untouched and no
// temporary file is left behind); none when it was.
std::error_code ReplaceFileContents(const std::filesystem::path& file, std::string_view text);

// How far the new contents go before they are renamed over the old: to the disk (the host's own
// files, which a power cut must not leave empty), or to the system and closed without error, as
// a Windows program's Close leaves the files it writes.
enum class Flush { ToTheDisk, ToTheSystem };

// The same for the entry `name` of a folder held open by its descriptor: the temporary file is
// made in that folder and renamed over the entry, and no link is followed on the last step (a
// link there is replaced, not written through).
std::error_code ReplaceFileContentsAt(int folder, const std::string& name, std::string_view text,
                                      Flush flush);

// Writes the text to a new file of that name, which must not exist yet (the error is then
// std::errc::file_exists): made exclusively, never through a link, flushed to the disk and
// closed without error. Only its writer may read it. A file that could not be written whole is
// removed again, emptied first, so that where the folder refuses the removal (marked
// append-only) no part of the text stays.
std::error_code WriteNewFile(const std::filesystem::path& file, std::string_view text);

}  // namespace win
