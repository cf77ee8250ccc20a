/*
 * Exercises the VB-style numeric routines in vb: IsNumeric, CDbl, CLng and CInt on text and
 * doubles, Val, CStr, checked integer arithmetic, LongFromSize, IntDiv and Mod. Most tests are
 * tables of a local Case struct, each checked with EXPECT_EQ and a streamed message so that a
 * failure names its input. Failing calls are wrapped as callables and passed to
 * test_support::ErrorNumberOf. Its result is compared with vb::kTypeMismatch, kOverflow or
 * kDivisionByZero: text that is not a number gives a type mismatch, and a number out of the
 * target's range gives an overflow.
 */
#include "platform/vb/numbers.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <limits>
#include <string>

#include "error_number.h"
#include "platform/vb/error.h"

namespace {

using test_support::ErrorNumberOf;

// Accepted forms include blanks around the number, a sign before or after the dollar sign, and
// thousands commas after a digit ("1,000" passes, ",5" fails). Exponents may use E or D with an
// optional sign, and hex and octal use the &H and &O prefixes. Rejected are a lone sign, dot or
// dollar, a blank inside the digits, an exponent with no digits, a value beyond Double range
// (1E400) and hex wider than 32 bits (&H100000000 has nine digits).
TEST(VbNumbers, IsNumericAcceptsWhatVisualBasicReads) {
  struct Case {
    const char* text;
    bool numeric;
  } cases[] = {
      {"0", true},      {"42", true},           {"-42", true},   {"+42", true},
      {"  42  ", true}, {"\t42", true},         {"3.25", true},  {".5", true},
      {"5.", true},     {"-.5", true},          {"1E+3", true},  {"1e-2", true},
      {"2.5E3", true},  {"1d2", true},          {"1,000", true}, {"1,000,000.5", true},
      {"$5", true},     {"$1,200.00", true},    {"-$5", true},   {"$-5", true},
      {"&H1F", true},   {"&hff", true},         {"&O17", true},  {"&HFFFFFFFF", true},
      {"", false},      {" ", false},           {".", false},    {"abc", false},
      {"-", false},     {"$", false},           {"12a", false},  {"1 000", false},
      {"1.2.3", false}, {"1E", false},          {"1E+", false},  {"E5", false},
      {",5", false},    {"--5", false},         {"5$", false},   {"&H", false},
      {"&HG", false},   {"&O8", false},         {"&X1", false},  {"1.5,0", false},
      {"1E400", false}, {"&H100000000", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vb::IsNumeric(c.text), c.numeric) << "IsNumeric(\"" << c.text << "\")";
  }
}

// A hex value that fits in 16 bits is read as a signed Integer, so &HFFFF is -1 and &H8000 is
// -32768. &H10000 needs 32 bits and reads as 65536, and at that width &HFFFFFFFF is -1 again.
// 1E-400 underflows to 0 instead of raising.
TEST(VbNumbers, ConvertingTextReadsTheNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"42", 42},          {" -7 ", -7},       {"3.25", 3.25},     {".5", 0.5},
      {"1,234.5", 1234.5}, {"$-12.5", -12.5},  {"2.5E3", 2500},    {"1e-2", 0.01},
      {"&H1F", 31},        {"&O17", 15},       {"&H7FFF", 32767},  {"&HFFFF", -1},
      {"&H8000", -32768},  {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&H80000000", -2147483648.0},
      {"1E-400", 0},
  };
  // Doubles are compared exactly, so parsing "1e-2" must round to the same nearest double the
  // compiler picks for the literal 0.01.
  for (const Case& c : cases) EXPECT_EQ(vb::CDbl(c.text), c.value) << "CDbl(\"" << c.text << "\")";
  // CLng takes the thousands comma and CInt takes surrounding blanks, the same as CDbl.
  EXPECT_EQ(vb::CLng("1,000"), 1000);
  EXPECT_EQ(vb::CInt(" 12 "), 12);
}

// Exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and -2.5 gives -2.
// Anything else goes to the nearest whole number, so 0.49999 gives 0 and -2.6 gives -3.
TEST(VbNumbers, RoundingIsHalfToEven) {
  struct Case {
    double value;
    vb::Long rounded;
  } cases[] = {
      {0.5, 0},   {1.5, 2},    {2.5, 2},         {3.5, 4},           {-0.5, 0},
      {-1.5, -2}, {-2.5, -2},  {0.49999, 0},     {0.50001, 1},       {2.6, 3},
      {-2.6, -3}, {1e-300, 0}, {32767.5, 32768}, {-32768.5, -32768}, {2147483646.5, 2147483646},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vb::CLng(c.value), c.rounded) << "CLng(" << c.value << ")";
    // CInt is only checked where the rounded value fits 16 bits. 32767.5 rounds to 32768, which
    // CLng returns but CInt must reject as an overflow.
    if (c.rounded >= -32768 && c.rounded <= 32767) {
      EXPECT_EQ(vb::CInt(c.value), c.rounded) << "CInt(" << c.value << ")";
    }
  }
  // Text is first read as a number and then rounded the same way: "2.5" gives 2 and "-3.5" gives
  // -4.
  EXPECT_EQ(vb::CInt("2.5"), 2);
  EXPECT_EQ(vb::CLng("-3.5"), -4);
}

TEST(VbNumbers, ConversionErrorsAreTypeMismatchOrOverflow) {
  struct Case {
    std::function<void()> call;
    long error;
    const char* what;
  } cases[] = {
      {[] { vb::CLng("abc"); }, vb::kTypeMismatch, "CLng abc"},
      {[] { vb::CLng(""); }, vb::kTypeMismatch, "CLng empty"},
      {[] { vb::CInt("abc"); }, vb::kTypeMismatch, "CInt abc"},
      {[] { vb::CInt(""); }, vb::kTypeMismatch, "CInt empty"},
      {[] { vb::CDbl("1.2.3"); }, vb::kTypeMismatch, "CDbl 1.2.3"},
      {[] { vb::CDbl("1E400"); }, vb::kOverflow, "CDbl 1E400"},
      {[] { vb::CDbl("&H100000000"); }, vb::kOverflow, "CDbl &H100000000"},
      {[] { vb::CInt(32767.5); }, vb::kOverflow, "CInt 32767.5"},
      {[] { vb::CInt(32768.0); }, vb::kOverflow, "CInt 32768"},
      {[] { vb::CInt(-32768.51); }, vb::kOverflow, "CInt -32768.51"},
      {[] { vb::CInt(-32769.0); }, vb::kOverflow, "CInt -32769"},
      {[] { vb::CInt("40000"); }, vb::kOverflow, "CInt 40000 text"},
      {[] { vb::CLng(2147483647.5); }, vb::kOverflow, "CLng 2147483647.5"},
      {[] { vb::CLng(-2147483649.0); }, vb::kOverflow, "CLng -2147483649"},
      {[] { vb::CLng(std::numeric_limits<double>::quiet_NaN()); }, vb::kOverflow, "CLng NaN"},
      {[] { vb::CLng("3000000000"); }, vb::kOverflow, "CLng 3000000000 text"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorNumberOf(c.call), c.error) << c.what;
  // -32768.5 rounds to the even -32768, which is inside Integer range, so it is returned rather
  // than raising.
  EXPECT_EQ(vb::CInt(-32768.5), -32768);
  // Out of a Double's range, the size of the number decides, whatever the exponent's sign.
  const std::string zeros(400, '0');
  // "1" with 400 zeros is 1E400, and E-5 only brings it to 1E395, still above the largest Double
  // (about 1.8E308). Both CDbl and Val therefore overflow.
  EXPECT_EQ(ErrorNumberOf([&] { vb::CDbl("1" + zeros + "E-5"); }), vb::kOverflow);
  EXPECT_EQ(ErrorNumberOf([&] { vb::Val("1" + zeros + "E-5"); }), vb::kOverflow);
  // An exponent with more digits than any integer type holds still ends in an overflow rather than
  // a type mismatch.
  EXPECT_EQ(ErrorNumberOf([] { vb::CDbl("1E99999999999999999999"); }), vb::kOverflow);
  // "0." with 400 zeros and then 1 is 1E-401, and E5 lifts it only to 1E-396, below the smallest
  // Double, so the result is 0.
  EXPECT_EQ(vb::CDbl("0." + zeros + "1E5"), 0);
  EXPECT_EQ(vb::Val("0." + zeros + "1E5"), 0);
  EXPECT_EQ(vb::CDbl("1E-99999999999999999999"), 0);
  // 1E400 times 1E-100 is 1E300, inside the range, so a mantissa too large on its own still gives
  // the exact double once the exponent brings it back.
  EXPECT_EQ(vb::CDbl("1" + zeros + "E-100"), 1E300);
  // 32767.4 rounds down to the Integer maximum and passes.
  EXPECT_EQ(vb::CInt(32767.4), 32767);
  // The most negative Long is exactly representable and converts without overflow.
  EXPECT_EQ(vb::CLng(-2147483648.0), std::numeric_limits<vb::Long>::min());
}

// Val reads the longest leading number and skips blanks, tabs and newlines anywhere inside it, so
// "1\t2\n3" gives 123. It stops at any other character: a comma or dollar sign ("1,000" gives 1,
// "$5" gives 0), a second dot ("1.2.3" gives 1.2), or a non-digit after &H or &O ("&HFFzz" gives
// 255, "&O19" gives 1). A dangling exponent letter or sign is ignored, so "3E+" gives 3.
TEST(VbNumbers, ValReadsTheLeadingNumberAndNeverFailsOnText) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"42", 42},
      {"42abc", 42},
      {"  -3.5 kg", -3.5},
      {" 1615 198th Street N.E.", 1615198},  // blanks inside a number are skipped
      {"1\t2\n3", 123},
      {"1,000", 1},
      {"$5", 0},
      {".5", 0.5},
      {"-.5x", -0.5},
      {"+7", 7},
      {"-", 0},
      {".", 0},
      {"--5", 0},
      {"1.2.3", 1.2},
      {"2E3", 2000},
      {"2e-1x", 0.2},
      {"2d2", 200},
      {"3E", 3},
      {"3E+", 3},
      {"3Ex", 3},
      {"&H1F", 31},
      {"&HFFFF", -1},
      {"&HFFzz", 255},
      {"&O17", 15},
      {"&O19", 1},
      {"&H", 0},
      {"6.1.7601", 6.1},
  };
  for (const Case& c : cases) EXPECT_EQ(vb::Val(c.text), c.value) << "Val(\"" << c.text << "\")";
  // Text never raises a type mismatch in Val, but a number too large for a Double still overflows.
  EXPECT_EQ(ErrorNumberOf([] { vb::Val("1E400"); }), vb::kOverflow);
}

// At most 15 significant digits are written, so 1/3 prints fifteen 3s. A 15-digit integer prints
// plainly, while 1e15 needs 16 digits and switches to E notation with a sign and at least two
// exponent digits, as in 1.5E-07. Negative zero prints as "0".
TEST(VbNumbers, CStrWritesNumbersWithoutTrailingZeros) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {2, "2"},
      {-2, "-2"},
      {1.5, "1.5"},
      {0.1, "0.1"},
      {0.25, "0.25"},
      {1.0 / 3, "0.333333333333333"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {1e20, "1E+20"},
      {1.5e-7, "1.5E-07"},
  };
  for (const Case& c : cases) EXPECT_EQ(vb::CStr(c.value), c.text) << c.value;
  // An int literal, an Integer at its minimum and a Long at its maximum are also written in plain
  // decimal.
  EXPECT_EQ(vb::CStr(42), "42");
  EXPECT_EQ(vb::CStr(vb::Integer{-32768}), "-32768");
  EXPECT_EQ(vb::CStr(vb::Long{2147483647}), "2147483647");
}

// Each operation raises kOverflow exactly when the true result leaves the operands' type. -128 *
// 256 = -32768 fits an Integer, but 256 * 128 = 32768 does not. For Long, -65536 * 32768 = -2^31
// fits, but 65536 * 32768 = 2^31 overflows.
TEST(VbNumbers, CheckedArithmeticRaisesOverflowAtTheTypesWidth) {
  using vb::Integer;
  using vb::Long;
  EXPECT_EQ(vb::CheckedAdd(Integer{32766}, Integer{1}), 32767);
  EXPECT_EQ(vb::CheckedSub(Integer{-32767}, Integer{1}), -32768);
  EXPECT_EQ(vb::CheckedMul(Integer{-128}, Integer{256}), -32768);
  EXPECT_EQ(vb::CheckedAdd(Long{32767}, Long{1}), 32768);  // the wider type does not overflow
  EXPECT_EQ(vb::CheckedMul(Long{-65536}, Long{32768}), std::numeric_limits<Long>::min());

  // IntDiv of the Long minimum by -1 would be 2^31, one past the Long maximum, so it belongs with
  // the overflows.
  const std::function<void()> overflows[] = {
      [] { vb::CheckedAdd(Integer{32767}, Integer{1}); },
      [] { vb::CheckedSub(Integer{-32768}, Integer{1}); },
      [] { vb::CheckedMul(Integer{256}, Integer{128}); },
      [] { vb::CheckedAdd(Long{2147483647}, Long{1}); },
      [] { vb::CheckedSub(Long{-2147483647 - 1}, Long{1}); },
      [] { vb::CheckedMul(Long{65536}, Long{32768}); },
      [] { vb::IntDiv(Long{-2147483647 - 1}, Long{-1}); },
  };
  for (std::size_t i = 0; i < std::size(overflows); ++i) {
    EXPECT_EQ(ErrorNumberOf(overflows[i]), vb::kOverflow) << "case " << i;
  }
}

// A failed increment raises before storing, so the variable keeps its last valid value instead of
// wrapping.
TEST(VbNumbers, CheckedIncrementKeepsTheValueWhenItWouldOverflow) {
  vb::Integer counter = 32766;
  vb::CheckedIncrement(counter);
  EXPECT_EQ(counter, 32767);
  EXPECT_EQ(ErrorNumberOf([&] { vb::CheckedIncrement(counter); }), vb::kOverflow);
  EXPECT_EQ(counter, 32767);

  // The same holds at the Long maximum.
  vb::Long wide = std::numeric_limits<vb::Long>::max();
  EXPECT_EQ(ErrorNumberOf([&] { vb::CheckedIncrement(wide); }), vb::kOverflow);
  EXPECT_EQ(wide, std::numeric_limits<vb::Long>::max());
}

TEST(VbNumbers, ASizePastALongOverflowsRatherThanWrapping) {
  EXPECT_EQ(vb::LongFromSize(0), 0);
  // The largest Long converts exactly; one more must raise.
  EXPECT_EQ(vb::LongFromSize(2147483647u), std::numeric_limits<vb::Long>::max());
  // 2^31 and 2^32 + 1 would wrap to a negative and to 1.
  for (const std::size_t size : {std::size_t{2147483648u}, std::size_t{4294967297u}}) {
    EXPECT_EQ(ErrorNumberOf([&] { vb::LongFromSize(size); }), vb::kOverflow) << size;
  }
}

TEST(VbNumbers, IntDivTruncatesAndModTakesTheDividendsSign) {
  struct Case {
    vb::Long dividend;
    vb::Long divisor;
    vb::Long quotient;
    vb::Long remainder;
  } cases[] = {
      {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1},
      {6, 3, 2, 0}, {0, 5, 0, 0},    {1, 2, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vb::IntDiv(c.dividend, c.divisor), c.quotient) << c.dividend << " \\ " << c.divisor;
    EXPECT_EQ(vb::Mod(c.dividend, c.divisor), c.remainder) << c.dividend << " Mod " << c.divisor;
  }
  // The quotient overflows (see above) but the remainder is plain 0.
  EXPECT_EQ(vb::Mod(std::numeric_limits<vb::Long>::min(), -1), 0);
  // A zero divisor raises kDivisionByZero from both IntDiv and Mod.
  EXPECT_EQ(ErrorNumberOf([] { vb::IntDiv(1, 0); }), vb::kDivisionByZero);
  EXPECT_EQ(ErrorNumberOf([] { vb::Mod(1, 0); }), vb::kDivisionByZero);
}

}  // namespace
