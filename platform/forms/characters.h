// Characters of UTF-8 text, for the places where the desktop counts or types them one by one
// (a caret position, a key stroke). They are read by vb/utf8.h, so a text box counts as
// vb::Len does: each byte outside well-formed UTF-8 is one character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// The text cut into its characters, each as its own UTF-8 text.
std::vector<std::string> SplitCharacters(std::string_view text);

// The number of characters in the text.
int CountCharacters(std::string_view text);

// Whether a character starts at the byte offset (< text.size()). A byte starts one unless a
// well-formed sequence begun up to three bytes before takes it in, so the answer rests on the
// bytes around it alone: an edit changes it only within three bytes of the edit.
bool StartsCharacter(std::string_view text, std::size_t at);

// The characters that start in [from, to) of the text (to <= text.size()).
int CountCharacterStarts(std::string_view text, std::size_t from, std::size_t to);

// Where the character before the one starting at the byte offset starts (0 < at <= size).
std::size_t PreviousCharacterStart(std::string_view text, std::size_t at);

// The Unicode code point of a one-character text; 0 for an empty one.
char32_t CodePoint(std::string_view character);

// The UTF-8 text of a code point.
std::string FromCodePoint(char32_t codePoint);

}  // namespace forms
