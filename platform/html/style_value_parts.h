// A style declaration's value read as CSS splits it into parts: words ("12pt", "bold", "#ff0"),
// quoted strings, functions with all they hold ("rgb(255, 255, 0)", "url(a b.png)"), and the "/"
// and "," that stand between them. Each part is a view of the value as written. Read one at a
// time, each byte once, whatever the value holds: a quote or a parenthesis never closed runs to
// the value's end.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace html {

enum class ValuePartKind { kWord, kString, kFunction, kSlash, kComma };

struct ValuePart {
  ValuePartKind kind = ValuePartKind::kWord;
  std::string_view text;  // as written, a function with its name and parentheses

  // A function's name as written ("rgb" of "rgb(1,2,3)"); empty for other parts.
  std::string_view FunctionName() const;
};

class StyleValueParts {
 public:
  explicit StyleValueParts(std::string_view value) : value_(value) {}

  // The next part, or none after the last.
  std::optional<ValuePart> Next();

 private:
  // Where the quoted string or the parenthesised run that starts at `at` ends.
  std::size_t QuotedEnd(std::size_t at) const;
  std::size_t FunctionEnd(std::size_t at) const;

  std::string_view value_;
  std::size_t at_ = 0;
};

// The value less a trailing "!important", which a carried declaration does not keep.
std::string_view WithoutImportant(std::string_view value);

}  // namespace html
