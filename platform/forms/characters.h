// Characters of UTF-8 text, for the places where the desktop counts or types them one by one
// (a caret position, a key stroke). They are read by vb/utf8.h, so a text box counts as
// vb::Len does: each byte outside well-formed UTF-8 is one character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace forms {

// The text cut into its characters, each as its own UTF-8 text.
std::vector<std::string> SplitCharacters(std::string_view text);

// The Unicode code point of a one-character text; 0 for an empty one.
char32_t CodePoint(std::string_view character);

// The UTF-8 text of a code point.
std::string FromCodePoint(char32_t codePoint);

}  // namespace forms
