#include "platform/html/from_text.h"

namespace html {

std::string HtmlFromText(std::string_view text) {
  std::string out = "<html><body>";
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\r' || text[i] == '\n') {
      out += "<br>";
    } else {
      out += EscapeHtml(text.substr(i, 1));
    }
  }
  return out + "</body></html>";
}

std::string HtmlFromTyped(std::string_view text, bool afterSpace) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    const bool beforeLineBreak =
        i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n');
    if (c == '\r' || c == '\n') {
      out += "<br>";
      afterSpace = true;
    } else if (c == '\t') {
      // As mail programs write it: white space kept as written shows as a tab, not a blank.
      out += "<span style=\"white-space:pre\">\t</span>";
      afterSpace = false;
    } else if (c == ' ') {
      // A line's end takes back a blank before it, as white space before takes back this one.
      out += (afterSpace || beforeLineBreak) ? "&nbsp;" : " ";
      afterSpace = true;
    } else {
      out += EscapeHtml(std::string_view(&text[i], 1));
      afterSpace = false;
    }
  }
  return out;
}

}  // namespace html
