// A value or a name from a file, as a message quotes it: a file may hold text of any length
// and any control character, and a message goes to a terminal, where an escape sequence could
// clear the screen or forge a line of its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace win {

// The most characters a quoted text shows, so that a message stays within a line.
inline constexpr std::size_t kBriefTextLength = 80;

// The text's first characters, at most kBriefTextLength as shown, then "..." when there is
// more; cut between characters, never inside one. Control characters are shown escaped, as C
// writes them: "\n", "\r", "\t", else "\x1b" (DEL is "\x7f", the C1 controls "\u009b"), as
// is a byte that is not part of well-formed UTF-8; so are the controls of bidirectional text
// (U+202A to U+202E, U+2066 to U+2069: "\u202e"), its marks of direction (U+200E, U+200F,
// U+061C) and the line and paragraph separators (U+2028, U+2029).
std::string BriefText(std::string_view text);

}  // namespace win
