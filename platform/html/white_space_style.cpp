#include "platform/html/white_space_style.h"

#include "platform/html/ascii.h"
#include "platform/html/style_declarations.h"

namespace html {

namespace {

constexpr std::string_view kProperty = "white-space";

// Whether "white-space" stands anywhere in the style, letter case ignored. A declaration's
// property is the style's text as written (no escape is read in it), so a style without it says
// nothing of white space: most tags' styles are then never read declaration by declaration.
bool MayNameWhiteSpace(std::string_view style) {
  constexpr std::size_t kBeforeDash = 5;  // "white"
  for (std::size_t dash = style.find('-', kBeforeDash); dash != std::string_view::npos;
       dash = style.find('-', dash + 1)) {
    if (EqualsIgnoringCase(style.substr(dash - kBeforeDash, kProperty.size()), kProperty)) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool StyleKeepsWhiteSpace(std::string_view style) {
  if (!MayNameWhiteSpace(style)) return false;
  bool keeps = false;
  StyleDeclarations declarations(style);
  for (auto declaration = declarations.Next(); declaration; declaration = declarations.Next()) {
    if (!EqualsIgnoringCase(declaration->property, kProperty)) continue;
    const std::string_view value = declaration->value;
    keeps = EqualsIgnoringCase(value, "pre") || EqualsIgnoringCase(value, "pre-wrap") ||
            EqualsIgnoringCase(value, "break-spaces");
  }
  return keeps;
}

}  // namespace html
