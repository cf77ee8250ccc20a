// Reading UTF-8 text one character at a time: the runtime's text functions count characters,
// and the stand-in ADO's codecs translate them.
#pragma once

#include <cstddef>
#include <string_view>

namespace vb {

struct Utf8Character {
  char32_t code = 0;     // U+FFFD for a byte that is not well-formed UTF-8
  std::size_t size = 1;  // bytes taken
  bool wellFormed = true;
};

// The character that starts at the byte offset `at` (< text.size()). A byte that does not
// begin a well-formed sequence (overlong, surrogate, cut short, beyond U+10FFFF) is taken alone.
inline Utf8Character DecodeUtf8(std::string_view text, std::size_t at) {
  constexpr Utf8Character kMalformed{0xFFFD, 1, false};
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t size = 0;
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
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

}  // namespace vb
