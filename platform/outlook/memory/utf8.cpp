/*
 * Reads and writes UTF-8 one character at a time. CharacterLength checks a lead byte and its
 * continuation bytes, CodePointAt uses that length to put the code point together, and
 * AppendCodePoint encodes one back. A malformed or cut-off sequence counts as one byte and decodes
 * to that byte's value.
 */
#include "platform/outlook/memory/utf8.h"

namespace outlook::memory {

namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Length announced by a lead byte; 0 for a byte that cannot start a character.
std::size_t AnnouncedLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they only start overlong forms; bytes from 0xF5 up would go
  // beyond U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::size_t CharacterLength(std::string_view text, std::size_t offset) {
  const std::size_t length = AnnouncedLength(static_cast<unsigned char>(text[offset]));
  // The caller must keep offset below text.size(). A sequence that runs past the end counts as one
  // byte.
  if (length == 0 || offset + length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[offset + i]))) return 1;
  }
  return length;
}

char32_t CodePointAt(std::string_view text, std::size_t offset) {
  const std::size_t length = CharacterLength(text, offset);
  const auto lead = static_cast<unsigned char>(text[offset]);
  // A single byte, valid or not, is its own value, so a stray 0xFF gives U+00FF.
  if (length == 1) return lead;
  // 0x7F >> length keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
  // for four. With C3 A9, (3 << 6) | 0x29 gives U+00E9.
  char32_t codePoint = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[offset + i]) & 0x3F);
  }
  return codePoint;
}

void AppendCodePoint(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    // Any code point from 0x10000 upward is written as four bytes.
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace outlook::memory
