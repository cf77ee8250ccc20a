// Plain text escaped to stand in HTML: what each choice of quote marks escapes, and the size and
// append helpers agreeing with the escaped text, however long.
#include "platform/html/escape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using html::EscapedQuotes;

TEST(HtmlEscape, EachChoiceOfQuotesEscapesItsOwn) {
  const struct {
    const char* name;
    EscapedQuotes quotes;
    const char* escaped;
  } cases[] = {
      {"none, for text between tags", EscapedQuotes::kNone, "a&amp;b&lt;c&gt;d\"e'f caf\u00e9"},
      {"double, for a value in double quotes", EscapedQuotes::kDouble,
       "a&amp;b&lt;c&gt;d&quot;e'f caf\u00e9"},
      {"both, for a value in either", EscapedQuotes::kBoth,
       "a&amp;b&lt;c&gt;d&quot;e&#39;f caf\u00e9"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(html::EscapeHtml("a&b<c>d\"e'f caf\u00e9", each.quotes), each.escaped) << each.name;
    EXPECT_EQ(html::EscapeHtml("", each.quotes), "") << each.name;
  }
  // The platform's writers of text as HTML escape '"' and leave "'" as it is.
  EXPECT_EQ(html::EscapeHtml("\"it's\" & <b>"), "&quot;it's&quot; &amp; &lt;b&gt;");
}

TEST(HtmlEscape, SizeAndAppendAgreeWithTheEscapedTextOfALongText) {
  // Long enough to be counted in blocks, with the characters at every offset of a block.
  std::string text;
  for (int i = 0; i < 300; ++i)
    text += std::string(static_cast<std::size_t>(i % 7), 'x') + "&<>\"'é";
  for (EscapedQuotes quotes :
       {EscapedQuotes::kNone, EscapedQuotes::kDouble, EscapedQuotes::kBoth}) {
    SCOPED_TRACE(static_cast<int>(quotes));
    const std::string escaped = html::EscapeHtml(text, quotes);
    EXPECT_EQ(html::EscapedHtmlSize(text, quotes), escaped.size());
    std::size_t growth = 0;
    for (char c : text) growth += html::EscapeGrowth(c, quotes);
    EXPECT_EQ(text.size() + growth, escaped.size());
    std::string appended = "kept ";
    html::AppendEscapedHtml(text, appended, quotes);
    EXPECT_EQ(appended, "kept " + escaped);
  }
}

}  // namespace
