// A style attribute's declarations ("color: red; font-family: 'A;B'"), read as CSS reads them:
// a ";" ends one only outside quotes, brackets and parentheses ("url(a;b)"), and a backslash
// keeps the character after it from ending anything. Read one at a time, so that a reader of
// every tag's style keeps nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace html {

// One declaration, its parts as written, white space around them left out: "property: value".
// A part without a ":" is a property with no value.
struct StyleDeclaration {
  std::string_view property;
  std::string_view value;
};

class StyleDeclarations {
 public:
  explicit StyleDeclarations(std::string_view style) : rest_(style) {}

  // The next declaration that holds anything, or none after the last.
  std::optional<StyleDeclaration> Next();

 private:
  // Where the declaration at the start of rest_ ends: its ";" or the end.
  std::size_t DeclarationEnd() const;

  std::string_view rest_;
};

}  // namespace html
