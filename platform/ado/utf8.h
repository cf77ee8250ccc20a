// Walking UTF-8 text one character at a time, for the codecs of this folder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ado {

struct Utf8Character {
  char32_t code = 0;     // U+FFFD for a byte that is not well-formed UTF-8
  std::size_t size = 1;  // bytes taken
  bool wellFormed = true;
};

// The character that starts at the byte offset `at` (< text.size()).
Utf8Character DecodeUtf8(std::string_view text, std::size_t at);
void AppendUtf8(std::string& out, char32_t code);

}  // namespace ado
