#include "platform/win/name_match.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "?" stands for one character as vb::Len counts them: a byte outside well-formed UTF-8 (an
// overlong form, a surrogate, a sequence cut short) is a character of its own.
TEST(WinNameMatch, AQuestionMarkTakesOneCharacterWhateverItsBytes) {
  struct Case {
    std::string name;
    std::string pattern;
    bool matches;
  } cases[] = {
      {"a.txt", "?.txt", true},
      {"\xC3\xA9.txt", "?.txt", true},          // two bytes
      {"\xE2\x82\xAC.txt", "?.txt", true},      // three bytes
      {"\xF0\x9F\x98\x80.txt", "?.txt", true},  // four bytes
      {"\xE0\x80\x80.txt", "?.txt", false},     // an overlong NUL is three bad bytes
      {"\xE0\x80\x80.txt", "???.txt", true},
      {"\xED\xA0\x80.txt", "???.txt", true},    // a surrogate likewise
      {"a\xC3z", "a?", false},                  // a cut sequence does not swallow the z
      {"a\xC3z", "a??", true},
      {"\xC3\xA9\xC3\xA9-x", "*-?", true},      // backtracking steps a character at a time
  };
  for (const Case& c : cases) {
    EXPECT_EQ(win::MatchesWildcard(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
  }
}

}  // namespace
