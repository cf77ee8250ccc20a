/*
 * Exercises the UTF-8 primitives every text routine shares. DecodeUtf8 returns a Utf8Character
 * with the code, its byte size and whether it was well-formed. CodePointOrByte, AppendUtf8,
 * PutUtf8, Utf16Length, AppendWellFormedUtf8 and AsciiRunAt are also tested. A sequence is read
 * whole only when it is the shortest form of a code point up to U+10FFFF outside the surrogates.
 * Otherwise exactly one byte is taken as U+FFFD, which is why vb::Len counts each byte of a bad
 * sequence separately.
 */
#include "platform/vb/utf8.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/vb/text.h"

namespace {

// Every place that reads UTF-8 asks this decoder, so its answers are the tree's answers: a
// text box, vb::Len and the codecs must never disagree on what a character is.
TEST(VbUtf8, DecodesWellFormedSequencesAndTakesEveryOtherByteAlone) {
  // Each malformed case also checks Len over the whole text: a rejected lead byte takes one byte,
  // and every continuation byte after it then counts as its own character, so the three-byte
  // overlong NUL has Len 3.
  struct Case {
    const char* what;
    std::string_view text;
    std::size_t at;       // where the character is read
    char32_t code;        // U+FFFD when the byte at `at` is no character
    std::size_t size;     // bytes taken
    bool wellFormed;
    long characters;      // vb::Len of the whole text
  } cases[] = {
      {"ASCII", "A", 0, 'A', 1, true, 1},
      {"NUL", std::string_view("\0", 1), 0, 0, 1, true, 1},
      {"last ASCII", "\x7F", 0, 0x7F, 1, true, 1},
      {"first of 2 bytes", "\xC2\x80", 0, 0x80, 2, true, 1},
      {"e acute", "\xC3\xA9", 0, 0xE9, 2, true, 1},
      {"last of 2 bytes", "\xDF\xBF", 0, 0x7FF, 2, true, 1},
      {"first of 3 bytes", "\xE0\xA0\x80", 0, 0x800, 3, true, 1},
      {"euro", "\xE2\x82\xAC", 0, 0x20AC, 3, true, 1},
      {"just below the surrogates", "\xED\x9F\xBF", 0, 0xD7FF, 3, true, 1},
      {"just above the surrogates", "\xEE\x80\x80", 0, 0xE000, 3, true, 1},
      {"last of 3 bytes", "\xEF\xBF\xBF", 0, 0xFFFF, 3, true, 1},
      {"first of 4 bytes", "\xF0\x90\x80\x80", 0, 0x10000, 4, true, 1},
      {"emoji", "\xF0\x9F\x98\x80", 0, 0x1F600, 4, true, 1},
      {"last code point", "\xF4\x8F\xBF\xBF", 0, 0x10FFFF, 4, true, 1},
      {"after ASCII", "a\xC3\xA9", 1, 0xE9, 2, true, 2},

      {"overlong NUL in 2 bytes", "\xC0\x80", 0, 0xFFFD, 1, false, 2},
      {"overlong DEL in 2 bytes", "\xC1\xBF", 0, 0xFFFD, 1, false, 2},
      {"overlong NUL in 3 bytes", "\xE0\x80\x80", 0, 0xFFFD, 1, false, 3},
      {"overlong U+07FF in 3 bytes", "\xE0\x9F\xBF", 0, 0xFFFD, 1, false, 3},
      {"overlong NUL in 4 bytes", "\xF0\x80\x80\x80", 0, 0xFFFD, 1, false, 4},
      {"overlong U+FFFF in 4 bytes", "\xF0\x8F\xBF\xBF", 0, 0xFFFD, 1, false, 4},
      {"first high surrogate", "\xED\xA0\x80", 0, 0xFFFD, 1, false, 3},
      {"last low surrogate", "\xED\xBF\xBF", 0, 0xFFFD, 1, false, 3},
      {"above U+10FFFF", "\xF4\x90\x80\x80", 0, 0xFFFD, 1, false, 4},
      {"lead byte beyond Unicode", "\xF5\x80\x80\x80", 0, 0xFFFD, 1, false, 4},
      {"byte never in UTF-8", "\xFF", 0, 0xFFFD, 1, false, 1},
      {"2 bytes cut at the end", "a\xC3", 1, 0xFFFD, 1, false, 2},
      {"3 bytes cut at the end", "a\xE2\x82", 1, 0xFFFD, 1, false, 3},
      {"4 bytes cut at the end", "a\xF0\x9F\x98", 1, 0xFFFD, 1, false, 4},
      {"3 bytes cut short by ASCII", "\xE2\x82z", 0, 0xFFFD, 1, false, 3},
      {"stray continuation byte", "a\x80z", 1, 0xFFFD, 1, false, 3},
      {"last continuation byte alone", "\xBF", 0, 0xFFFD, 1, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const vb::Utf8Character character = vb::DecodeUtf8(c.text, c.at);
    EXPECT_EQ(character.code, c.code);
    EXPECT_EQ(character.size, c.size);
    EXPECT_EQ(character.wellFormed, c.wellFormed);
    EXPECT_EQ(vb::Len(c.text), c.characters);
  }
}

// A well-formed sequence gives its code point. Otherwise the single byte's value is returned,
// which as Latin-1 is the same number, and a lone continuation byte read at offset 1 gives 0x80.
TEST(VbUtf8, AByteOutsideUtf8ReadsAsItsLatin1Character) {
  EXPECT_EQ(vb::CodePointOrByte("\xC3\xA9", 0), 0xE9u);
  EXPECT_EQ(vb::CodePointOrByte("\xE9", 0), 0xE9u);        // a Latin-1 byte
  EXPECT_EQ(vb::CodePointOrByte("\xE0\x80\x80", 0), 0xE0u);  // not U+0000
  EXPECT_EQ(vb::CodePointOrByte("\xED\xA0\x80", 0), 0xEDu);  // not U+D800
  EXPECT_EQ(vb::CodePointOrByte("\xE0\x80\x80", 1), 0x80u);
}

// Each code point sits at a boundary where the encoded size changes. It goes through AppendUtf8,
// which must keep the leading "x", and PutUtf8, which returns one past the last byte written. The
// bytes are then decoded back to the same code and size.
TEST(VbUtf8, EncodesEachCodePointInTheFewestBytes) {
  struct Case {
    char32_t code;
    std::string_view bytes;
  } cases[] = {
      {0, std::string_view("\0", 1)},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned long>(c.code));
    std::string appended = "x";
    vb::AppendUtf8(appended, c.code);
    EXPECT_EQ(appended, "x" + std::string(c.bytes));

    // Four bytes is the longest encoding, so this buffer holds every case.
    char buffer[4] = {};
    const char* end = vb::PutUtf8(buffer, c.code);
    EXPECT_EQ(std::string_view(buffer, static_cast<std::size_t>(end - buffer)), c.bytes);

    const vb::Utf8Character back = vb::DecodeUtf8(c.bytes, 0);
    EXPECT_TRUE(back.wellFormed);
    EXPECT_EQ(back.code, c.code);
    EXPECT_EQ(back.size, c.bytes.size());
  }
}

TEST(VbUtf8, UnitsOfUtf16CountAPairBeyondU10000AndOneForEachBadByte) {
  // a, three bytes of an overlong NUL, b, an emoji (a surrogate pair).
  const std::string text = "a\xE0\x80\x80"
                           "b\xF0\x9F\x98\x80";
  // a, b and each of the three bad bytes count one unit, and the emoji counts two, which makes 7.
  EXPECT_EQ(vb::Utf16Length(text), 7u);
  EXPECT_EQ(vb::Utf16Length(""), 0u);

  std::string out = "kept ";
  // Each bad byte becomes the three-byte encoding of U+FFFD after the kept prefix. The return
  // value matches the unit count that Utf16Length gives for the same text.
  EXPECT_EQ(vb::AppendWellFormedUtf8(out, text), 7u);
  EXPECT_EQ(out, "kept a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
                 "b\xF0\x9F\x98\x80");
}

// AsciiRunAt returns how many ASCII bytes follow the given offset before the first byte above
// 0x7F. The high byte is placed on both sides of multiples of 8 and at the last of 71 bytes.
TEST(VbUtf8, AsciiRunStopsAtTheFirstByteBeyondAsciiWhereverItFalls) {
  // The run is looked at in words: a high byte in the first, the last or between them.
  for (const std::size_t high : {0u, 1u, 7u, 8u, 31u, 32u, 39u, 40u, 70u}) {
    SCOPED_TRACE(high);
    std::string text(71, 'a');
    text[high] = '\xC3';
    EXPECT_EQ(vb::AsciiRunAt(text, 0), high);
    // From offset 3 the run is shorter by exactly those three bytes.
    if (high >= 3) {
      EXPECT_EQ(vb::AsciiRunAt(text, 3), high - 3);
    }
  }
  // Text with no high byte runs to its end, and an offset at the end gives 0.
  EXPECT_EQ(vb::AsciiRunAt(std::string(70, 'a'), 0), 70u);
  EXPECT_EQ(vb::AsciiRunAt("abc", 3), 0u);
}

}  // namespace
