/*
 * Splits a style value into parts one at a time. Next skips white space and then takes a slash or
 * comma, a quoted string (QuotedEnd), or a word. A word becomes a function at its first "(" and
 * runs to the matching ")" (FunctionEnd), which passes over quotes and escapes. Each part's text
 * is a view of the value. WithoutImportant strips a trailing "!important", ignoring letter case
 * and surrounding blanks.
 */
#include "platform/html/style_value_parts.h"

#include "platform/html/ascii.h"
#include "platform/html/tokenizer.h"

namespace html {

std::string_view ValuePart::FunctionName() const {
  if (kind != ValuePartKind::kFunction) return {};
  // A function part is made only at a "(", so its name is what stands before the first one.
  return text.substr(0, text.find('('));
}

std::size_t StyleValueParts::QuotedEnd(std::size_t at) const {
  const char quote = value_[at];
  for (++at; at < value_.size(); ++at) {
    if (value_[at] == '\\') {
      // Skips the escaped character, so an escaped quote does not close the string.
      ++at;
    } else if (value_[at] == quote) {
      return at + 1;
    }
  }
  return value_.size();
}

std::size_t StyleValueParts::FunctionEnd(std::size_t at) const {
  std::size_t open = 0;
  while (at < value_.size()) {
    const char c = value_[at];
    if (c == '"' || c == '\'') {
      at = QuotedEnd(at);
      continue;
    }
    if (c == '\\') {
      at += 2;
      continue;
    }
    ++at;
    if (c == '(') {
      ++open;
    } else if (c == ')' && --open == 0) {
      return at;
    }
  }
  return value_.size();
}

std::optional<ValuePart> StyleValueParts::Next() {
  while (at_ < value_.size() && IsSpace(value_[at_])) ++at_;
  if (at_ >= value_.size()) return std::nullopt;
  const std::size_t begin = at_;
  const char c = value_[at_];
  ValuePart part;
  if (c == '/' || c == ',') {
    part.kind = c == '/' ? ValuePartKind::kSlash : ValuePartKind::kComma;
    ++at_;
  } else if (c == '"' || c == '\'') {
    part.kind = ValuePartKind::kString;
    at_ = QuotedEnd(at_);
  } else {
    // A word, or a function where a "(" follows its name.
    while (at_ < value_.size()) {
      const char each = value_[at_];
      if (IsSpace(each) || each == '/' || each == ',' || each == '"' || each == '\'') break;
      if (each == '(') {
        part.kind = ValuePartKind::kFunction;
        at_ = FunctionEnd(at_);
        break;
      }
      at_ += each == '\\' ? 2 : 1;
    }
    // A trailing backslash steps two bytes and can pass the end, so the cursor is clamped before
    // the substr.
    if (at_ > value_.size()) at_ = value_.size();
  }
  part.text = value_.substr(begin, at_ - begin);
  return part;
}

std::string_view WithoutImportant(std::string_view value) {
  const auto trimmedEnd = [](std::string_view text) {
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
  };
  std::string_view rest = trimmedEnd(value);
  constexpr std::string_view kImportant = "important";
  if (rest.size() < kImportant.size() ||
      !EqualsIgnoringCase(rest.substr(rest.size() - kImportant.size()), kImportant)) {
    return value;
  }
  // Example: "bold ! IMPORTANT " is trimmed to "bold !", the "!" is dropped, and "bold" is
  // returned.
  rest = trimmedEnd(rest.substr(0, rest.size() - kImportant.size()));
  if (rest.empty() || rest.back() != '!') return value;
  return trimmedEnd(rest.substr(0, rest.size() - 1));
}

}  // namespace html
