// Visual Basic's number conversions and its 16- and 32-bit integer arithmetic. Conversions
// read text as a US system does ("." decimal point, "," thousands, "$" currency) and round
// halves to even; arithmetic raises error 6 where Visual Basic's Integer or Long would
// overflow, since the add-in's counters and limits depend on it.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vb/integer_types.h"

namespace vb {

// Blanks around, a sign, a leading "$", thousands separators, a decimal part, an exponent
// ("1.5E+3", "2d-1"), or "&H" hexadecimal / "&O" octal digits. A number too large for a
// Double is not numeric either.
bool IsNumeric(std::string_view text);

// Text that is not numeric raises error 13, a value out of the type's range error 6.
double CDbl(std::string_view text);
Long CLng(std::string_view text);
Long CLng(double value);
Integer CInt(std::string_view text);
Integer CInt(double value);

// The number at the start of the text, with blanks, tabs and line feeds anywhere ignored;
// 0 when there is none. Only a Double overflow raises (error 6).
double Val(std::string_view text);

// Up to 15 significant digits, no trailing zeros, "1E+20" beyond that.
std::string CStr(double value);
template <std::integral Number>
requires(!std::same_as<Number, bool>) std::string CStr(Number value) {
  return std::to_string(value);
}

// Error 6 when the result does not fit the width.
Integer CheckedAdd(Integer a, Integer b);
Long CheckedAdd(Long a, Long b);
Integer CheckedSub(Integer a, Integer b);
Long CheckedSub(Long a, Long b);
Integer CheckedMul(Integer a, Integer b);
Long CheckedMul(Long a, Long b);
// value = value + 1; on overflow the value stays as it was.
void CheckedIncrement(Integer& value);
void CheckedIncrement(Long& value);

// A count, position or size handed over as a Long: error 6 beyond 2147483647.
Long LongFromSize(std::size_t size);

// The `\` operator: the quotient truncated toward zero. Error 11 when divisor is 0.
Long IntDiv(Long dividend, Long divisor);
// The remainder takes the dividend's sign. Error 11 when divisor is 0.
Long Mod(Long dividend, Long divisor);

}  // namespace vb
