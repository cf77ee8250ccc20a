// HTML's character references in text, read as browsers read them: "&#65;", "&#x41;" and
// "&#65" (the ";" may be missing), every name HTML defines ("&eacute;", "&Alpha;"), and the
// legacy names that read without their ";" as the longest that starts the text ("&copy2024"
// reads "©2024", "&notit;" reads "¬it;"). Anything else is no reference: its "&" is a
// character of its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace html {

// The longest named reference, "&" to ";": a text of letters longer than that after an "&" is
// no name.
inline constexpr std::size_t kLongestReference = 33;

// The reference that starts at offset with "&": its length and its text (UTF-8); a length of 0
// when there is none. A number that names no character (zero, a surrogate, beyond U+10FFFF)
// reads as U+FFFD, and one of 0x80 to 0x9F as the Windows-1252 character of that byte.
std::size_t EntityLength(std::string_view html, std::size_t offset, std::string& text);

}  // namespace html
