#include "platform/html/references.h"

#include <algorithm>

#include "platform/html/entities.h"
#include "platform/vb/utf8.h"
#include "platform/win/ansi.h"

namespace html {

namespace {

// The longest name HTML defines has 31 letters and digits before its ";"; the legacy names read
// without ";" have at most 6. A name is looked for only that far, so that a text of many "&"
// and letters is read in one pass.
constexpr std::size_t kLongestName = 31;
constexpr std::size_t kLongestLegacyName = 6;
constexpr std::size_t kShortestName = 2;

bool IsAsciiAlphanumeric(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int DigitValue(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (!hex) return -1;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "&#65;", "&#x41;", with or without the ";": its digits all read however many there are.
std::size_t NumericReferenceLength(std::string_view html, std::size_t offset, std::string& text) {
  std::size_t at = offset + 2;  // past "&#"
  const bool hex = at < html.size() && (html[at] == 'x' || html[at] == 'X');
  if (hex) ++at;
  const std::size_t digitsFrom = at;
  char32_t codePoint = 0;
  for (int digit = 0; at < html.size() && (digit = DigitValue(html[at], hex)) >= 0; ++at) {
    if (codePoint <= 0x10FFFF) {
      codePoint = codePoint * (hex ? 16 : 10) + static_cast<char32_t>(digit);
    }
  }
  if (at == digitsFrom) return 0;
  if (at < html.size() && html[at] == ';') ++at;
  text.clear();
  if (codePoint == 0 || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
    vb::AppendUtf8(text, 0xFFFD);
  } else if (codePoint >= 0x80 && codePoint <= 0x9F) {
    // What pages mean by these numbers: the characters of those bytes in Windows-1252.
    text = win::FromAnsi(std::string(1, static_cast<char>(codePoint)));
  } else {
    vb::AppendUtf8(text, codePoint);
  }
  return at - offset;
}

std::size_t NamedReferenceLength(std::string_view html, std::size_t offset, std::string& text) {
  const std::size_t from = offset + 1;  // past "&"
  std::size_t letters = 0;
  while (letters < kLongestName && from + letters < html.size() &&
         IsAsciiAlphanumeric(html[from + letters])) {
    ++letters;
  }
  if (from + letters < html.size() && html[from + letters] == ';') {
    const std::string_view found = NamedReferenceText(html.substr(from, letters + 1));
    if (!found.empty()) {
      text = found;
      return letters + 2;
    }
  }
  for (std::size_t length = std::min(letters, kLongestLegacyName); length >= kShortestName;
       --length) {
    const std::string_view found = NamedReferenceText(html.substr(from, length));
    if (!found.empty()) {
      text = found;
      return length + 1;
    }
  }
  return 0;
}

}  // namespace

std::size_t EntityLength(std::string_view html, std::size_t offset, std::string& text) {
  if (offset + 1 < html.size() && html[offset + 1] == '#') {
    return NumericReferenceLength(html, offset, text);
  }
  return NamedReferenceLength(html, offset, text);
}

}  // namespace html
