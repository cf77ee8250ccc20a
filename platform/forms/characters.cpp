#include "platform/forms/characters.h"

namespace forms {

namespace {

// Length of the UTF-8 sequence that starts with this byte; 1 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

}  // namespace

std::vector<std::string> SplitCharacters(std::string_view text) {
  std::vector<std::string> characters;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
    bool complete = at + length <= text.size();
    for (std::size_t i = 1; complete && i < length; ++i) {
      complete = (static_cast<unsigned char>(text[at + i]) & 0xC0) == 0x80;
    }
    if (!complete) length = 1;
    characters.emplace_back(text.substr(at, length));
    at += length;
  }
  return characters;
}

char32_t CodePoint(std::string_view character) {
  if (character.empty()) return 0;
  auto lead = static_cast<unsigned char>(character[0]);
  std::size_t length = SequenceLength(lead);
  if (length == 1 || character.size() < length) return lead;
  char32_t point = lead & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) {
    point = (point << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
  }
  return point;
}

std::string FromCodePoint(char32_t point) {
  std::string text;
  if (point < 0x80) {
    text += static_cast<char>(point);
  } else if (point < 0x800) {
    text += static_cast<char>(0xC0 | (point >> 6));
    text += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    text += static_cast<char>(0xE0 | (point >> 12));
    text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (point >> 18));
    text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
  }
  return text;
}

}  // namespace forms
