// Plain text made safe to stand in HTML, by the platform's one escape (platform/html/escape.h)
// as the engine asks for it: no quote marks escaped unless asked, and then both, for text that
// may land inside an attribute in either.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/html/escape.h"

namespace engine {

constexpr html::EscapedQuotes QuotesToEscape(bool quotes) {
  return quotes ? html::EscapedQuotes::kBoth : html::EscapedQuotes::kNone;
}

// "&", "<" and ">" as entities; with `quotes` also '"' and "'".
inline std::string EscapeHtml(std::string_view text, bool quotes = false) {
  return html::EscapeHtml(text, QuotesToEscape(quotes));
}

// How many bytes longer EscapeHtml makes the character ("&" becomes "&amp;", so 4). Without a
// branch, so that a loop summing it over a big text can take many characters at a time.
constexpr std::size_t EscapeGrowth(char c, bool quotes = false) {
  return html::EscapeGrowth(c, QuotesToEscape(quotes));
}

// The length EscapeHtml gives, so that a caller building a big text can reserve it once.
inline std::size_t EscapedHtmlSize(std::string_view text, bool quotes = false) {
  return html::EscapedHtmlSize(text, QuotesToEscape(quotes));
}

// EscapeHtml written onto the end of `out`, with no text of its own in between.
inline void AppendEscapedHtml(std::string_view text, std::string& out, bool quotes = false) {
  html::AppendEscapedHtml(text, out, QuotesToEscape(quotes));
}

}  // namespace engine
