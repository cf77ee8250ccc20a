#include "platform/win/brief_text.h"

#include <algorithm>
#include <cstdint>

namespace win {

namespace {

constexpr char kHex[] = "0123456789abcdef";

std::string ByteEscape(unsigned char byte) {
  return std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xF];
}

// "\u009b", "\u202e": four hexadecimal digits, as C writes a character of the first plane.
std::string CodePointEscape(std::uint32_t codePoint) {
  std::string escape = "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) escape += kHex[(codePoint >> shift) & 0xF];
  return escape;
}

// The length of the well-formed UTF-8 sequence at the start of the text, and its code point;
// a length of 0 when the first byte starts none.
struct Sequence {
  std::size_t length = 0;
  std::uint32_t codePoint = 0;
};

Sequence SequenceAt(std::string_view text) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, lead};
  std::size_t length = 0;
  std::uint32_t codePoint = 0;
  std::uint32_t smallest = 0;  // below it, the sequence is longer than it needs to be
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
    smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    smallest = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t at = 1; at < length; ++at) {
    if ((byte(at) & 0xC0) != 0x80) return {};
    codePoint = codePoint << 6 | (byte(at) & 0x3F);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < smallest || codePoint > 0x10FFFF || surrogate) return {};
  return {length, codePoint};
}

// How a character shows in a message: itself, or its escape when it is a control character.
std::string Shown(std::string_view character, std::uint32_t codePoint) {
  switch (codePoint) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      break;
  }
  if (codePoint < 0x20 || codePoint == 0x7F) {
    return ByteEscape(static_cast<unsigned char>(codePoint));
  }
  if (codePoint >= 0x80 && codePoint <= 0x9F) return CodePointEscape(codePoint);
  // Characters that reorder or break what a terminal shows: the embeddings and overrides of
  // bidirectional text and its isolates could make a message read backwards from the quote
  // onwards, the marks of direction (left-to-right, right-to-left, Arabic letter) turn the
  // characters around them, and the line and paragraph separators start a line of their own.
  const bool bidirectional =
      (codePoint >= 0x202A && codePoint <= 0x202E) || (codePoint >= 0x2066 && codePoint <= 0x2069);
  const bool directionMark = codePoint == 0x200E || codePoint == 0x200F || codePoint == 0x061C;
  if (bidirectional || directionMark || codePoint == 0x2028 || codePoint == 0x2029) {
    return CodePointEscape(codePoint);
  }
  return std::string(character);
}

}  // namespace

std::string BriefText(std::string_view text) {
  std::string brief;
  std::size_t shownLength = 0;  // in characters, an escape counting each of its own
  std::size_t at = 0;
  while (at < text.size()) {
    const Sequence sequence = SequenceAt(text.substr(at));
    const std::string_view character = text.substr(at, std::max<std::size_t>(sequence.length, 1));
    const std::string piece = sequence.length == 0
                                  ? ByteEscape(static_cast<unsigned char>(character[0]))
                                  : Shown(character, sequence.codePoint);
    const std::size_t pieceLength = piece == character ? 1 : piece.size();
    at += character.size();
    if (shownLength + pieceLength > kBriefTextLength) return brief + "...";
    brief += piece;
    shownLength += pieceLength;
  }
  return brief;
}

}  // namespace win
