#include "platform/html/white_space_style.h"

#include "platform/html/ascii.h"
#include "platform/html/style_declarations.h"

namespace html {

bool StyleKeepsWhiteSpace(std::string_view style) {
  bool keeps = false;
  StyleDeclarations declarations(style);
  for (auto declaration = declarations.Next(); declaration; declaration = declarations.Next()) {
    if (!EqualsIgnoringCase(declaration->property, "white-space")) continue;
    const std::string_view value = declaration->value;
    keeps = EqualsIgnoringCase(value, "pre") || EqualsIgnoringCase(value, "pre-wrap") ||
            EqualsIgnoringCase(value, "break-spaces");
  }
  return keeps;
}

}  // namespace html
