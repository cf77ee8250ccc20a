// The reschedule wizard's day counts and its closing summary.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/integer_types.h"

namespace scheduling {

// A day count as typed: its trimmed text must be a number; it is rounded to the nearest whole
// number, halves to the even one ("1.5" and "2.5" are 2). Nothing for an empty text, a text
// that is no number, or a count beyond 32 bits.
std::optional<vb::Long> ReadDayCount(std::string_view text);

// What Finish did.
struct RescheduleOutcome {
  vb::Long deleted = 0;
  vb::Long updated = 0;
  vb::Long changed = 0;
  vb::Long shiftDays = 0;
  // "forward ", "backward " or empty.
  std::string direction;
  bool notesGiven = false;
  // The subjects of the appointments that could not be fetched, deleted or saved.
  std::vector<std::string> failed;
};

// The text of the closing message; empty when there is nothing to tell (nothing deleted,
// moved, noted, changed or failed).
std::string RescheduleSummary(const RescheduleOutcome& outcome);

}  // namespace scheduling
