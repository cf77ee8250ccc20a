// Plain text made safe to stand in HTML: "&", "<" and ">" as references, and the quote marks
// that would end an attribute's value it lands in. The one escape of the platform's writers and
// the engine's alike; fast enough for texts of many megabytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace html {

// The quote marks escaped besides "&", "<" and ">": none for text between tags, '"' ("&quot;")
// for text that may land in a value in double quotes, both ('"' and "'" as "&#39;") for one in
// either.
enum class EscapedQuotes { kNone, kDouble, kBoth };

std::string EscapeHtml(std::string_view text, EscapedQuotes quotes = EscapedQuotes::kDouble);

// How many bytes longer EscapeHtml makes the character ("&" becomes "&amp;", so 4). Without a
// branch, so that a loop summing it over a big text can take many characters at a time.
constexpr std::size_t EscapeGrowth(char c, EscapedQuotes quotes) {
  return (c == '&') * 4 + (c == '<' || c == '>') * 3 +
         (quotes != EscapedQuotes::kNone) * (c == '"') * 5 +
         (quotes == EscapedQuotes::kBoth) * (c == '\'') * 4;
}

// The length EscapeHtml gives, so that a caller building a big text can reserve it once.
std::size_t EscapedHtmlSize(std::string_view text, EscapedQuotes quotes);

// EscapeHtml written onto the end of `out`, with no text of its own in between.
void AppendEscapedHtml(std::string_view text, std::string& out, EscapedQuotes quotes);

}  // namespace html
