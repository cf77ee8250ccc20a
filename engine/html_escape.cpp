#include "engine/html_escape.h"

namespace engine {

std::string EscapeHtml(std::string_view text, bool quotes) {
  std::size_t extra = 0;
  for (char c : text) {
    if (c == '&') extra += 4;
    if (c == '<' || c == '>') extra += 3;
    if (quotes && (c == '"' || c == '\'')) extra += 5;
  }
  if (extra == 0) return std::string(text);
  std::string escaped;
  escaped.reserve(text.size() + extra + 16);
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += quotes ? "&quot;" : "\"";
        break;
      case '\'':
        escaped += quotes ? "&#39;" : "'";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace engine
