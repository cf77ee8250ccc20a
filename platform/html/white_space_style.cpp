#include "platform/html/white_space_style.h"

#include <algorithm>

#include "platform/html/ascii.h"
#include "platform/html/tokenizer.h"

namespace html {

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

bool StyleKeepsWhiteSpace(std::string_view style) {
  bool keeps = false;
  while (!style.empty()) {
    const std::size_t semicolon = std::min(style.find(';'), style.size());
    const std::string_view declaration = style.substr(0, semicolon);
    style.remove_prefix(std::min(semicolon + 1, style.size()));
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos ||
        !EqualsIgnoringCase(Trimmed(declaration.substr(0, colon)), "white-space")) {
      continue;
    }
    const std::string_view value = Trimmed(declaration.substr(colon + 1));
    keeps = EqualsIgnoringCase(value, "pre") || EqualsIgnoringCase(value, "pre-wrap") ||
            EqualsIgnoringCase(value, "break-spaces");
  }
  return keeps;
}

}  // namespace html
