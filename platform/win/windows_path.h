// A Windows path text taken apart: its root (a drive such as "C:" or a share such as
// "\\server\share") and its names, with "/" read as "\", empty names and "." dropped, ".."
// applied, and the trailing dots and blanks that Windows ignores removed. A text that
// Windows would refuse raises the error Visual Basic gives for it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace win {

// MAX_PATH counts the terminating NUL, so a usable path text has at most 259 characters.
inline constexpr std::size_t kMaxPath = 260;

struct WindowsPath {
  std::string drive;   // "C:" (letter upper-cased), or empty for a share
  std::string server;  // for "\\server\share\..."
  std::string share;
  std::vector<std::string> names;

  // The path as text: "C:\a\b", "C:\" for the drive itself, "\\server\share\a".
  std::string Text() const;
  // The same path without its last name; the root stays the root.
  WindowsPath Parent() const;
};

// Raises 75 for a text of 260 characters or more, 52 for a name holding < > : " | ? * or a
// control character, and 76 for a path that is not absolute (relative, or rooted without a
// drive, as a host path is), that climbs above its root with "..", or whose server or share
// is a device prefix ("?") or made of dots ("\\..\x"). With wildcards allowed,
// the last name may hold "*" and "?" and keeps its dots and blanks.
WindowsPath ParseWindowsPath(std::string_view text, bool wildcardsInLastName = false);

// Characters of the text as Windows counts them (UTF-16 code units).
std::size_t WindowsLength(std::string_view text);

}  // namespace win
