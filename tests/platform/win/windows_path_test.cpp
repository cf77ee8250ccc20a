#include "platform/win/windows_path.h"

#include <gtest/gtest.h>

namespace {

// The path limit is in UTF-16 units, as Windows counts them.
TEST(WinWindowsPath, LengthCountsUtf16UnitsAndEachBadByteAsOne) {
  EXPECT_EQ(win::WindowsLength("abc"), 3u);
  EXPECT_EQ(win::WindowsLength("\xC3\xA9\xE2\x82\xAC"), 2u);
  EXPECT_EQ(win::WindowsLength("\xF0\x9F\x98\x80"), 2u);  // a surrogate pair
  EXPECT_EQ(win::WindowsLength("\xE0\x80\x80"), 3u);
  EXPECT_EQ(win::WindowsLength("a\x80"), 2u);             // a stray continuation byte
}

}  // namespace
