// Letter case as HTML ignores it: in ASCII only, so that a name in any other script is never
// taken for a tag's or a property's.
#pragma once

#include <algorithm>
#include <string_view>

namespace html {

constexpr char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the text is `lower` (lower case), letter case ignored.
constexpr bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  return text.size() == lower.size() &&
         std::equal(text.begin(), text.end(), lower.begin(),
                    [](char c, char lowerC) { return LowerAscii(c) == lowerC; });
}

}  // namespace html
