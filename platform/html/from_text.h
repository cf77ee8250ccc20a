// Plain text written as HTML: "&", "<", ">" and '"' escaped, and a whole document made of a
// text with each line break a "<br>".
#pragma once

#include <string>
#include <string_view>

namespace html {

std::string EscapeHtml(std::string_view text);
std::string HtmlFromText(std::string_view text);

// Text typed or pasted into an HTML body: escaped, line breaks as <br>, and a blank that white
// space before it would swallow as a hard blank (`afterSpace`: what stands before it swallows
// a blank, as a line's start or a blank does).
std::string HtmlFromTyped(std::string_view text, bool afterSpace);

}  // namespace html
