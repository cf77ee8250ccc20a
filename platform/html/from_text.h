// Plain text written as HTML: escaped as EscapeHtml escapes it ("&", "<", ">" and '"'; its
// header comes with this one, for the writers that escape text of their own), and a whole
// document made of a text with each line break a "<br>".
#pragma once

#include <string>
#include <string_view>

#include "platform/html/escape.h"

namespace html {

std::string HtmlFromText(std::string_view text);

// Text typed or pasted into an HTML body: escaped, line breaks as <br>, and a blank that white
// space before it would swallow as a hard blank (`afterSpace`: what stands before it swallows
// a blank, as a line's start or a blank does).
std::string HtmlFromTyped(std::string_view text, bool afterSpace);

}  // namespace html
