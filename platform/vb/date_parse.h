// Reading dates and times from text, as Visual Basic's CDate does under the current regional
// settings. Accepted, after trimming blanks, with an optional leading weekday name:
//   a numeric date in the regional order ("3/5/2008", also with "-" or "."), or year first
//   ("2008-03-05"); two parts ("3/5") mean the current year;
//   a date with a month name, full or abbreviated ("05-Mar-2008", "5 March 2008",
//   "March 5, 2008", "Mar 5 2008");
//   a time "h:nn" or "h:nn:ss" with an optional AM/PM designator (also "a" or "p"), before or
//   after the date, or alone (date part 0).
// One- and two-digit years fall in 1930..2029. A day and month that do not make a date in the
// regional order are refused, never swapped.
#pragma once

#include <string_view>

#include "platform/vb/date.h"

namespace vb {

// Raises error 13 (Type mismatch) when the text is not a date.
Date CDate(std::string_view text);
// True when CDate would accept the text; never raises.
bool IsDate(std::string_view text);
// The date part of CDate(text).
Date DateValue(std::string_view text);
// The time part of CDate(text), date part 0.
Date TimeValue(std::string_view text);

}  // namespace vb
