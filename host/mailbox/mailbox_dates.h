// How the mailbox file writes a date: "2026-01-05T09:30:00", local time to the second, the
// same whatever the regional settings say.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/vb/date.h"

namespace host::mailbox {

std::string DateText(vb::Date date);
// Nothing for a text that is not exactly of that form, not a day of the calendar, or outside
// the years the runtime's dates hold (100 to 9999).
std::optional<vb::Date> DateFromText(std::string_view text);
// Why DateFromText took nothing from the text, in words for a message.
std::string WhyNotADate(std::string_view text);

}  // namespace host::mailbox
