// A tag's name is known as a block or a table's part by its whole lower-case name, whatever
// letter it starts with, and by that one look-up the reader tells blocks from cells.
#include "platform/html/element_kinds.h"
#include "platform/html/open_elements.h"
#include "platform/html/visible_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(HtmlElementName, BlocksAndTablePartsByTheirWholeNames) {
  // Every name of the list, whatever letter it starts with.
  for (const std::string_view name : html::kBlocks) {
    EXPECT_TRUE(html::ElementName(name).IsBlockOrCell()) << name;
    EXPECT_TRUE(html::IsBlockElement(name)) << name;
  }
  // And the list holds the blocks mail is written with, and the names at its letters' edges.
  for (const std::string_view name : {"address", "aside", "blockquote", "div", "h1", "h6", "hr",
                                      "li", "p", "plaintext", "pre", "ul", "xmp"}) {
    EXPECT_TRUE(html::IsBlockElement(name)) << name;
  }
  // A table's parts are blocks too, but for its cells, which end with a tab.
  for (const std::string_view name : html::kTableParts) {
    EXPECT_TRUE(html::ElementName(name).IsBlockOrCell()) << name;
    EXPECT_EQ(html::IsBlockElement(name), !html::IsCell(name)) << name;
  }
  constexpr std::string_view kOthers[] = {
      "",      "a",     "addresses", "b",   "body",  "br",    "blockquot", "c",    "d",
      "h",     "h0",    "h7",        "hh1", "html",  "p1",    "pp",        "span", "style",
      "t",     "tab",   "tables",    "tdx", "x",     "xm",    "xmpp",      "z",    "/div",
      "DIV",   "Table", "1",         "{",   "`div",  "\xC3\xA4p"};
  for (const std::string_view name : kOthers) {
    EXPECT_FALSE(html::ElementName(name).IsBlockOrCell()) << name;
    EXPECT_FALSE(html::IsBlockElement(name)) << name;
  }
}

}  // namespace
