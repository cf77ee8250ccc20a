#include "platform/win/json_fault.h"

#include <algorithm>

namespace win {

std::string JsonFaultAt(std::string_view text, std::size_t position) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return "it is empty";
  // The faulty byte, from 1; past the end when the text stopped too soon.
  const bool cutShort = position > text.size();
  const std::size_t at = cutShort ? text.size() + 1 : std::max<std::size_t>(position, 1);
  const std::size_t lineStart = at == 1 ? 0 : text.rfind('\n', at - 2) + 1;
  const auto line =
      1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(lineStart), '\n');
  const std::string place =
      "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart);
  if (cutShort) return "it ends at " + place + " before its JSON is complete";
  const unsigned char c = static_cast<unsigned char>(text[at - 1]);
  std::string shown(1, static_cast<char>(c));
  if (c < 0x20 || c >= 0x7F) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    shown = std::string("the byte 0x") + kHex[c >> 4] + kHex[c & 0xF];
  } else {
    shown = "\"" + shown + "\"";
  }
  return "JSON cannot have " + shown + " where it stands, at " + place;
}

}  // namespace win
