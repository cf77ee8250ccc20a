// UTF-8 for the whole tree: the one place that reads and writes it, so that the runtime's text
// functions, the codecs and the desktop's text boxes all agree on what a character is.
// Only well-formed UTF-8 decodes: an overlong form, a surrogate (U+D800..U+DFFF), a code point
// beyond U+10FFFF or a sequence cut short is no character, and each of its bytes stands alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vb {

struct Utf8Character {
  char32_t code = 0;     // U+FFFD for a byte that is not well-formed UTF-8
  std::size_t size = 1;  // bytes taken
  bool wellFormed = true;
};

// The character that starts at the byte offset `at` (< text.size()). A byte that does not
// begin a well-formed sequence is taken alone. Inline: the codecs call it for every character.
inline Utf8Character DecodeUtf8(std::string_view text, std::size_t at) {
  constexpr Utf8Character kMalformed{0xFFFD, 1, false};
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t size = 0;
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {  // 0xC0 and 0xC1 could only start overlong forms
    size = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4;
    code = lead & 0x07;
  } else {
    return kMalformed;
  }
  if (at + size > text.size()) return kMalformed;
  for (std::size_t i = 1; i < size; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return kMalformed;
    code = (code << 6) | (next & 0x3F);
  }
  const bool overlong = (size == 3 && code < 0x800) || (size == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) return kMalformed;
  return {code, size, true};
}

// The code point at `at`; a byte outside well-formed UTF-8 reads as the Latin-1 character of
// the same number, as AscW reads it.
inline char32_t CodePointOrByte(std::string_view text, std::size_t at) {
  const Utf8Character character = DecodeUtf8(text, at);
  return character.wellFormed ? character.code : static_cast<unsigned char>(text[at]);
}

// Writes the code point's UTF-8 bytes (one to four) at `out` and returns the end. Any value up
// to U+10FFFF is written as it is, a lone surrogate too: checking is the caller's business.
char* PutUtf8(char* out, char32_t code);
void AppendUtf8(std::string& out, char32_t code);

// The number of bytes from `at` on that are ASCII; looked at eight at a time, so that plain
// text passes through the codecs at about the speed of a copy.
std::size_t AsciiRunAt(std::string_view text, std::size_t at);

// Appends the text with every byte that is not well-formed UTF-8 replaced by U+FFFD: the text
// as it comes back from its UTF-16 encoding. Returns the number of UTF-16 units it takes.
std::size_t AppendWellFormedUtf8(std::string& out, std::string_view text);

// The text's length in UTF-16 units, as Windows counts it: two for a character beyond U+FFFF,
// one for every other character and for every byte outside well-formed UTF-8.
std::size_t Utf16Length(std::string_view text);

}  // namespace vb
