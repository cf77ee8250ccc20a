// The UTF-16 codec of Unicode streams: plain text goes through it eight and more bytes at a
// time, so every other character is tried at each place around those blocks.
#include "platform/ado/charset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/ado/constants.h"

namespace {

using ado::Charset;

// The UTF-16 little-endian bytes of ASCII text.
std::string Utf16OfAscii(const std::string& ascii) {
  std::string bytes;
  for (const char c : ascii) {
    // Each character becomes one two-byte unit with it as the low byte and zero as the high byte,
    // so "ab" gives a,0,b,0. This holds only for bytes below 0x80, and Letters makes nothing else.
    bytes += c;
    bytes += '\0';
  }
  return bytes;
}

// Cycles through 26 letters from first, so Letters(28, 'a') is "abc…zab". The tests start the
// filler after a piece at 'A', so it differs from the filler before it.
std::string Letters(std::size_t count, char first) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += static_cast<char>(first + i % 26);
  return text;
}

// Places around the blocks of eight and of 32 bytes.
const std::vector<std::size_t> kLeads = {0, 1, 6, 7, 8, 9, 15, 16, 17, 31, 32, 33, 40};
// Leads and tails are counts of letters, so a lead of 8 puts the piece at byte 8 of the text given
// to Encode and at byte 16 of the UTF-16 result.
const std::vector<std::size_t> kTails = {0, 1, 3, 4, 7, 8, 9, 33};

// One character tried in the tests, as its UTF-8 text, its expected UTF-16 bytes, and the text
// Decode should give back. back differs from utf8 only where utf8 is malformed.
struct Piece {
  const char* name;
  std::string utf8;   // as written
  std::string utf16;  // its bytes
  std::string back;   // as read back
};

TEST(AdoCharset, UnicodeEncodesEveryCharacterWhereverItStands) {
  // Malformed input is written as one fixed unit per bad byte in each case here. The cut-short
  // pair gives two units and the encoded surrogate's three bytes give three, each reading back as
  // the same three bytes.
  const std::vector<Piece> pieces = {
      {"e acute", "\xC3\xA9", std::string("\xE9\0", 2), "\xC3\xA9"},
      {"euro", "\xE2\x82\xAC", "\xAC\x20", "\xE2\x82\xAC"},
      {"emoji", "\xF0\x9F\x98\x80", std::string("\x3D\xD8\x00\xDE", 4), "\xF0\x9F\x98\x80"},
      {"bad byte", "\xFF", "\xFD\xFF", "\xEF\xBF\xBD"},
      {"cut short", "\xE2\x82", "\xFD\xFF\xFD\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"encoded surrogate", "\xED\xA0\x80", "\xFD\xFF\xFD\xFF\xFD\xFF",
       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Piece& piece : pieces) {
    for (const std::size_t lead : kLeads) {
      for (const std::size_t tail : kTails) {
        const std::string before = Letters(lead, 'a');
        const std::string after = Letters(tail, 'A');
        // Each piece is tried at 13 leads times 8 tails, 104 places.
        const std::string bytes = ado::Encode(Charset::Unicode, before + piece.utf8 + after);
        EXPECT_EQ(bytes, Utf16OfAscii(before) + piece.utf16 + Utf16OfAscii(after))
            << piece.name << " after " << lead;
        // used is set to the bytes Decode consumed; with adReadAll it must be the whole input.
        std::size_t used = 0;
        EXPECT_EQ(ado::Decode(Charset::Unicode, bytes, ado::adReadAll, used),
                  before + piece.back + after)
            << piece.name << " after " << lead;
        EXPECT_EQ(used, bytes.size());
      }
    }
  }
}

// These units have no UTF-8 form to encode, so only decoding is tried. The fixed "xyz" after them
// checks that decoding picks up again after the bad unit. A zero unit gives a zero byte rather
// than ending the text, and a unit with a nonzero high byte gives two UTF-8 bytes.
TEST(AdoCharset, UnicodeDecodesWhatNoEncoderWrites) {
  const std::vector<Piece> pieces = {
      {"lone high surrogate", "", "\x3D\xD8", "\xEF\xBF\xBD"},
      {"lone low surrogate", "", std::string("\x00\xDE", 2), "\xEF\xBF\xBD"},
      {"surrogates swapped", "", std::string("\x00\xDE\x3D\xD8", 4), "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"nul", "", std::string("\0\0", 2), std::string(1, '\0')},
      {"high byte set", "", "\x41\x01", "\xC5\x81"},
  };
  for (const Piece& piece : pieces) {
    for (const std::size_t lead : kLeads) {
      const std::string before = Letters(lead, 'a');
      const std::string bytes = Utf16OfAscii(before) + piece.utf16 + Utf16OfAscii("xyz");
      std::size_t used = 0;
      EXPECT_EQ(ado::Decode(Charset::Unicode, bytes, ado::adReadAll, used),
                before + piece.back + "xyz")
          << piece.name << " after " << lead;
    }
  }
}

TEST(AdoCharset, UnicodeDecodingAtTheEndOfTheBytes) {
  // An odd last byte, or a high surrogate with nothing after it, each decode as one replacement.
  // The last case gives two, one for the surrogate and one for the odd byte.
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"an odd byte", Utf16OfAscii(Letters(9, 'a')) + "x", Letters(9, 'a') + "\xEF\xBF\xBD"},
      {"a high surrogate", Utf16OfAscii(Letters(8, 'a')) + "\x3D\xD8",
       Letters(8, 'a') + "\xEF\xBF\xBD"},
      {"a high surrogate and an odd byte", std::string("\x3D\xD8\x00", 3),
       "\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    std::size_t used = 0;
    EXPECT_EQ(ado::Decode(Charset::Unicode, c.bytes, ado::adReadAll, used), c.text) << c.name;
    // used equals the input size even when the input ends mid-unit.
    EXPECT_EQ(used, c.bytes.size()) << c.name;
  }
}

// Decode's count is in characters, not units: the emoji counts once though it takes four bytes.
TEST(AdoCharset, UnicodeDecodesTheCharactersAskedForAndNoMore) {
  // Twenty letters with an emoji (one character, two units) after the tenth.
  const std::string text = Letters(10, 'a') + "\xF0\x9F\x98\x80" + Letters(10, 'k');
  const std::string bytes = ado::Encode(Charset::Unicode, text);
  // Counts 0 to 22 cover the letters before the emoji, the emoji itself, every letter after, and
  // one count past the 21 characters there are.
  for (vb::Long count = 0; count <= 22; ++count) {
    std::size_t used = 0;
    const std::string read = ado::Decode(Charset::Unicode, bytes, count, used);
    if (count <= 10) {
      EXPECT_EQ(read, Letters(static_cast<std::size_t>(count), 'a'));
      EXPECT_EQ(used, static_cast<std::size_t>(2 * count));
    } else {
      // For counts 11 to 21, count − 11 letters follow the emoji, and count 22 stops at the last
      // 10. For example, count 15 gives 4 letters after the emoji and used = 24 + 8 = 32.
      const auto letters = static_cast<std::size_t>(std::min(count, vb::Long{21}) - 11);
      EXPECT_EQ(read, Letters(10, 'a') + "\xF0\x9F\x98\x80" + Letters(letters, 'k'));
      // 24 is the ten letters' 20 bytes plus the emoji's four.
      EXPECT_EQ(used, 24 + 2 * letters);
    }
  }
}

}  // namespace
