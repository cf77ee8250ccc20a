// Whether an element's inline style keeps its white space as written, as <pre> does: mail
// programs write a tab as a span whose style says "white-space:pre", so that it shows as a tab
// and not as one blank.
#pragma once

#include <string_view>

namespace html {

// `style` is the value of a style attribute (style_declarations.h), its properties in any letter
// case. The last white-space declaration counts: pre,
// pre-wrap and break-spaces keep white space; pre-line, normal, nowrap and the rest do not.
bool StyleKeepsWhiteSpace(std::string_view style);

}  // namespace html
