/*
 * Exercises the VB string routines in vb on UTF-8 std::string values, where every position, length
 * and count is in characters rather than bytes. The fixtures kUnicode, kJapanese and kEmoji mix
 * two-, three- and four-byte characters so that a byte-based answer would differ from the expected
 * one. Functions taking a CompareMethod run under vbBinaryCompare, which compares code points
 * exactly, and vbTextCompare, which ignores case across Latin, Greek and Cyrillic letters. Bad
 * positions, lengths and codes are checked through ErrorNumberOf against
 * vb::kInvalidProcedureCall. Most tests are tables of a Case struct whose failure message names
 * the call.
 */
#include "platform/vb/text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "error_number.h"
#include "platform/vb/error.h"

namespace {

using test_support::ErrorNumberOf;
using vb::vbBinaryCompare;
using vb::vbTextCompare;

// Each of these is one character: two, three and four bytes long.
const std::string kUnicode = "Ünïcödé";
const std::string kJapanese = "日本語";
const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600

TEST(VbText, LenCountsCharactersNotBytes) {
  EXPECT_EQ(vb::Len(""), 0);
  EXPECT_EQ(vb::Len("abc"), 3);
  EXPECT_EQ(vb::Len(kUnicode), 7);
  EXPECT_EQ(vb::Len(kJapanese), 3);
  // The four-byte emoji counts as a single character between the two ASCII letters.
  EXPECT_EQ(vb::Len("a" + kEmoji + "b"), 3);
  // A byte that is not well-formed UTF-8 is one character, and a cut-off sequence is one per byte.
  EXPECT_EQ(vb::Len("a\xFF"
                    "b"),
            3);
  EXPECT_EQ(vb::Len("\xE6\x97"), 2);
}

// Start and result are 1-based character positions, and 0 means no match. Start may equal Len + 1:
// a non-empty needle then finds nothing, while an empty needle returns the start itself. A start
// beyond that gives 0, and an empty haystack gives 0 even for an empty needle. In "ab日本語cd", "語c"
// begins at character 5 although it sits at a later byte offset.
TEST(VbText, InStrFindsOneBasedPositions) {
  struct Case {
    vb::Long start;
    std::string haystack;
    std::string needle;
    vb::CompareMethod compare;
    vb::Long expected;
  } cases[] = {
      {1, "abcabc", "a", vbBinaryCompare, 1},
      {2, "abcabc", "a", vbBinaryCompare, 4},
      {4, "abcabc", "a", vbBinaryCompare, 4},
      {6, "abcabc", "c", vbBinaryCompare, 6},  // start at Len
      {7, "abcabc", "c", vbBinaryCompare, 0},  // start at Len + 1
      {9, "abcabc", "c", vbBinaryCompare, 0},  // start past the end
      {1, "abcabc", "bc", vbBinaryCompare, 2},
      {5, "abcabc", "bc", vbBinaryCompare, 5},
      {6, "abcabc", "bc", vbBinaryCompare, 0},  // would run past the end
      {1, "abc", "abcd", vbBinaryCompare, 0},
      {1, "abc", "x", vbBinaryCompare, 0},
      {1, "abc", "", vbBinaryCompare, 1},
      {3, "abc", "", vbBinaryCompare, 3},
      {4, "abc", "", vbBinaryCompare, 4},  // Len + 1
      {5, "abc", "", vbBinaryCompare, 0},
      {1, "", "", vbBinaryCompare, 0},
      {1, "", "a", vbBinaryCompare, 0},
      {1, "Hello", "hello", vbBinaryCompare, 0},
      {1, "Hello", "hello", vbTextCompare, 1},
      {1, "say HELLO", "lo", vbTextCompare, 8},
      {1, kUnicode, "ö", vbBinaryCompare, 5},
      {1, kUnicode, "cÖ", vbTextCompare, 4},
      {1, kUnicode, "Ö", vbBinaryCompare, 0},
      {3, kUnicode, "é", vbBinaryCompare, 7},
      {1, "ab" + kJapanese + "cd", "語c", vbBinaryCompare, 5},
      {1, "x" + kEmoji + "y", "y", vbBinaryCompare, 3},
      {1, "ΑΛΦΑ", "λφ", vbTextCompare, 2},
      {1, "Привет", "ВЕТ", vbTextCompare, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vb::InStr(c.start, c.haystack, c.needle, c.compare), c.expected)
        << "InStr(" << c.start << ", \"" << c.haystack << "\", \"" << c.needle << "\", "
        << c.compare << ")";
  }
  // Without a start, the search begins at character 1. Without a compare argument it is binary, as
  // the first call shows by finding "ca" at 3.
  EXPECT_EQ(vb::InStr("abcabc", "ca"), 3);
  EXPECT_EQ(vb::InStr("ABC", "b", vbTextCompare), 2);
}

// A start of -1 searches the whole text. Otherwise only matches lying entirely within the first
// start characters count, and the position of the last such match is returned. For "bc" with start
// 5, the match at 5 ends at 6, so 2 is returned. A start past Len gives 0 instead of being
// clamped, and an empty needle returns the start, or Len when the start is -1.
TEST(VbText, InStrRevFindsTheLastMatchWithinTheFirstStartCharacters) {
  struct Case {
    std::string haystack;
    std::string needle;
    vb::Long start;
    vb::CompareMethod compare;
    vb::Long expected;
  } cases[] = {
      {"abcabc", "a", -1, vbBinaryCompare, 4},
      {"abcabc", "c", -1, vbBinaryCompare, 6},  // match at the very end
      {"abcabc", "a", 4, vbBinaryCompare, 4},   // match starting at start
      {"abcabc", "a", 3, vbBinaryCompare, 1},
      {"abcabc", "a", 1, vbBinaryCompare, 1},
      {"abcabc", "bc", 5, vbBinaryCompare, 2},  // the match at 5 would end past start
      {"abcabc", "bc", 6, vbBinaryCompare, 5},
      {"abcabc", "c", 6, vbBinaryCompare, 6},  // start at Len
      {"abcabc", "c", 7, vbBinaryCompare, 0},  // start past Len
      {"abcabc", "x", -1, vbBinaryCompare, 0},
      {"abc", "", -1, vbBinaryCompare, 3},
      {"abc", "", 2, vbBinaryCompare, 2},
      {"", "", -1, vbBinaryCompare, 0},
      {"", "a", -1, vbBinaryCompare, 0},
      {"aXbx", "x", -1, vbTextCompare, 4},
      {"aXbx", "X", 3, vbTextCompare, 2},
      {"aXbx", "x", 3, vbBinaryCompare, 0},
      {"C:\\Users\\Zoë\\file.txt", "\\", -1, vbBinaryCompare, 13},
      {kUnicode + kUnicode, "ö", -1, vbBinaryCompare, 12},
      {kJapanese + kEmoji + kJapanese, kEmoji, -1, vbBinaryCompare, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vb::InStrRev(c.haystack, c.needle, c.start, c.compare), c.expected)
        << "InStrRev(\"" << c.haystack << "\", \"" << c.needle << "\", " << c.start << ", "
        << c.compare << ")";
  }
}

// Counts are in characters and clamp at the end: a start past the end gives "", and a length
// reaching past the end returns only what remains.
TEST(VbText, MidLeftAndRightCountCharacters) {
  struct Case {
    std::string actual;
    std::string expected;
  } cases[] = {
      {vb::Mid("abcdef", 1), "abcdef"},
      {vb::Mid("abcdef", 6), "f"},
      {vb::Mid("abcdef", 7), ""},
      {vb::Mid("abcdef", 100), ""},
      {vb::Mid("abcdef", 2, 3), "bcd"},
      {vb::Mid("abcdef", 6, 1), "f"},
      {vb::Mid("abcdef", 5, 10), "ef"},
      {vb::Mid("abcdef", 7, 1), ""},
      {vb::Mid("abcdef", 1, 0), ""},
      {vb::Mid(kUnicode, 2, 3), "nïc"},
      {vb::Mid(kUnicode, 7), "é"},
      {vb::Mid(kJapanese, 2, 1), "本"},
      {vb::Mid("a" + kEmoji + "b", 2, 1), kEmoji},
      {vb::Left("abc", 0), ""},
      {vb::Left("abc", 2), "ab"},
      {vb::Left("abc", 3), "abc"},
      {vb::Left("abc", 10), "abc"},
      {vb::Left(kUnicode, 2), "Ün"},
      {vb::Left(kEmoji + "x", 1), kEmoji},
      {vb::Right("abc", 0), ""},
      {vb::Right("abc", 2), "bc"},
      {vb::Right("abc", 10), "abc"},
      {vb::Right(kUnicode, 2), "dé"},
      {vb::Right(kJapanese, 1), "語"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// MidAssign writes over at most the given length, the replacement's character count and the
// characters left from start, whichever is least. The target's character count never changes, but
// its byte size can, as when "日本" replaces two two-byte letters.
TEST(VbText, MidAssignOverwritesWithoutChangingTheLength) {
  struct Case {
    std::string target;
    vb::Long start;
    vb::Long length;  // -1: the replacement's own length
    std::string replacement;
    std::string expected;
  } cases[] = {
      {"abcdef", 1, -1, "XY", "XYcdef"},
      {"abcdef", 5, -1, "XYZ", "abcdXY"},  // cut at the end of the target
      {"abcdef", 6, -1, "XY", "abcdeX"},
      {"abcdef", 2, 1, "XYZ", "aXcdef"},
      {"abcdef", 2, 0, "XYZ", "abcdef"},
      {"abcdef", 2, 10, "XY", "aXYdef"},
      {kUnicode, 2, -1, "日本", "Ü日本cödé"},
      {"abc", 2, -1, kEmoji, "a" + kEmoji + "c"},
  };
  for (Case& c : cases) {
    // A length of -1 marks the cases that use the overload without a length.
    if (c.length < 0) {
      vb::MidAssign(c.target, c.start, c.replacement);
    } else {
      vb::MidAssign(c.target, c.start, c.length, c.replacement);
    }
    EXPECT_EQ(c.target, c.expected);
  }
}

// Every call breaks a range rule. Start must be at least 1 (InStr 0 fails even with an empty
// needle), and InStrRev accepts only -1 or a positive start. MidAssign rejects a start past Len,
// although Mid returns "" there. Lengths, counts and limits below their allowed minimum fail.
// Character codes must be 0 to 255 for Chr, and -32768 to 0x10FFFF for ChrW with surrogates
// excluded. Asc, AscW and StringOf need at least one character.
TEST(VbText, InvalidPositionsAndLengthsRaiseError5) {
  std::string target = "abc";
  const std::function<void()> calls[] = {
      [] { vb::InStr(0, "abc", "a"); },
      [] { vb::InStr(-1, "abc", ""); },
      [] { vb::InStrRev("abc", "a", 0); },
      [] { vb::InStrRev("abc", "a", -2); },
      [] { vb::Mid("abc", 0); },
      [] { vb::Mid("abc", 0, 1); },
      [] { vb::Mid("abc", 1, -1); },
      [&] { vb::MidAssign(target, 0, "x"); },
      [&] { vb::MidAssign(target, 4, "x"); },
      [&] { vb::MidAssign(target, 1, -1, "x"); },
      [] { vb::Left("abc", -1); },
      [] { vb::Right("abc", -1); },
      [] { vb::Space(-1); },
      [] { vb::StringOf(-1, "x"); },
      [] { vb::StringOf(3, ""); },
      [] { vb::Chr(-1); },
      [] { vb::Chr(256); },
      [] { vb::Asc(""); },
      [] { vb::ChrW(0xD800); },
      [] { vb::ChrW(0x110000); },
      [] { vb::ChrW(-32769); },
      [] { vb::AscW(""); },
      [] { vb::Replace("abc", "a", "b", 0); },
      [] { vb::Replace("abc", "a", "b", 1, -2); },
      [] { vb::Split("a b", " ", -2); },
  };
  for (std::size_t i = 0; i < std::size(calls); ++i) {
    EXPECT_EQ(ErrorNumberOf(calls[i]), vb::kInvalidProcedureCall) << "call " << i;
  }
  // The failed MidAssign calls leave the target untouched.
  EXPECT_EQ(target, "abc");
}

// Only the plain space U+0020 is stripped; tabs, CR, LF and the no-break space stay.
TEST(VbText, TrimRemovesSpacesOnly) {
  EXPECT_EQ(vb::Trim("  a b  "), "a b");
  EXPECT_EQ(vb::LTrim("  a b  "), "a b  ");
  EXPECT_EQ(vb::RTrim("  a b  "), "  a b");
  EXPECT_EQ(vb::Trim("    "), "");
  EXPECT_EQ(vb::Trim(""), "");
  EXPECT_EQ(vb::Trim(" \tline\r\n "), "\tline\r\n");
  EXPECT_EQ(vb::Trim("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");  // no-break spaces stay
}

// Letters outside ASCII convert too, in the Latin supplement and extended ranges, Greek and
// Cyrillic. "×" and "ß" have no case partner here and are left alone. "ÿ" uppercases to "Ÿ", which
// lies outside Latin-1. Final sigma uppercases to "Σ", and Greek vowels keep their accents. CJK,
// emoji and a stray invalid byte pass through unchanged.
TEST(VbText, CaseConversionCoversLatinGreekAndCyrillicLetters) {
  EXPECT_EQ(vb::UCase("abc xyz 123 _"), "ABC XYZ 123 _");
  EXPECT_EQ(vb::LCase("ABC XYZ 123 _"), "abc xyz 123 _");
  EXPECT_EQ(vb::UCase(kUnicode), "ÜNÏCÖDÉ");
  EXPECT_EQ(vb::LCase("ÀÉÎÕÜÝÞ ÆØ × ß"), "àéîõüýþ æø × ß");
  EXPECT_EQ(vb::UCase("ÿ"), "Ÿ");
  EXPECT_EQ(vb::UCase("łódź żółć"), "ŁÓDŹ ŻÓŁĆ");
  EXPECT_EQ(vb::LCase("ŠŽČŘĚŇŐŰ"), "šžčřěňőű");
  EXPECT_EQ(vb::UCase("αβγ ς άέ"), "ΑΒΓ Σ ΆΈ");
  EXPECT_EQ(vb::LCase("ΑΘΩ"), "αθω");
  EXPECT_EQ(vb::UCase("москва ёж"), "МОСКВА ЁЖ");
  EXPECT_EQ(vb::LCase("МОСКВА ЁЖ"), "москва ёж");
  EXPECT_EQ(vb::UCase(kJapanese + kEmoji), kJapanese + kEmoji);
  EXPECT_EQ(vb::UCase("a\xFF"
                      "b"),
            "A\xFF"
            "B");  // a stray byte survives
}

// Walks every code point below 0x500, skipping surrogates because ChrW raises on them. Whenever
// one direction changes a character, the other direction must restore it. The upper and lower
// forms must always compare equal under vbTextCompare, which ties StrComp's case folding to UCase
// and LCase.
TEST(VbText, CaseConversionRoundTripsEveryLetterItChanges) {
  for (vb::Long code = 0; code < 0x500; ++code) {
    if (code >= 0xD800 && code <= 0xDFFF) continue;
    const std::string character = vb::ChrW(code);
    const std::string upper = vb::UCase(character);
    const std::string lower = vb::LCase(character);
    if (upper != character && code != 0x3C2) {  // final sigma has no capital of its own
      EXPECT_EQ(vb::LCase(upper), character) << "U+" << std::hex << code;
    }
    if (lower != character) {
      EXPECT_EQ(vb::UCase(lower), character) << "U+" << std::hex << code;
    }
    EXPECT_EQ(vb::StrComp(upper, lower, vbTextCompare), 0) << "U+" << std::hex << code;
  }
}

// Results are -1, 0 or 1. Binary order is by code point, so "B" (0x42) precedes "a" (0x61), "z"
// precedes "é", and a prefix precedes the longer text. Under text compare "B" follows "a", and "_"
// (0x5F) precedes "a", whereas against an uppercase "A" (0x41) it would sort after. Both sigma
// forms fold to one, and stray bytes compare by value beside the folded letters.
TEST(VbText, StrCompOrdersByCharacterOrIgnoringCaseAndCompareKeyAgrees) {
  struct Case {
    std::string a;
    std::string b;
    vb::CompareMethod compare;
    int expected;
  } cases[] = {
      {"abc", "abc", vbBinaryCompare, 0},
      {"abc", "abd", vbBinaryCompare, -1},
      {"abd", "abc", vbBinaryCompare, 1},
      {"ab", "abc", vbBinaryCompare, -1},
      {"", "", vbBinaryCompare, 0},
      {"", "a", vbBinaryCompare, -1},
      {"B", "a", vbBinaryCompare, -1},
      {"B", "a", vbTextCompare, 1},
      {"HeLLo", "hello", vbBinaryCompare, -1},
      {"HeLLo", "hello", vbTextCompare, 0},
      {"_", "a", vbTextCompare, -1},
      {"ÉCOLE", "école", vbTextCompare, 0},
      {"z", "é", vbBinaryCompare, -1},
      {"ΣΟΦΟΣ", "σοφος", vbTextCompare, 0},
      {"σοφος", "σοφοσ", vbTextCompare, 0},
      {"a\xFF", "A\xFF", vbTextCompare, 0},
      {"\xFE", "\xFF", vbTextCompare, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vb::StrComp(c.a, c.b, c.compare), c.expected)
        << "StrComp(\"" << c.a << "\", \"" << c.b << "\", " << c.compare << ")";
    // Hash tables find text by its key: equal keys exactly where StrComp finds equal text.
    EXPECT_EQ(vb::CompareKey(c.a, c.compare) == vb::CompareKey(c.b, c.compare), c.expected == 0)
        << "CompareKey(\"" << c.a << "\") against \"" << c.b << "\", " << c.compare;
  }
}

// Codes 128 to 159 map to the Windows-1252 punctuation and symbols rather than C1 controls, and
// each case must survive the round trip through Chr and Asc. Asc reads only the first character,
// and a character missing from the code page gives 63, "?". ChrW(0x80) is the control character,
// which this code page does not contain, so it also gives 63.
TEST(VbText, ChrAndAscUseWindows1252) {
  struct Case {
    vb::Long code;
    std::string character;
  } cases[] = {
      {0, std::string(1, '\0')},
      {65, "A"},
      {127, "\x7F"},
      {128, "€"},
      {133, "…"},
      {145, "‘"},
      {146, "’"},
      {147, "“"},
      {148, "”"},
      {150, "–"},
      {151, "—"},
      {153, "™"},
      {159, "Ÿ"},
      {160, "\xC2\xA0"},
      {163, "£"},
      {233, "é"},
      {255, "ÿ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vb::Chr(c.code), c.character) << c.code;
    EXPECT_EQ(vb::Asc(c.character), c.code) << c.code;
  }
  EXPECT_EQ(vb::Asc("Abc"), 65);
  EXPECT_EQ(vb::Asc("日"), 63);  // not in the code page: "?"
  EXPECT_EQ(vb::Asc(vb::ChrW(0x80)), 63);
  EXPECT_EQ(vb::Asc(vb::ChrW(0x81)), 0x81);  // unassigned slots map to their control character
}

// ChrW treats a negative value as a 16-bit pattern and adds 65536, so -1 is U+FFFF and -32768 is
// U+8000. AscW returns the full code point of the first character, even above U+FFFF.
TEST(VbText, ChrWAndAscWUseCodePoints) {
  EXPECT_EQ(vb::ChrW(65), "A");
  EXPECT_EQ(vb::ChrW(0x20AC), "€");
  EXPECT_EQ(vb::ChrW(0x65E5), "日");
  EXPECT_EQ(vb::ChrW(0x1F600), kEmoji);
  EXPECT_EQ(vb::ChrW(-1), vb::ChrW(0xFFFF));
  EXPECT_EQ(vb::ChrW(-32768), vb::ChrW(0x8000));
  EXPECT_EQ(vb::AscW("€uro"), 0x20AC);
  EXPECT_EQ(vb::AscW(kEmoji), 0x1F600);
  EXPECT_EQ(vb::AscW(kJapanese), 0x65E5);
}

// StringOf repeats only the first character of its text, keeping a multi-byte character whole.
// StrReverse reverses characters, not bytes, so each UTF-8 sequence stays intact.
TEST(VbText, RepeatAndReverse) {
  EXPECT_EQ(vb::Space(0), "");
  EXPECT_EQ(vb::Space(3), "   ");
  EXPECT_EQ(vb::StringOf(0, "x"), "");
  EXPECT_EQ(vb::StringOf(3, "xyz"), "xxx");
  EXPECT_EQ(vb::StringOf(2, "ébc"), "éé");
  EXPECT_EQ(vb::StringOf(2, kEmoji), kEmoji + kEmoji);
  EXPECT_EQ(vb::StrReverse(""), "");
  EXPECT_EQ(vb::StrReverse("abc"), "cba");
  EXPECT_EQ(vb::StrReverse("1.2.3456"), "6543.2.1");
  EXPECT_EQ(vb::StrReverse(kUnicode), "édöcïnÜ");
  EXPECT_EQ(vb::StrReverse("a" + kEmoji + "日"), "日" + kEmoji + "a");
}

// Text before start is dropped from the result instead of being copied. A count of -1 means all
// and 0 means none. Matches are found left to right without overlap, and inserted text is never
// scanned again, so "aaa" becomes "ba". An empty find returns the text from start unchanged. With
// start 2, the Japanese case loses its first character before both "本" matches are replaced.
TEST(VbText, ReplaceStartsTheResultAtStartAndCountsReplacements) {
  struct Case {
    std::string text;
    std::string find;
    std::string with;
    vb::Long start;
    vb::Long count;
    vb::CompareMethod compare;
    std::string expected;
  } cases[] = {
      {"a-b-c", "-", "+", 1, -1, vbBinaryCompare, "a+b+c"},
      {"a-b-c", "-", "", 1, -1, vbBinaryCompare, "abc"},
      {"a-b-c", "-", "--", 1, -1, vbBinaryCompare, "a--b--c"},  // no re-scan of the insert
      {"a-b-c", "-", "+", 1, 1, vbBinaryCompare, "a+b-c"},
      {"a-b-c", "-", "+", 1, 0, vbBinaryCompare, "a-b-c"},
      {"a-b-c", "-", "+", 3, -1, vbBinaryCompare, "b+c"},  // text before start is dropped
      {"a-b-c", "-", "+", 2, 1, vbBinaryCompare, "+b-c"},
      {"a-b-c", "-", "+", 5, -1, vbBinaryCompare, "c"},
      {"a-b-c", "-", "+", 6, -1, vbBinaryCompare, ""},
      {"a-b-c", "", "+", 1, -1, vbBinaryCompare, "a-b-c"},
      {"a-b-c", "", "+", 3, -1, vbBinaryCompare, "b-c"},
      {"", "a", "b", 1, -1, vbBinaryCompare, ""},
      {"aaaa", "aa", "b", 1, -1, vbBinaryCompare, "bb"},
      {"aaa", "aa", "b", 1, -1, vbBinaryCompare, "ba"},  // left to right, no overlap
      {"Dear [FullName], [fullname]", "[FullName]", "Ann Lee", 1, -1, vbBinaryCompare,
       "Dear Ann Lee, [fullname]"},
      {"Dear [FullName], [fullname]", "[FULLNAME]", "Ann Lee", 1, -1, vbTextCompare,
       "Dear Ann Lee, Ann Lee"},
      {"Ünïcödé ÜNÏCÖDÉ", "ünï", "x", 1, -1, vbTextCompare, "xcödé xCÖDÉ"},
      {"Ünïcödé ÜNÏCÖDÉ", "ünï", "x", 1, -1, vbBinaryCompare, "Ünïcödé ÜNÏCÖDÉ"},
      {kJapanese + kJapanese, "本", kEmoji, 2, -1, vbBinaryCompare,
       kEmoji + "語日" + kEmoji + "語"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vb::Replace(c.text, c.find, c.with, c.start, c.count, c.compare), c.expected)
        << "Replace(\"" << c.text << "\", \"" << c.find << "\", \"" << c.with << "\", " << c.start
        << ", " << c.count << ", " << c.compare << ")";
  }
}

// Empty text gives no parts, even with an empty delimiter, and an empty delimiter otherwise leaves
// the text as one part. Adjacent or trailing delimiters yield empty parts, so "," gives two empty
// strings. A limit of 0 gives no parts, and a limit n ends after n parts with the rest left
// unsplit. A limit above the part count has no effect.
TEST(VbText, SplitEdgeCases) {
  using Parts = std::vector<std::string>;
  struct Case {
    std::string text;
    std::string delimiter;
    vb::Long limit;
    vb::CompareMethod compare;
    Parts expected;
  } cases[] = {
      {"", ",", -1, vbBinaryCompare, {}},
      {"", "", -1, vbBinaryCompare, {}},
      {"a,b", "", -1, vbBinaryCompare, {"a,b"}},
      {"abc", ",", -1, vbBinaryCompare, {"abc"}},
      {"a,b,c", ",", -1, vbBinaryCompare, {"a", "b", "c"}},
      {",", ",", -1, vbBinaryCompare, {"", ""}},
      {"a,,b,", ",", -1, vbBinaryCompare, {"a", "", "b", ""}},
      {"a,b,c", ",", 0, vbBinaryCompare, {}},
      {"a,b,c", ",", 1, vbBinaryCompare, {"a,b,c"}},
      {"a,b,c", ",", 2, vbBinaryCompare, {"a", "b,c"}},
      {"a,b,c", ",", 5, vbBinaryCompare, {"a", "b", "c"}},
      {"one  two", " ", -1, vbBinaryCompare, {"one", "", "two"}},
      {"line1\r\nline2\r\n", "\r\n", -1, vbBinaryCompare, {"line1", "line2", ""}},
      {"aXbxc", "x", -1, vbBinaryCompare, {"aXb", "c"}},
      {"aXbxc", "x", -1, vbTextCompare, {"a", "b", "c"}},
      {"Ärger äRGER", "ä", -1, vbTextCompare, {"", "rger ", "RGER"}},
      {"日本語" + kEmoji + "日本語", kEmoji, -1, vbBinaryCompare, {"日本語", "日本語"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vb::Split(c.text, c.delimiter, c.limit, c.compare), c.expected)
        << "Split(\"" << c.text << "\", \"" << c.delimiter << "\", " << c.limit << ")";
  }
  // The default delimiter is a single space.
  EXPECT_EQ(vb::Split("a b"), (Parts{"a", "b"}));
}

// The default delimiter is also a space, and two empty parts give just the delimiter. Splitting
// and joining with the same delimiter rebuilds the text, including the empty and blank parts.
TEST(VbText, JoinPutsTheDelimiterBetweenParts) {
  EXPECT_EQ(vb::Join({}), "");
  EXPECT_EQ(vb::Join({"a"}, ","), "a");
  EXPECT_EQ(vb::Join({"a", "b", "c"}), "a b c");
  EXPECT_EQ(vb::Join({"", ""}, ", "), ", ");
  const std::string text = "x, ,y,,z";
  EXPECT_EQ(vb::Join(vb::Split(text, ","), ","), text);
}

TEST(VbText, ConstantsConcatenate) {
  // The constants concatenate with std::string like plain text.
  const std::string text = std::string("a") + vb::vbCrLf + "b" + vb::vbTab + vb::vbCr + vb::vbLf;
  EXPECT_EQ(text, "a\r\nb\t\r\n");
  EXPECT_EQ(std::string(vb::vbNullString), "");
  // vbNullChar is one character, and InStr finds it in a string built with an explicit size of 9,
  // so an embedded NUL does not end the text.
  EXPECT_EQ(vb::Len(vb::vbNullChar), 1);
  EXPECT_EQ(vb::InStr(std::string("name\0rest", 9), vb::vbNullChar), 5);
}

}  // namespace
