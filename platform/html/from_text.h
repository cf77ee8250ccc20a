// Plain text written as HTML: escaped as EscapeHtml escapes it ("&", "<", ">" and '"'; its
// header comes with this one, for the writers that escape text of their own), and a whole
// document made of a text with each line break a "<br>".
#pragma once

#include <string>
#include <string_view>

#include "platform/html/escape.h"

namespace html {

std::string HtmlFromText(std::string_view text);

// Text typed or pasted into an HTML body: escaped, line breaks as <br>, a tab in a span that
// keeps white space (as mail programs write it), and a blank that would not show as a hard blank:
// one that white space before it would swallow (`afterSpace`: what stands before it swallows a
// blank, as a line's start or a blank does), and one before a line break. A blank typed last is
// left to the caller, who knows what follows it.
std::string HtmlFromTyped(std::string_view text, bool afterSpace);

}  // namespace html
