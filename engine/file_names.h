// Making an attachment's name into a file name that can be written to the staging folder, and
// numbering a name that is taken.
#pragma once

#include <string>
#include <string_view>

#include "platform/vb/numbers.h"

namespace basWindowsFileRelated {

// The name made fit to be one file name in a folder: "%20" becomes a blank and "#" an
// underscore (letter case ignored), then characters Windows refuses, a reserved device name,
// trailing dots and blanks, and names that would be empty, "." or ".." are made harmless.
std::string RemoveSpecialCharFromFilename(std::string_view name);
// True when the path has fewer than 260 characters.
bool VerifyWindowsPathLlimit(std::string_view path);
// The path when no file is there, else the first free numbered variant (report0.pdf,
// report1.pdf ...); the argument is left holding the result.
std::string GetAttachmentName(std::string& path);
// The path with the number put before the extension of its file name (the last "." after the
// last "\"), or after the name when it has none.
std::string MakeDuplicateFileName(std::string_view path, vb::Long number);
std::string ReverseString(std::string_view text);

}  // namespace basWindowsFileRelated
