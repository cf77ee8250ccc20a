// Visual Basic's Format for dates and numbers, under the current regional settings.
#pragma once

#include <string>
#include <string_view>

#include "platform/vb/date.h"

namespace vb {

// Named formats (letter case ignored): "General Date" (the default; a midnight time is left
// out, and a value whose date part is 0 shows the time alone), "Long Date", "Medium Date",
// "Short Date", "Long Time", "Medium Time", "Short Time" (24-hour "hh:mm").
// Custom patterns (letter case ignored): d dd ddd dddd ddddd (short date) dddddd (long date),
// w ww, m mm mmm mmmm, q, y yy yyyy, h hh, n nn, s ss, ttttt (long time), AM/PM am/pm A/P a/p
// AMPM (the regional designators; any of them makes the hours 12-hour), "/" and ":" for the
// regional separators, "text" and \c for literal text. "m" and "mm" are minutes right after
// an hour or right before a second.
std::string Format(Date date, std::string_view pattern = {});

// Named formats (letter case ignored): "General Number" (the default), "Fixed", "Standard",
// "Percent". Custom patterns: "0" (a digit or a zero), "#" (a digit or nothing), "." (the
// decimal separator), "," (thousands grouping), "%" (times 100), "text" and \c for literal
// text. Rounds halves away from zero.
std::string Format(double number, std::string_view pattern = {});

// The "General Date" text of a date.
std::string CStr(Date date);

}  // namespace vb
