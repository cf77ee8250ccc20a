#include "engine/ascii_search.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace {

// The needle in alternating letter case, as mark-up written by hand may have it.
std::string MixedCase(std::string_view needle) {
  std::string mixed(needle);
  for (std::size_t i = 0; i < mixed.size(); ++i) {
    const auto c = static_cast<unsigned char>(mixed[i]);
    mixed[i] = static_cast<char>(i % 2 ? std::tolower(c) : std::toupper(c));
  }
  return mixed;
}

TEST(AsciiSearchTest, FindsTheFirstNeedleAtEveryPlaceInALongText) {
  // Long texts are searched in blocks: every offset around and across the block edges, with
  // decoys that hold only the needle's first or last byte.
  for (std::string_view needle : {"<BODY", "</body", "[<span", "Date", "ab"}) {
    SCOPED_TRACE(needle);
    for (std::size_t at = 0; at + needle.size() <= 200; ++at) {
      std::string text(200, 'x');
      text.replace(at, needle.size(), MixedCase(needle));
      text[at > 3 ? at - 3 : 199] = needle.front();
      if (at + needle.size() + 2 < 200) text[at + needle.size() + 2] = needle.back();
      ASSERT_EQ(engine::FindIgnoringCase(text, needle), at) << "at " << at;
      EXPECT_EQ(engine::FindIgnoringCase(text, needle, at + 1), std::string_view::npos);
    }
  }
}

TEST(AsciiSearchTest, EdgesOfTheSearch) {
  const std::string text = "one <Body> two <BODY>";
  EXPECT_EQ(engine::FindIgnoringCase(text, "<body", 5), 15u);
  EXPECT_EQ(engine::FindIgnoringCase(text, "<body>", 16), std::string_view::npos);
  EXPECT_EQ(engine::FindIgnoringCase(text, "", 3), 3u);
  EXPECT_EQ(engine::FindIgnoringCase("ab", "abc"), std::string_view::npos);
  EXPECT_EQ(engine::FindIgnoringCase("xyZ", "z"), 2u);
  EXPECT_TRUE(engine::StartsWithIgnoringCase("[DATE] x", "[date]"));
  EXPECT_FALSE(engine::StartsWithIgnoringCase("[Dat", "[date]"));
}

}  // namespace
