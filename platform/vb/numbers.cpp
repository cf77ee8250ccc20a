#include "platform/vb/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "platform/vb/error.h"

namespace vb {

namespace {

// kNumber carries a value; ParsedOrRaise maps kNotNumeric to error 13 and kOverflow to error 6.
enum class Outcome { kNumber, kNotNumeric, kOverflow };

struct Parsed {
  Outcome outcome;
  // Meaningful only when outcome is kNumber; the other outcomes leave it 0.
  double value = 0;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsExponentMark(char c) {
  // Visual Basic accepts D as well as E for the exponent; callers rewrite either as 'e' before
  // from_chars sees it.
  return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

int DigitValue(char c, int base) {
  int value = -1;
  if (IsDigit(c)) value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  // A digit beyond the base fails here too: 'A' gives 10, which octal (base 8) rejects, and so do
  // '8' and '9'.
  return value < base ? value : -1;
}

// 3 bits per digit for "&O", 4 for "&H"; 0 when the text does not start with either.
int RadixBits(std::string_view text) {
  if (text.size() < 2 || text[0] != '&') return 0;
  if (text[1] == 'H' || text[1] == 'h') return 4;
  if (text[1] == 'O' || text[1] == 'o') return 3;
  return 0;
}

// Hexadecimal and octal texts take the smallest signed width that holds their bits, so
// "&HFFFF" is -1 as an Integer and "&H10000" is 65536.
double WrapRadixValue(std::uint64_t value) {
  // Up to 16 bits reinterpret as Integer, otherwise as Long: &H8000 gives -32768, &HFFFFFFFF gives
  // -1.
  if (value <= 0xFFFF) return static_cast<std::int16_t>(value);
  return static_cast<std::int32_t>(value);
}

// Reads digits of the radix from the start of the text; stops at the first other character.
struct RadixDigits {
  std::size_t used = 0;
  bool tooLarge = false;  // more than 32 bits
  std::uint64_t value = 0;
};

RadixDigits ReadRadixDigits(std::string_view digits, int bits) {
  RadixDigits read;
  for (; read.used < digits.size(); ++read.used) {
    const int digit = DigitValue(digits[read.used], 1 << bits);
    if (digit < 0) break;
    // Each digit shifts in `bits` bits: &H1F reads 1, then (1 << 4) | 15 = 31.
    read.value = (read.value << bits) | static_cast<std::uint64_t>(digit);
    // Capping at 32 bits keeps the next shift inside 64 bits, so a long run of digits cannot wrap
    // back into range.
    if (read.value > 0xFFFFFFFF) {
      read.tooLarge = true;
      read.value = 0xFFFFFFFF;  // keep reading the syntax without shifting bits out
    }
  }
  return read;
}

// Whether the number is at least 1, told from where its first significant digit stands and
// its exponent (whose digits are read only as far as they can matter).
bool AtLeastOne(const std::string& number) {
  // Without an 'e', mark and point fall back to the text's size, so the whole text is the
  // mantissa.
  const std::size_t mark = std::min(number.find('e'), number.size());
  const std::size_t point = std::min(number.find('.'), mark);
  const std::size_t first = number.find_first_of("123456789");
  if (first >= mark) return false;  // zero
  // The decimal power of the first significant digit: in "0.00123e3" first is 4 and point 1,
  // giving -3; the exponent 3 brings the sum to 0, so 1.23 counts as at least one.
  const auto power = first < point ? static_cast<std::int64_t>(point - first - 1)
                                   : -static_cast<std::int64_t>(first - point);
  // Once the exponent reaches 2^48 further digits are skipped; that is beyond any digit position a
  // text can have, and multiplying by 10 below the cap cannot overflow 64 bits.
  constexpr std::int64_t kBeyondAnyPower = std::int64_t{1} << 48;
  std::int64_t exponent = 0;
  for (std::size_t at = mark + 1; at < number.size(); ++at) {
    if (IsDigit(number[at]) && exponent < kBeyondAnyPower) {
      exponent = exponent * 10 + (number[at] - '0');
    }
  }
  // Only '-' right after the mark negates; a '+' there is skipped by the digit test above.
  if (mark + 1 < number.size() && number[mark + 1] == '-') exponent = -exponent;
  return power + exponent >= 0;
}

// `number` holds only what from_chars reads: digits, ".", "e" and the exponent's sign.
Parsed ToDouble(const std::string& number, bool negative) {
  double value = 0;
  const char* end = number.data() + number.size();
  // from_chars reads no leading '+' and no 'd' mark, which is why callers move the sign into
  // `negative` and rewrite the mark.
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  if (error == std::errc::result_out_of_range) {
    // Too small rounds to zero; too large is an overflow.
    if (AtLeastOne(number)) return {Outcome::kOverflow};
    // An underflow such as "1e-400" reads as 0 rather than as not numeric.
    value = 0;
  } else if (error != std::errc() || stop != end) {
    // Anything from_chars leaves unread makes the whole text not numeric.
    return {Outcome::kNotNumeric};
  }
  return {Outcome::kNumber, negative ? -value : value};
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

Parsed ParseRadix(std::string_view text, int bits) {
  const std::string_view digits = text.substr(2);
  const RadixDigits read = ReadRadixDigits(digits, bits);
  // "&H" alone and "&H1G" both fail here; every character after the prefix must be a digit of the
  // radix, so no sign or inner blank is allowed.
  if (digits.empty() || read.used != digits.size()) return {Outcome::kNotNumeric};
  // Syntax is checked before size, so "&HFFFFFFFFFG" is not numeric rather than an overflow.
  if (read.tooLarge) return {Outcome::kOverflow};
  return {Outcome::kNumber, WrapRadixValue(read.value)};
}

Parsed ParseDecimal(std::string_view text) {
  std::size_t at = 0;
  const auto next = [&](char c) { return at < text.size() && text[at] == c; };
  bool negative = false;
  bool sawSign = false;
  bool sawCurrency = false;
  // The sign and the currency symbol may come in either order: "-$5" and "$-5".
  for (int i = 0; i < 2; ++i) {
    if (!sawSign && (next('+') || next('-'))) {
      negative = text[at++] == '-';
      sawSign = true;
    } else if (!sawCurrency && next('$')) {
      ++at;
      sawCurrency = true;
    }
  }

  std::string number;
  bool anyDigit = false;
  for (; at < text.size(); ++at) {
    if (IsDigit(text[at])) {
      number += text[at];
      anyDigit = true;
    } else if (!(text[at] == ',' && anyDigit)) {
      break;
    }
  }
  // The point is kept in `number`, so "5." and ".5" both reach from_chars.
  if (next('.')) {
    number += text[at++];
    for (; at < text.size() && IsDigit(text[at]); ++at) {
      number += text[at];
      anyDigit = true;
    }
  }
  // A lone sign, "$" or "." has no digit and is not numeric.
  if (!anyDigit) return {Outcome::kNotNumeric};
  if (at < text.size() && IsExponentMark(text[at])) {
    number += 'e';
    ++at;
    if (next('+') || next('-')) number += text[at++];
    // Unlike Val, a mark without exponent digits makes the text not numeric: "1E" and "1E+" fail.
    if (at == text.size() || !IsDigit(text[at])) return {Outcome::kNotNumeric};
    for (; at < text.size() && IsDigit(text[at]); ++at) number += text[at];
  }
  // Trailing characters of any kind fail, e.g. "12abc" or "1.2.3".
  if (at != text.size()) return {Outcome::kNotNumeric};
  return ToDouble(number, negative);
}

Parsed ParseNumber(std::string_view text) {
  text = TrimBlanks(text);
  // Only text that starts with the prefix after trimming is read as radix; "-&H1" goes to
  // ParseDecimal and fails there.
  if (const int bits = RadixBits(text)) return ParseRadix(text, bits);
  return ParseDecimal(text);
}

double ParsedOrRaise(const Parsed& parsed) {
  if (parsed.outcome == Outcome::kNotNumeric) Raise(kTypeMismatch);
  if (parsed.outcome == Outcome::kOverflow) Raise(kOverflow);
  return parsed.value;
}

double RoundHalfToEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3 and fraction
  // 0.5, giving -2.
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

template <class Result>
Result RoundToWidth(double value) {
  const double rounded = RoundHalfToEven(value);
  // Written so that NaN fails the test too.
  if (!(rounded >= std::numeric_limits<Result>::min() &&
        rounded <= std::numeric_limits<Result>::max())) {
    Raise(kOverflow);
  }
  return static_cast<Result>(rounded);
}

template <class Result>
Result FitOrRaise(std::int64_t value) {
  // Callers pass results of 64-bit arithmetic on two Integers or Longs, which cannot overflow 64
  // bits themselves.
  if (value < std::numeric_limits<Result>::min() || value > std::numeric_limits<Result>::max()) {
    Raise(kOverflow);
  }
  return static_cast<Result>(value);
}

}  // namespace

bool IsNumeric(std::string_view text) {
  // Overflowing text yields kOverflow, so IsNumeric("1E999") is false rather than raising.
  return ParseNumber(text).outcome == Outcome::kNumber;
}

double CDbl(std::string_view text) {
  return ParsedOrRaise(ParseNumber(text));
}

Long CLng(std::string_view text) {
  // Text goes through Double first, so CLng("2.5") rounds half to even and gives 2.
  return CLng(CDbl(text));
}
Long CLng(double value) {
  return RoundToWidth<Long>(value);
}
Integer CInt(std::string_view text) {
  return CInt(CDbl(text));
}
Integer CInt(double value) {
  return RoundToWidth<Integer>(value);
}

double Val(std::string_view text) {
  std::string compact;
  for (char c : text) {
    // Removing blanks everywhere makes "1 2 3" read as 123.
    if (c != ' ' && c != '\t' && c != '\n') compact += c;
  }
  if (const int bits = RadixBits(compact)) {
    // Reading stops at the first non-digit without failing, so "&H1G" gives 1 and "&H" gives 0.
    const RadixDigits read = ReadRadixDigits(std::string_view(compact).substr(2), bits);
    if (read.tooLarge) Raise(kOverflow);
    return WrapRadixValue(read.value);
  }

  std::size_t at = 0;
  const auto digitAt = [&](std::size_t i) { return i < compact.size() && IsDigit(compact[i]); };
  bool negative = false;
  // Val takes only a sign, not "$" or thousands separators; "1,5" stops at the comma and gives 1.
  if (at < compact.size() && (compact[at] == '+' || compact[at] == '-')) {
    negative = compact[at++] == '-';
  }
  std::string number = "0";  // so that "", "-" and "." read as 0
  for (; digitAt(at); ++at) number += compact[at];
  if (at < compact.size() && compact[at] == '.') {
    number += compact[at++];
    for (; digitAt(at); ++at) number += compact[at];
  }
  if (at < compact.size() && IsExponentMark(compact[at])) {
    // An exponent mark without digits after it ends the number before the mark.
    std::size_t digitsFrom = at + 1;
    const bool hasSign =
        digitsFrom < compact.size() && (compact[digitsFrom] == '+' || compact[digitsFrom] == '-');
    if (hasSign) ++digitsFrom;
    // The mark and its sign are appended only once digits are confirmed, so "2e" and "2e+" stay 2.
    if (digitAt(digitsFrom)) {
      number += 'e';
      if (hasSign) number += compact[at + 1];
      for (at = digitsFrom; digitAt(at); ++at) number += compact[at];
    }
  }
  // Only an overflow such as "1E999" raises; a too-small value gives 0.
  return ParsedOrRaise(ToDouble(number, negative));
}

std::string CStr(double value) {
  if (value == 0) return "0";  // never "-0"
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

Integer CheckedAdd(Integer a, Integer b) {
  // Both operands widen to 64 bits before adding: Integer 32767 plus 1 computes 32768, which
  // exceeds Integer's range and raises error 6.
  return FitOrRaise<Integer>(std::int64_t{a} + b);
}
Long CheckedAdd(Long a, Long b) {
  return FitOrRaise<Long>(std::int64_t{a} + b);
}
Integer CheckedSub(Integer a, Integer b) {
  return FitOrRaise<Integer>(std::int64_t{a} - b);
}
Long CheckedSub(Long a, Long b) {
  return FitOrRaise<Long>(std::int64_t{a} - b);
}
Integer CheckedMul(Integer a, Integer b) {
  // A product of two 32-bit values stays within 2^62 in magnitude, so the 64-bit multiply is exact
  // before the range check.
  return FitOrRaise<Integer>(std::int64_t{a} * b);
}
Long CheckedMul(Long a, Long b) {
  return FitOrRaise<Long>(std::int64_t{a} * b);
}

void CheckedIncrement(Integer& value) {
  value = CheckedAdd(value, Integer{1});
}
void CheckedIncrement(Long& value) {
  value = CheckedAdd(value, Long{1});
}

Long LongFromSize(std::size_t size) {
  if (size > static_cast<std::size_t>(std::numeric_limits<Long>::max())) Raise(kOverflow);
  return static_cast<Long>(size);
}

Long IntDiv(Long dividend, Long divisor) {
  if (divisor == 0) Raise(kDivisionByZero);
  // C++ division truncates toward zero, as `\` does; the only quotient out of range is Long's
  // minimum divided by -1, which FitOrRaise catches.
  return FitOrRaise<Long>(std::int64_t{dividend} / divisor);
}

Long Mod(Long dividend, Long divisor) {
  if (divisor == 0) Raise(kDivisionByZero);
  // In 64 bits the minimum % -1 case is defined, and the remainder is smaller than the divisor in
  // magnitude, so the narrowing cast fits; -7 Mod 3 is -1.
  return static_cast<Long>(std::int64_t{dividend} % divisor);
}

}  // namespace vb
