// The ANSI conversions copy runs of ASCII found 32 bytes at a time: every other character is
// tried at each place around those blocks, both ways.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/win/ansi.h"

namespace {

// Returns count lowercase letters cycling from a to z, so Letters(28) is the alphabet followed by
// "ab", and every byte is plain ASCII.
std::string Letters(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

TEST(WinAnsiRuns, EveryCharacterConvertsWhereverItStands) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string ansi;
    bool lost;
  };
  const std::vector<Case> cases = {
      {"u with diaeresis", "\xC3\xBC", "\xFC", false},
      {"euro", "\xE2\x82\xAC", "\x80", false},
      {"A with macron", "\xC4\x80", "?", true},
      {"bad byte", "\xFF", "?", true},
  };
  for (const Case& c : cases) {
    // Leads of 31, 32, 33, 64 and 65 place the tested character just before, on and just after a
    // 32-byte block boundary; the tails do the same for the text that follows it.
    for (const std::size_t lead : {0, 1, 7, 8, 9, 31, 32, 33, 40, 64, 65}) {
      for (const std::size_t tail : {0, 1, 8, 31, 32, 33}) {
        const std::string before = Letters(lead);
        const std::string after = Letters(tail);
        // The flag starts as the opposite of the expected value, so the check proves ToAnsi sets
        // it either way and does not just leave it alone.
        bool lost = !c.lost;
        EXPECT_EQ(win::ToAnsi(before + c.utf8 + after, &lost), before + c.ansi + after)
            << c.name << " after " << lead;
        EXPECT_EQ(lost, c.lost) << c.name << " after " << lead;
        // Only lossless cases are converted back, because a '?' cannot turn back into the original
        // character.
        if (!c.lost) {
          EXPECT_EQ(win::FromAnsi(before + c.ansi + after), before + c.utf8 + after)
              << c.name << " after " << lead;
        }
      }
    }
  }
}

}  // namespace
