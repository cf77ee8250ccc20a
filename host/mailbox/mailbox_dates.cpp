#include "host/mailbox/mailbox_dates.h"

#include <cstdio>

#include "platform/vb/failure.h"

namespace host::mailbox {

std::string DateText(vb::Date date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", vb::Year(date),
                vb::Month(date), vb::Day(date), vb::Hour(date), vb::Minute(date),
                vb::Second(date));
  return text;
}

std::optional<vb::Date> DateFromText(std::string_view text) {
  // "yyyy-mm-ddThh:nn:ss": digits where the pattern has letters, the separators as shown.
  constexpr std::string_view kPattern = "yyyy-mm-ddThh:nn:ss";
  if (text.size() != kPattern.size()) return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digitWanted = kPattern[i] != '-' && kPattern[i] != ':' && kPattern[i] != 'T';
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (digitWanted ? !digit : text[i] != kPattern[i]) return std::nullopt;
  }
  auto number = [&](std::size_t at, std::size_t length) {
    int value = 0;
    for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
  const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  if (year < 100 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 ||
      minute > 59 || second > 59) {
    return std::nullopt;
  }
  vb::Date date;
  if (!vb::PassOver([&] { date = vb::DateSerial(year, month, day); })) return std::nullopt;
  // DateSerial rolls 31 April over into May: such a day is not in the calendar.
  if (vb::Day(date) != day) return std::nullopt;
  return date + vb::TimeSerial(hour, minute, second);
}

}  // namespace host::mailbox
