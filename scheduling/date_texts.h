// How the date and time boxes of the scheduling windows show their values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/date.h"

namespace scheduling {

// The weekday and the date: the first three characters of the long date form (the weekday
// under the usual regional settings), a blank, the short date form ("Thu 12/10/2026").
std::string WeekdayDateText(vb::Date date);

// The date a date box holds: its trimmed text taken from its fourth character on, read as a
// date (what WeekdayDateText wrote reads back); nothing when that is no date.
std::optional<vb::Date> ReadWeekdayDateText(std::string_view text);

// The date a box holds as typed or as weekday date text: the trimmed text read as a date, else
// as weekday date text; nothing when neither reads.
std::optional<vb::Date> ReadDateBox(std::string_view text);

// The 48 times of a day from "12:00 AM" to "11:30 PM", half an hour apart.
const std::vector<std::string>& HalfHourTimes();

}  // namespace scheduling
