// Writing UTF-8 and walking it fast, for the codecs of this folder (vb/utf8.h reads it).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ado {

void AppendUtf8(std::string& out, char32_t code);
// Writes the character's UTF-8 bytes (at most four) at `out`; returns the end.
char* PutUtf8(char* out, char32_t code);

// The number of bytes from `at` on that are ASCII; looked at eight at a time, so that plain
// text passes through the codecs at about the speed of a copy.
std::size_t AsciiRunAt(std::string_view text, std::size_t at);

// Appends the text with every byte that is not well-formed UTF-8 replaced by U+FFFD: the text
// as it comes back from its UTF-16 encoding. Returns the number of UTF-16 units it takes.
std::size_t AppendWellFormedUtf8(std::string& out, std::string_view text);

}  // namespace ado
