/*
 * Splits and counts UTF-8 text using vb::DecodeUtf8's sequence sizes, so a malformed byte is one
 * character. CountCharacters skips ASCII runs in bulk and decodes only the rest. StartsCharacter
 * looks back at most three bytes, and the other helpers are built on it.
 */
#include "platform/forms/characters.h"

#include "platform/vb/utf8.h"

namespace forms {

namespace {

// A byte of the form 10xxxxxx.
bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::vector<std::string> SplitCharacters(std::string_view text) {
  std::vector<std::string> characters;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = vb::DecodeUtf8(text, at).size;
    characters.emplace_back(text.substr(at, length));
    at += length;
  }
  return characters;
}

int CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t ascii = vb::AsciiRunAt(text, at);
    count += ascii;
    at += ascii;
    if (at < text.size()) {
      at += vb::DecodeUtf8(text, at).size;
      ++count;
    }
  }
  return static_cast<int>(count);
}

bool StartsCharacter(std::string_view text, std::size_t at) {
  if (!IsContinuationByte(text[at])) return true;
  // Only the nearest byte before that is no continuation byte can begin a sequence taking it in.
  for (std::size_t back = 1; back <= 3 && back <= at; ++back) {
    if (IsContinuationByte(text[at - back])) continue;
    const vb::Utf8Character lead = vb::DecodeUtf8(text, at - back);
    // Example: a well-formed three-byte sequence beginning at at - 2 has size 3 > 2, so the byte
    // at at lies inside it.
    return !(lead.wellFormed && lead.size > back);
  }
  // Every byte looked at was a continuation byte, or the text began, so no lead byte reaches this
  // one.
  return true;
}

int CountCharacterStarts(std::string_view text, std::size_t from, std::size_t to) {
  int count = 0;
  for (std::size_t at = from; at < to; ++at) count += StartsCharacter(text, at) ? 1 : 0;
  return count;
}

std::size_t PreviousCharacterStart(std::string_view text, std::size_t at) {
  std::size_t start = at - 1;
  while (start > 0 && !StartsCharacter(text, start)) --start;
  return start;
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
