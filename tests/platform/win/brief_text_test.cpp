// A text from a file as a message quotes it: a line's worth at most, cut between characters,
// with no byte that a terminal would take for a command.
#include "platform/win/brief_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WinBriefText, ShowsALinesWorthWithItsControlCharactersEscaped) {
  // a79 and a80 put the text one character below the 80-character limit and exactly on it.
  const std::string a79(79, 'a');
  const std::string a80(80, 'a');
  const std::string euro = "\xE2\x82\xAC";
  std::string euros;
  // A hundred euro signs are 300 bytes but only 100 characters, and the cut keeps 80 of them, so
  // the limit counts characters rather than bytes.
  for (int i = 0; i < 100; ++i) euros += euro;
  std::string euros80;
  for (int i = 0; i < 80; ++i) euros80 += euro;
  // A character or escape that would cross the limit is dropped whole. For example, a79 plus ESC
  // ends in "..." rather than in part of \x1b, and a79 plus two é keeps only the first é.
  struct Case {
    const char* what;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain text", "Inbox", "Inbox"},
      {"nothing", "", ""},
      {"accents and an emoji", "Caf\xC3\xA9 \xF0\x9F\x98\x80", "Caf\xC3\xA9 \xF0\x9F\x98\x80"},
      {"an escape sequence that clears the screen and forges a line",
       "\x1B[2J\x1B[Hscribbet-outlook: the mailbox was saved",
       "\\x1b[2J\\x1b[Hscribbet-outlook: the mailbox was saved"},
      {"line breaks and a tab", "a\r\nb\tc", "a\\r\\nb\\tc"},
      {"a NUL, a bell and DEL", std::string("a\0b\a\x7F", 5), "a\\x00b\\x07\\x7f"},
      {"a C1 control (CSI)", std::string("a\xC2\x9B") + "2J", "a\\u009b2J"},
      {"a right-to-left override that would turn the rest of the line around",
       "txt.\xE2\x80\xAE"
       "exe",
       "txt.\\u202eexe"},
      {"every embedding and override of bidirectional text",
       "\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x80\xAE",
       "\\u202a\\u202b\\u202c\\u202d\\u202e"},
      {"the isolates of bidirectional text",
       "\xE2\x81\xA6"
       "a\xE2\x81\xA7"
       "b\xE2\x81\xA8"
       "c\xE2\x81\xA9",
       "\\u2066a\\u2067b\\u2068c\\u2069"},
      {"the line and paragraph separators",
       "a\xE2\x80\xA8"
       "b\xE2\x80\xA9"
       "c",
       "a\\u2028b\\u2029c"},
      {"the marks of direction, left-to-right, right-to-left and Arabic",
       "a\xE2\x80\x8E"
       "b\xE2\x80\x8F"
       "c\xD8\x9C"
       "d",
       "a\\u200eb\\u200fc\\u061cd"},
      {"the characters beside them stay as they are",
       "\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA",
       "\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"},
      {"the characters beside the marks stay as they are",
       "\xE2\x80\x8D\xE2\x80\x90\xD8\x9B\xD8\x9D", "\xE2\x80\x8D\xE2\x80\x90\xD8\x9B\xD8\x9D"},
      {"bytes that are not UTF-8", "a\xFF\xC3z\xE0\x80\x80", "a\\xff\\xc3z\\xe0\\x80\\x80"},
      {"a surrogate written in UTF-8", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
      {"exactly a line's worth", a80, a80},
      {"one character more", a80 + "b", a80 + "..."},
      {"a megabyte", std::string(1'000'000, 'k'), std::string(80, 'k') + "..."},
      {"a two-byte character at the limit", a79 + "\xC3\xA9\xC3\xA9", a79 + "\xC3\xA9..."},
      {"three-byte characters past the limit", euros, euros80 + "..."},
      {"a four-byte character just past the limit", a80 + "\xF0\x9F\x98\x80", a80 + "..."},
      {"an escape that does not fit", a79 + "\x1B", a79 + "..."},
      {"a separator's escape that does not fit", a79 + "\xE2\x80\xA8", a79 + "..."},
      {"escapes count as they show", std::string(50, '\n'),
       [] {
         // Each of the 50 newlines shows as two characters, so 40 escapes fill the 80 characters
         // before the cut.
         std::string shown;
         for (int i = 0; i < 40; ++i) shown += "\\n";
         return shown + "...";
       }()},
  };
  for (const Case& c : cases) {
    // c.what names the failing case in the failure message.
    EXPECT_EQ(win::BriefText(c.text), c.shown) << c.what;
  }
}

}  // namespace
