// Text typed or pasted into an HTML body, written as HTML that shows it as typed.
#include "platform/html/from_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/html/visible_text.h"

namespace {

using html::HtmlFromTyped;
using html::TextFromHtml;

constexpr char kTab[] = "<span style=\"white-space:pre\">\t</span>";

// A tab is written as mail programs write it; a blank that the white space rules would swallow
// (at a line's start, after a blank, before a line break) is a hard blank.
TEST(HtmlFromTyped, TabsAndBlanksThatWouldNotShowAreWrittenSoTheyShow) {
  struct Case {
    const char* name;
    std::string typed;
    bool afterSpace;
    std::string html;
  };
  const Case cases[] = {
      {"a tab", "Item\tQty", false, std::string("Item") + kTab + "Qty"},
      {"a tab at a line's start", "\tx", true, std::string(kTab) + "x"},
      {"tabs in a row", "a\t\tb", false, std::string("a") + kTab + kTab + "b"},
      {"a blank after a tab shows as it is", "a\t b", false, std::string("a") + kTab + " b"},
      {"a blank before a line break", "-- \nPeter", false, "--&nbsp;<br>Peter"},
      {"a blank before CR LF", "a \r\nb", false, "a&nbsp;<br>b"},
      {"blanks before a line break", "a  \nb", false, "a &nbsp;<br>b"},
      {"a blank after a blank", "a  b", false, "a &nbsp;b"},
      {"a blank at a line's start", "a\n b", false, "a<br>&nbsp;b"},
      {"a blank first where a blank stands before", " a", true, "&nbsp;a"},
      {"a blank first after a letter", " a", false, " a"},
      {"markup characters", "<a & b>", false, "&lt;a &amp; b&gt;"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(HtmlFromTyped(each.typed, each.afterSpace), each.html) << each.name;
  }
}

// What is typed at a line's start reads back as typed, tabs and blanks at lines' ends included.
TEST(HtmlFromTyped, ReadsBackAsTyped) {
  for (const std::string typed :
       {"Item\tQty\r\nChairs\t40\r\n-- \r\nPeter", "\ta  b \r\n  c\t\td", "x \r\n\r\n y"}) {
    EXPECT_EQ(TextFromHtml(HtmlFromTyped(typed, true)), typed);
  }
}

}  // namespace
