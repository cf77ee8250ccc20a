#include "host/mailbox/mailbox_dates.h"

#include <cstdio>
#include <string>

#include "platform/vb/failure.h"

namespace host::mailbox {

std::string DateText(vb::Date date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", vb::Year(date),
                vb::Month(date), vb::Day(date), vb::Hour(date), vb::Minute(date),
                vb::Second(date));
  return text;
}

namespace {

// "yyyy-mm-ddThh:nn:ss": digits where the pattern has letters, the separators as shown.
constexpr std::string_view kPattern = "yyyy-mm-ddThh:nn:ss";
// The first year the runtime's dates hold; the last, 9999, is the largest four digits write.
constexpr int kFirstYear = 100;

bool HasTheForm(std::string_view text) {
  if (text.size() != kPattern.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digitWanted = kPattern[i] != '-' && kPattern[i] != ':' && kPattern[i] != 'T';
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (digitWanted ? !digit : text[i] != kPattern[i]) return false;
  }
  return true;
}

int NumberAt(std::string_view text, std::size_t at, std::size_t length) {
  int value = 0;
  for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

}  // namespace

std::string WhyNotADate(std::string_view text) {
  if (HasTheForm(text) && NumberAt(text, 0, 4) < kFirstYear) {
    return "the year " + std::string(text.substr(0, 4)) +
           " is out of the range of dates, the years 0100 to 9999";
  }
  return "not a date of the form \"2026-01-05T09:30:00\"";
}

std::optional<vb::Date> DateFromText(std::string_view text) {
  if (!HasTheForm(text)) return std::nullopt;
  auto number = [&](std::size_t at, std::size_t length) { return NumberAt(text, at, length); };
  const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
  const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  if (year < kFirstYear || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 ||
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
