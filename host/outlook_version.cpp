/*
 * Checks text against the dotted four-number version form in one pass, counting the dots and the
 * digits of the current part.
 */
#include "host/outlook_version.h"

#include <cstddef>

namespace host {

bool IsOutlookVersion(std::string_view text) {
  constexpr int kNumbers = 4;
  constexpr std::size_t kMostDigits = 9;  // every part then fits a 32-bit number
  int numbers = 0;
  std::size_t digits = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      if (++digits > kMostDigits) return false;
    } else if (c == '.' && digits > 0 && numbers < kNumbers - 1) {
      ++numbers;
      digits = 0;
    } else {
      return false;
    }
  }
  // For "14.0.0.4760", three dots are counted and the last part has four digits, so the result is
  // true. "14.0.0" fails here with two dots, and "14..0.0" fails at its second dot because no
  // digit came before it.
  return digits > 0 && numbers == kNumbers - 1;
}

}  // namespace host
