// Plain text written as HTML: "&", "<", ">" and '"' escaped, and a whole document made of a
// text with each line break a "<br>".
#pragma once

#include <string>
#include <string_view>

namespace html {

std::string EscapeHtml(std::string_view text);
std::string HtmlFromText(std::string_view text);

}  // namespace html
