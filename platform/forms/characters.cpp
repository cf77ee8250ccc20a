#include "platform/forms/characters.h"

#include "platform/vb/utf8.h"

namespace forms {

std::vector<std::string> SplitCharacters(std::string_view text) {
  std::vector<std::string> characters;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = vb::DecodeUtf8(text, at).size;
    characters.emplace_back(text.substr(at, length));
    at += length;
  }
  return characters;
}

char32_t CodePoint(std::string_view character) {
  return character.empty() ? 0 : vb::CodePointOrByte(character, 0);
}

std::string FromCodePoint(char32_t point) {
  std::string text;
  vb::AppendUtf8(text, point);
  return text;
}

}  // namespace forms
