#include "platform/html/escape.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace html {

namespace {

// The reference a character becomes, or "" when it stays as it is.
constexpr std::string_view EntityOf(char c, EscapedQuotes quotes) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return quotes != EscapedQuotes::kNone ? "&quot;" : "";
    case '\'':
      return quotes == EscapedQuotes::kBoth ? "&#39;" : "";
    default:
      return "";
  }
}

// Which bytes EntityOf turns into a reference, looked up by byte: the scan for the next one is
// a load and a test per byte, and most bytes of a text are copied as they are.
using ByteTable = std::array<bool, 256>;
constexpr ByteTable EscapedBytes(EscapedQuotes quotes) {
  ByteTable escaped{};
  for (int c = 0; c < 256; ++c) escaped[c] = !EntityOf(static_cast<char>(c), quotes).empty();
  return escaped;
}
constexpr ByteTable kEscapedWithoutQuotes = EscapedBytes(EscapedQuotes::kNone);
constexpr ByteTable kEscapedWithDoubleQuotes = EscapedBytes(EscapedQuotes::kDouble);
constexpr ByteTable kEscapedWithBothQuotes = EscapedBytes(EscapedQuotes::kBoth);

const ByteTable& EscapedBytesTable(EscapedQuotes quotes) {
  switch (quotes) {
    case EscapedQuotes::kNone:
      return kEscapedWithoutQuotes;
    case EscapedQuotes::kDouble:
      return kEscapedWithDoubleQuotes;
    case EscapedQuotes::kBoth:
      break;
  }
  return kEscapedWithBothQuotes;
}

// How many bytes longer escaping makes the text, summed in blocks of 64 characters that the
// compiler takes many at a time, the quotes being fixed: the text may be many megabytes.
template <EscapedQuotes kQuotes>
std::size_t Growth(std::string_view text) {
  constexpr std::size_t kBlock = 64;
  std::size_t growth = 0;
  std::size_t at = 0;
  for (; text.size() - at >= kBlock; at += kBlock) {
    std::uint16_t blockGrowth = 0;
    for (std::size_t i = at; i < at + kBlock; ++i) blockGrowth += EscapeGrowth(text[i], kQuotes);
    growth += blockGrowth;
  }
  for (; at < text.size(); ++at) growth += EscapeGrowth(text[at], kQuotes);
  return growth;
}

}  // namespace

std::string EscapeHtml(std::string_view text, EscapedQuotes quotes) {
  std::string escaped;
  escaped.reserve(EscapedHtmlSize(text, quotes));
  AppendEscapedHtml(text, escaped, quotes);
  return escaped;
}

std::size_t EscapedHtmlSize(std::string_view text, EscapedQuotes quotes) {
  switch (quotes) {
    case EscapedQuotes::kNone:
      return text.size() + Growth<EscapedQuotes::kNone>(text);
    case EscapedQuotes::kDouble:
      return text.size() + Growth<EscapedQuotes::kDouble>(text);
    case EscapedQuotes::kBoth:
      break;
  }
  return text.size() + Growth<EscapedQuotes::kBoth>(text);
}

void AppendEscapedHtml(std::string_view text, std::string& out, EscapedQuotes quotes) {
  // Each run of bytes that stay as they are goes in with one append: the text may be many
  // megabytes, with a reference every few dozen bytes.
  const ByteTable& table = EscapedBytesTable(quotes);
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

}  // namespace html
