/*
 * The date boxes' weekday-and-date text is written here and read back, and the half-hour time list
 * is built once.
 */
#include "scheduling/date_texts.h"

#include "platform/vb/date_parse.h"
#include "platform/vb/format.h"
#include "platform/vb/text.h"

namespace scheduling {

namespace {

std::optional<vb::Date> ReadDate(std::string_view text) {
  if (!vb::IsDate(text)) return std::nullopt;
  return vb::CDate(text);
}

}  // namespace

std::string WeekdayDateText(vb::Date date) {
  // For example, a long date beginning "Thursday" gives "Thu", which is joined with a blank to the
  // short date.
  return vb::Left(vb::Format(date, "Long Date"), 3) + " " + vb::Format(date, "Short Date");
}

std::optional<vb::Date> ReadWeekdayDateText(std::string_view text) {
  // Mid from the fourth character skips the three weekday letters and the blank, so "Thu
  // 12/10/2026" reads as "12/10/2026".
  return ReadDate(vb::Mid(vb::Trim(text), 4));
}

std::optional<vb::Date> ReadDateBox(std::string_view text) {
  if (const auto date = ReadDate(vb::Trim(text))) return date;
  return ReadWeekdayDateText(text);
}

const std::vector<std::string>& HalfHourTimes() {
  static const std::vector<std::string> times = [] {
    std::vector<std::string> all;
    for (int halfHour = 0; halfHour < 48; ++halfHour) {
      // Both hour 0 and hour 12 show as 12. For example, halfHour 25 gives 25 / 2 = 12, 12 % 12 =
      // 0, so hour 12 and ":30 PM".
      const int hour = halfHour / 2 % 12 == 0 ? 12 : halfHour / 2 % 12;
      // A single-digit hour gets a leading zero, so halfHour 19 gives "09:30 AM".
      all.push_back((hour < 10 ? "0" : "") + std::to_string(hour) +
                    (halfHour % 2 == 0 ? ":00 " : ":30 ") + (halfHour < 24 ? "AM" : "PM"));
    }
    return all;
  }();
  return times;
}

}  // namespace scheduling
