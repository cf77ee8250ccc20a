#include "engine/html_escape.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

namespace {

// The entity a character becomes, or "" when it stays as it is.
constexpr std::string_view EntityOf(char c, bool quotes) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return quotes ? "&quot;" : "";
    case '\'':
      return quotes ? "&#39;" : "";
    default:
      return "";
  }
}

// Which bytes EntityOf turns into an entity, looked up by byte: the scan for the next one is a
// load and a test per byte, and most bytes of a text are copied as they are.
using ByteTable = std::array<bool, 256>;
constexpr ByteTable EscapedBytes(bool quotes) {
  ByteTable escaped{};
  for (int c = 0; c < 256; ++c) escaped[c] = !EntityOf(static_cast<char>(c), quotes).empty();
  return escaped;
}
constexpr ByteTable kEscapedInText = EscapedBytes(false);
constexpr ByteTable kEscapedInAttribute = EscapedBytes(true);

}  // namespace

std::string EscapeHtml(std::string_view text, bool quotes) {
  std::string escaped;
  escaped.reserve(EscapedHtmlSize(text, quotes));
  AppendEscapedHtml(text, escaped, quotes);
  return escaped;
}

std::size_t EscapedHtmlSize(std::string_view text, bool quotes) {
  // Summed in blocks of 64 characters, which the compiler takes many at a time: the text may
  // be many megabytes.
  constexpr std::size_t kBlock = 64;
  const auto blockGrowth = [](const char* block, bool withQuotes) {
    std::uint16_t growth = 0;
    for (std::size_t i = 0; i < kBlock; ++i) growth += EscapeGrowth(block[i], withQuotes);
    return growth;
  };
  std::size_t size = text.size();
  std::size_t at = 0;
  for (; text.size() - at >= kBlock; at += kBlock) {
    size += quotes ? blockGrowth(text.data() + at, true) : blockGrowth(text.data() + at, false);
  }
  for (; at < text.size(); ++at) size += EscapeGrowth(text[at], quotes);
  return size;
}

void AppendEscapedHtml(std::string_view text, std::string& out, bool quotes) {
  // Each run of bytes that stay as they are goes in with one append: the text may be many
  // megabytes, with an entity every few dozen bytes.
  const ByteTable& table = quotes ? kEscapedInAttribute : kEscapedInText;
  const auto escaped = [&table](char c) { return table[static_cast<unsigned char>(c)]; };
  const char* run = text.data();
  const char* const end = run + text.size();
  for (const char* at = std::find_if(run, end, escaped); at != end;
       at = std::find_if(run, end, escaped)) {
    out.append(run, at);
    out += EntityOf(*at, quotes);
    run = at + 1;
  }
  out.append(run, end);
}

}  // namespace engine
