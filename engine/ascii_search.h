// Searching and replacing ASCII words (tags, mark-up) in big texts, in bytes and in one pass.
// No byte of a multi-byte UTF-8 character is ASCII, and no other letter folds to an ASCII one,
// so for an ASCII needle this finds exactly what a character-wise, letter-case-blind search
// finds, without decoding the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

bool IsAscii(std::string_view text);

// True when the text begins with the needle, ASCII letter case ignored.
bool StartsWithIgnoringCase(std::string_view text, std::string_view needle);

// Byte offset of the first needle at or after `from`, ASCII letter case ignored; npos when
// absent.
std::size_t FindIgnoringCase(std::string_view text, std::string_view needle, std::size_t from = 0);

// Every occurrence of the ASCII `find`, left to right and without overlap, becomes `with`.
// The text is rebuilt once, and only when it holds `find`.
void ReplaceAsciiInPlace(std::string& text, std::string_view find, std::string_view with,
                         bool ignoreCase);

}  // namespace engine
