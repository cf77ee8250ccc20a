// Escaping values in a saved rowset: every character that needs a reference, or may keep its
// bytes, at the start, the end and inside values of several lengths, once and twice.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "ado_test_support.h"
#include "platform/ado/recordset.h"

namespace {

using ado_test::CategoryList;
using ado_test::Column;
using ado_test::OpenFromText;
using ado_test::SavedText;

std::string Letters(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

TEST(AdoRowsetXmlEscapes, EverySpecialCharacterIsEscapedWhereverItStands) {
  struct Special {
    std::string character;
    std::string written;
    bool readsBack;  // a control character below a tab is no XML character
  };
  const std::vector<Special> specials = {
      {"&", "&amp;", true},
      {"<", "&lt;", true},
      {">", "&gt;", true},
      {"'", "&apos;", true},
      {"\"", "&quot;", true},
      {"\t", "&#9;", true},
      {"\r", "&#13;", true},
      {"\n", "&#10;", true},
      {"\x01", "&#1;", false},
      {"\xC3\xA9", "\xC3\xA9", true},  // é: Windows-1252 has it
      {"\xC5\x81", "&#321;", true},    // Ł: it has not
      {"\xF0\x9F\x98\x80", "&#128512;", true},
  };
  for (const Special& special : specials) {
    for (const std::size_t lead : {0, 1, 6, 7, 8, 9, 15, 16, 17}) {
      for (const std::size_t tail : {0, 1, 7, 8, 9}) {
        const std::string value = Letters(lead) + special.character + Letters(tail);
        auto list = CategoryList({value, value + value});
        const std::string text = SavedText(*list);
        const std::string written = Letters(lead) + special.written + Letters(tail);
        EXPECT_NE(text.find("strCategory='" + written + "'/>"), std::string::npos)
            << special.written << " after " << lead;
        EXPECT_NE(text.find("strCategory='" + written + written + "'/>"), std::string::npos)
            << special.written << " after " << lead;
        if (!special.readsBack) continue;
        ado::Recordset read;
        OpenFromText(read, text);
        EXPECT_EQ(Column(read, "strCategory"), (std::vector<std::string>{value, value + value}))
            << special.written << " after " << lead;
      }
    }
  }
}

}  // namespace
