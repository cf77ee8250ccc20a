// The few UTF-8 steps the stand-in needs to walk text character by character. A byte that is
// not part of well-formed UTF-8 counts as one character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace outlook::memory {

// Bytes of the character that starts at offset (at least 1 while offset < text.size()).
std::size_t CharacterLength(std::string_view text, std::size_t offset);

// The code point of the character that starts at offset; an invalid byte gives its own value.
char32_t CodePointAt(std::string_view text, std::size_t offset);

void AppendCodePoint(std::string& out, char32_t codePoint);

}  // namespace outlook::memory
