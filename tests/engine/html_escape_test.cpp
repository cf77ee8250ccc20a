/*
 * Checks EscapeHtml and its two companions. Without the quotes flag only &, < and > become
 * entities; with it, double and single quotes do too. EscapedHtmlSize and AppendEscapedHtml must
 * agree with EscapeHtml on a long text.
 */
#include "engine/html_escape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HtmlEscapeTest, EachCharacterAndItsEntity) {
  EXPECT_EQ(engine::EscapeHtml("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d\"e'f");
  EXPECT_EQ(engine::EscapeHtml("a&b<c>d\"e'f", true), "a&amp;b&lt;c&gt;d&quot;e&#39;f");
  EXPECT_EQ(engine::EscapeHtml(""), "");
}

TEST(HtmlEscapeTest, SizeAndAppendAgreeWithTheEscapedTextOfALongText) {
  // Long enough to be counted in blocks, with the characters at every offset of a block.
  std::string text;
  // Putting 0 to 6 x's before each group shifts the special characters along the text, 300 groups
  // in all.
  for (int i = 0; i < 300; ++i)
    text += std::string(static_cast<std::size_t>(i % 7), 'x') + "&<>\"'é";
  for (bool quotes : {false, true}) {
    SCOPED_TRACE(quotes);
    const std::string escaped = engine::EscapeHtml(text, quotes);
    EXPECT_EQ(engine::EscapedHtmlSize(text, quotes), escaped.size());
    std::string appended = "kept ";
    // AppendEscapedHtml adds to the end of the string and keeps what is already there.
    engine::AppendEscapedHtml(text, appended, quotes);
    EXPECT_EQ(appended, "kept " + escaped);
  }
}

}  // namespace
