// The one tokenizer of HTML: where a "<" or "&" before the caret could still become markup or a
// reference.
#include "platform/html/tokenizer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::size_t kNone = std::string::npos;

// What typed text could make of what stands before it: a "<" a tag, an "&" a reference, or a
// longer one; a number's digits however many, a name's letters only as many as a name has.
TEST(HtmlUnfinishedMarkup, FoundWhereTypedTextCouldStillChangeIt) {
  const std::string longestName = "&" + std::string(31, 'a');
  const std::string megabyte(1 << 20, '7');
  const std::string hundredDigits(100, '1');
  const struct {
    const char* name;
    std::string html;
    std::size_t offset;
    std::size_t found;
  } cases[] = {
      {"a \"<\"", "a<", 2, 1},
      {"a \"</\"", "a</", 3, 1},
      {"a \"<\" and a blank", "a< ", 3, kNone},
      {"a tag's name begun", "<b", 2, kNone},
      {"an \"&\"", "a&", 2, 1},
      {"an \"&\" after a \"<\"", "<&", 2, 1},
      {"a \"<\" after an \"&\"", "&<", 2, 1},
      {"an \"&\" after a tag", "<b>&", 4, 3},
      {"a name begun", "x&am", 4, 1},
      {"a name that reads without its \";\"", "&amp", 4, 0},
      {"a name of letters and digits", "&frac12", 7, 0},
      {"a name ended", "&amp;", 5, kNone},
      {"a name before text that follows", "&amp;x", 4, 0},
      {"letters as many as the longest name", longestName, longestName.size(), 0},
      {"more letters than any name has", longestName + "a", longestName.size() + 1, kNone},
      {"a blank after the \"&\"", "& amp", 5, kNone},
      {"\"&#\"", "&#", 2, 0},
      {"\"&#x\"", "&#x", 3, 0},
      {"\"&#X\"", "&#X", 3, 0},
      {"a decimal number", "a&#65", 5, 1},
      {"a hex number", "&#x4f", 5, 0},
      {"a hex number in capitals", "&#X4F", 5, 0},
      {"a hex number of letters alone", "&#xbeef", 7, 0},
      {"a decimal number of a hundred digits after text", "text &#" + hundredDigits, 107, 5},
      {"a hex number of letters, then many digits", "&#xab" + hundredDigits, 105, 0},
      {"a decimal number of a megabyte of digits", "&#" + megabyte, megabyte.size() + 2, 0},
      {"a hex number of a megabyte of digits", "&#x" + megabyte, megabyte.size() + 3, 0},
      {"a megabyte of digits after no \"&#\"", "x" + megabyte, megabyte.size() + 1, kNone},
      {"a number ended", "&#65;", 5, kNone},
      {"digits after a number", "&#12#34", 7, kNone},
      {"hex letters without an x", "&#ab", 4, kNone},
      {"a letter after a decimal number", "&#12a", 5, kNone},
      {"a letter that is no hex digit", "&#x1g", 5, kNone},
      {"an x after the digits", "&#1x", 4, kNone},
      {"the start of the text", "&", 0, kNone},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(html::UnfinishedMarkupBefore(each.html, each.offset), each.found) << each.name;
  }
}

}  // namespace
