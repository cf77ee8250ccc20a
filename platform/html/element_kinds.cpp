/*
 * Answers membership questions about lower-case element names, using the sorted tables from the
 * header or short fixed lists.
 */
#include "platform/html/element_kinds.h"

#include <algorithm>
#include <iterator>

namespace html {

// binary_search needs sorted input, so a name added out of order stops compilation rather than
// giving wrong answers.
static_assert(std::is_sorted(std::begin(kBlocks), std::end(kBlocks)));
static_assert(std::is_sorted(std::begin(kTableParts), std::end(kTableParts)));
static_assert(std::is_sorted(std::begin(kFormattingElements), std::end(kFormattingElements)));

bool IsTablePart(std::string_view name) {
  return std::binary_search(std::begin(kTableParts), std::end(kTableParts), name);
}

bool IsFormatting(std::string_view name) {
  return std::binary_search(std::begin(kFormattingElements), std::end(kFormattingElements), name);
}

bool IsCell(std::string_view name) {
  return name == "td" || name == "th";
}

bool DropsLineBreakAfterStartTag(std::string_view name) {
  return name == "pre" || name == "listing" || name == "textarea";
}

bool IsVoid(std::string_view name) {
  // This list is unsorted and searched linearly. Names must match exactly, so an upper-case name
  // is not found.
  static constexpr std::string_view kNames[] = {
      "area", "base",  "basefont", "bgsound", "br",   "col",   "embed",  "frame", "hr",
      "img",  "input", "keygen",   "link",    "meta", "param", "source", "track", "wbr"};
  return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

}  // namespace html
