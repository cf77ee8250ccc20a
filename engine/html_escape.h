// Plain text made safe to stand in HTML.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// "&", "<" and ">" as entities; with `quotes` also '"' and "'", for text that may land inside
// an attribute.
std::string EscapeHtml(std::string_view text, bool quotes = false);

// How many bytes longer EscapeHtml makes the character ("&" becomes "&amp;", so 4). Without a
// branch, so that a loop summing it over a big text can take many characters at a time.
constexpr std::size_t EscapeGrowth(char c, bool quotes = false) {
  return (c == '&') * 4 + (c == '<' || c == '>') * 3 + quotes * ((c == '"') * 5 + (c == '\'') * 4);
}

// The length EscapeHtml gives, so that a caller building a big text can reserve it once.
std::size_t EscapedHtmlSize(std::string_view text, bool quotes = false);

// EscapeHtml written onto the end of `out`, with no text of its own in between.
void AppendEscapedHtml(std::string_view text, std::string& out, bool quotes = false);

}  // namespace engine
