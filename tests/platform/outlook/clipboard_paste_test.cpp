// The offsets in the header of HTML clipboard data, as Ctrl+V in an item window reads them.
#include "platform/outlook/memory/clipboard_paste.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using outlook::memory::HtmlClipboardFragment;

// An offset of any length reads without overflowing: one beyond the data is no fragment.
TEST(ClipboardPaste, OffsetsBeyondTheDataGiveNoFragment) {
  const std::string tail = "\r\n<b>x</b>";
  struct Case {
    const char* name;
    std::string header;
    std::string fragment;
  };
  const Case cases[] = {
      {"in range", "StartFragment:0000000050\r\nEndFragment:0000000058", "<b>x</b>"},
      {"start wrapping 64 bits", "StartFragment:18446744073709551616\r\nEndFragment:0000000058",
       ""},
      {"end wrapping 64 bits", "StartFragment:0000000050\r\nEndFragment:18446744073709551674", ""},
      {"a long run of digits", "StartFragment:" + std::string(1000, '9') + "\r\nEndFragment:1", ""},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(HtmlClipboardFragment(each.header + tail), each.fragment) << each.name;
  }
}

}  // namespace
