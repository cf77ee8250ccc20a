/*
 * Splits a style into declarations one at a time: DeclarationEnd finds where the piece at the
 * front of rest_ ends, and Next cuts it off, splits it at its first ":" and trims both parts.
 */
#include "platform/html/style_declarations.h"

#include "platform/html/tokenizer.h"

namespace html {

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::size_t StyleDeclarations::DeclarationEnd() const {
  char quote = '\0';
  std::size_t nested = 0;  // brackets and parentheses open
  for (std::size_t at = 0; at < rest_.size(); ++at) {
    const char c = rest_[at];
    // A backslash skips the character after it, even inside quotes, so "\;" ends nothing.
    if (c == '\\') {
      ++at;
    } else if (quote != '\0') {
      if (c == quote) quote = '\0';
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '(' || c == '[' || c == '{') {
      ++nested;
    } else if ((c == ')' || c == ']' || c == '}') && nested > 0) {
      --nested;
    } else if (c == ';' && nested == 0) {
      return at;
    }
  }
  return rest_.size();
}

std::optional<StyleDeclaration> StyleDeclarations::Next() {
  while (!rest_.empty()) {
    const std::size_t end = DeclarationEnd();
    const std::string_view declaration = rest_.substr(0, end);
    // Drops the ";" along with the declaration; at the end there is none.
    rest_.remove_prefix(end < rest_.size() ? end + 1 : end);
    // Only the first ":" splits, so "background: url(a:b)" keeps its value whole.
    const std::size_t colon = declaration.find(':');
    StyleDeclaration read{Trimmed(declaration.substr(0, colon)), {}};
    if (colon != std::string_view::npos) read.value = Trimmed(declaration.substr(colon + 1));
    // Pieces that hold nothing, as between ";;", are skipped.
    if (!read.property.empty() || !read.value.empty()) return read;
  }
  return std::nullopt;
}

}  // namespace html
