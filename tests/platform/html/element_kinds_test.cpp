// The table's parts are known by their whole lower-case names only.
#include "platform/html/element_kinds.h"

#include <gtest/gtest.h>

namespace {

TEST(HtmlElementKinds, TablePartsAndCellsByTheirWholeNames) {
  // Each case gives a name with the expected answers of IsTablePart and IsCell; only td and th are
  // both, while prefixes, longer names, an end-tag slash, other table tags and the empty name are
  // neither.
  struct NameCase {
    const char* name;
    bool tablePart;
    bool cell;
  } cases[] = {
      {"table", true, false}, {"caption", true, false}, {"thead", true, false},
      {"tbody", true, false}, {"tfoot", true, false},   {"tr", true, false},
      {"td", true, true},     {"th", true, true},       {"t", false, false},
      {"tab", false, false},  {"tables", false, false}, {"tdx", false, false},
      {"/td", false, false},  {"colgroup", false, false}, {"", false, false},
  };
  for (const NameCase& c : cases) {
    // The name is appended to each message, so a failing check shows which case broke.
    EXPECT_EQ(html::IsTablePart(c.name), c.tablePart) << c.name;
    EXPECT_EQ(html::IsCell(c.name), c.cell) << c.name;
  }
}

}  // namespace
