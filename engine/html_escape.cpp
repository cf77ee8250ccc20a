#include "engine/html_escape.h"

#include <cstdint>

namespace engine {

namespace {

// The entity a character becomes, or "" when it stays as it is.
std::string_view EntityOf(char c, bool quotes) {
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
  std::size_t copied = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::string_view entity = EntityOf(text[at], quotes);
    if (entity.empty()) continue;
    out.append(text, copied, at - copied);
    out += entity;
    copied = at + 1;
  }
  out.append(text, copied);
}

}  // namespace engine
