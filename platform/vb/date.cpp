/*
 * Implements Date arithmetic and Visual Basic's date functions on a count of whole seconds from
 * the epoch. Helpers split a second count into a day number and a second of day by floored
 * division, so times before the epoch still fall in the right day. std::chrono turns day numbers
 * into calendar dates and back. Range checks raise the error number their caller passes, and the
 * clock functions read and write vb::Clock() in milliseconds.
 */
#include "platform/vb/date.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "platform/vb/clock.h"
#include "platform/vb/error.h"
#include "platform/vb/regional_settings.h"

namespace vb {

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecondsPerDay = Date::kSecondsPerDay;
constexpr chrono::sys_days kEpoch{chrono::year{1899} / 12 / 30};
// Visual Basic's range: 1 Jan 100 to 31 Dec 9999, 23:59:59.
constexpr std::int64_t kFirstSecond = -657434LL * kSecondsPerDay;
// One past the last second: the range is half-open, so 31 Dec 9999 23:59:59 is in and the next
// second is not.
constexpr std::int64_t kEndSecond = 2958466LL * kSecondsPerDay;

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  std::int64_t quotient = value / divisor;
  // Rounds toward minus infinity for a positive divisor: FloorDiv(-1, 86400) is -1, so one second
  // before the epoch lies on day -1, and FloorMod(-1, 86400) is 86399, that is 23:59:59.
  return (value % divisor < 0) ? quotient - 1 : quotient;
}

std::int64_t FloorMod(std::int64_t value, std::int64_t divisor) {
  return value - FloorDiv(value, divisor) * divisor;
}

bool InDateRange(std::int64_t seconds) {
  return seconds >= kFirstSecond && seconds < kEndSecond;
}

Date CheckedFromSeconds(std::int64_t seconds, Long errorNumber) {
  if (!InDateRange(seconds)) Raise(errorNumber);
  return Date::FromSeconds(seconds);
}

std::int64_t DayNumber(Date date) {
  return FloorDiv(date.Seconds(), kSecondsPerDay);
}
std::int64_t SecondOfDay(Date date) {
  return FloorMod(date.Seconds(), kSecondsPerDay);
}

chrono::year_month_day CivilDate(Date date) {
  return chrono::year_month_day{kEpoch + chrono::days{DayNumber(date)}};
}

// The day number of the first of a month, for a year that has already been range-checked.
std::int64_t FirstOfMonth(std::int64_t year, int month) {
  chrono::sys_days first{chrono::year{static_cast<int>(year)} / month / 1};
  return (first - kEpoch).count();
}

int LastDayOfMonth(std::int64_t year, int month) {
  chrono::year_month_day_last last{
      chrono::year{static_cast<int>(year)},
      chrono::month_day_last{chrono::month{static_cast<unsigned>(month)}}};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Moves a date by whole months, keeping the time and clamping the day to the month's end.
Date AddMonths(Date date, std::int64_t months) {
  chrono::year_month_day civil = CivilDate(date);
  std::int64_t monthIndex = static_cast<int>(civil.year()) * 12LL +
                            static_cast<int>(static_cast<unsigned>(civil.month())) - 1 + months;
  // For 31 Jan 2026 plus one month, monthIndex is 2026*12 + 0 + 1 = 24313, giving year 2026 and
  // month 2; the day is then clamped from 31 to 28.
  std::int64_t year = FloorDiv(monthIndex, 12);
  int month = static_cast<int>(monthIndex - year * 12) + 1;
  if (year < 100 || year > 9999) Raise(kInvalidProcedureCall);
  int day =
      std::min(static_cast<int>(static_cast<unsigned>(civil.day())), LastDayOfMonth(year, month));
  return Date::FromSeconds((FirstOfMonth(year, month) + day - 1) * kSecondsPerDay +
                           SecondOfDay(date));
}

FirstDayOfWeek ResolveFirstDay(FirstDayOfWeek firstDayOfWeek) {
  if (firstDayOfWeek < vbUseSystemDayOfWeek || firstDayOfWeek > vbSaturday) {
    Raise(kInvalidProcedureCall);
  }
  return firstDayOfWeek == vbUseSystemDayOfWeek ? Regional().firstDayOfWeek : firstDayOfWeek;
}

// The day number of the week's first day on or before the date.
std::int64_t WeekStart(Date date, FirstDayOfWeek firstDayOfWeek) {
  return DayNumber(date) - (Weekday(date, firstDayOfWeek) - 1);
}

}  // namespace

Date Date::FromSerial(double serial) {
  // Rounded to whole seconds: serial 1.5 becomes 129600 seconds, 31 Dec 1899 12:00.
  double seconds = std::round(serial * kSecondsPerDay);
  // Negated so that NaN fails too.
  if (!(seconds >= static_cast<double>(kFirstSecond) &&
        seconds < static_cast<double>(kEndSecond))) {
    Raise(kOverflow);
  }
  return Date(static_cast<std::int64_t>(seconds));
}

Date operator+(Date date, double days) {
  // Goes through the serial, so the sum is rounded to the second and a result outside the range
  // raises kOverflow.
  return Date::FromSerial(date.Serial() + days);
}

Date operator-(Date date, double days) {
  return date + -days;
}

Date operator+(Date date, Date time) {
  return CheckedFromSeconds(date.Seconds() + time.Seconds(), kOverflow);
}

double operator-(Date later, Date earlier) {
  return static_cast<double>(later.Seconds() - earlier.Seconds()) / kSecondsPerDay;
}

Date DateSerial(int year, int month, int day) {
  if (year >= 0 && year <= 29) {
    year += 2000;
  } else if (year >= 30 && year <= 99) {
    year += 1900;
  }
  // Months roll over through one month index: DateSerial(2026, 13, 1) gives index 24324, year
  // 2027, month 1; month 0 gives index 24311, December of 2025.
  std::int64_t monthIndex = year * 12LL + (month - 1LL);
  std::int64_t normalizedYear = FloorDiv(monthIndex, 12);
  if (normalizedYear < 100 || normalizedYear > 9999) Raise(kInvalidProcedureCall);
  int normalizedMonth = static_cast<int>(monthIndex - normalizedYear * 12) + 1;
  // Days roll over by plain addition to the month's first day, so day 0 is the last day of the
  // previous month; only the final date is range-checked, with kInvalidProcedureCall.
  std::int64_t dayNumber = FirstOfMonth(normalizedYear, normalizedMonth) + (day - 1LL);
  return CheckedFromSeconds(dayNumber * kSecondsPerDay, kInvalidProcedureCall);
}

Date TimeSerial(int hour, int minute, int second) {
  // The seconds are not wrapped into one day: TimeSerial(25, 0, 0) is 31 Dec 1899 01:00, and a
  // negative sum reaches back before the epoch.
  return CheckedFromSeconds(hour * 3600LL + minute * 60LL + second, kInvalidProcedureCall);
}

int Year(Date date) {
  return static_cast<int>(CivilDate(date).year());
}
int Month(Date date) {
  return static_cast<int>(static_cast<unsigned>(CivilDate(date).month()));
}
int Day(Date date) {
  return static_cast<int>(static_cast<unsigned>(CivilDate(date).day()));
}
int Hour(Date date) {
  return static_cast<int>(SecondOfDay(date) / 3600);
}
int Minute(Date date) {
  return static_cast<int>(SecondOfDay(date) / 60 % 60);
}
int Second(Date date) {
  return static_cast<int>(SecondOfDay(date) % 60);
}

int Weekday(Date date, FirstDayOfWeek firstDayOfWeek) {
  int first = ResolveFirstDay(firstDayOfWeek);
  chrono::weekday weekday{kEpoch + chrono::days{DayNumber(date)}};
  // c_encoding counts Sunday as 0. For a Saturday with vbMonday: sundayBased is 7, and (7 - 2 + 7)
  // % 7 + 1 = 6.
  int sundayBased = static_cast<int>(weekday.c_encoding()) + 1;  // Sunday = 1
  return (sundayBased - first + 7) % 7 + 1;
}

Date DateAdd(std::string_view interval, double number, Date date) {
  // Beyond this no interval stays inside the date range; it also keeps the sums below exact.
  if (!(std::fabs(number) < 1e12)) Raise(kInvalidProcedureCall);
  // nearbyint rounds under the current rounding mode, to the even neighbour by default: 2.5 adds
  // 2.
  auto count = static_cast<std::int64_t>(std::nearbyint(number));
  std::string name = Lowercase(interval);
  auto addSeconds = [&](std::int64_t unit) {
    return CheckedFromSeconds(date.Seconds() + count * unit, kInvalidProcedureCall);
  };
  if (name == "yyyy") return AddMonths(date, count * 12);
  if (name == "q") return AddMonths(date, count * 3);
  if (name == "m") return AddMonths(date, count);
  if (name == "y" || name == "d" || name == "w") return addSeconds(kSecondsPerDay);
  if (name == "ww") return addSeconds(7 * kSecondsPerDay);
  if (name == "h") return addSeconds(3600);
  if (name == "n") return addSeconds(60);
  if (name == "s") return addSeconds(1);
  Raise(kInvalidProcedureCall);
}

long DateDiff(std::string_view interval, Date date1, Date date2, FirstDayOfWeek firstDayOfWeek) {
  std::string name = Lowercase(interval);
  auto boundaries = [&](std::int64_t unit) {
    // Counts unit boundaries by flooring each date, not by elapsed time: from 23:59:59 to 00:00:01
    // the next day, "d" is 1 and "h" is 1 though only two seconds passed.
    return FloorDiv(date2.Seconds(), unit) - FloorDiv(date1.Seconds(), unit);
  };
  auto monthIndex = [](Date date) { return Year(date) * 12LL + Month(date) - 1; };
  if (name == "s") return boundaries(1);
  if (name == "n") return boundaries(60);
  if (name == "h") return boundaries(3600);
  if (name == "d" || name == "y") return boundaries(kSecondsPerDay);
  if (name == "w") return boundaries(kSecondsPerDay) / 7;  // truncated, as Visual Basic's \ does
  if (name == "ww")
    return (WeekStart(date2, firstDayOfWeek) - WeekStart(date1, firstDayOfWeek)) / 7;
  if (name == "m") return monthIndex(date2) - monthIndex(date1);
  // Month indexes are positive within the date range, so truncating division counts quarter
  // boundaries: Dec 2025 (index 24311) to Jan 2026 (24312) gives 8104 - 8103 = 1.
  if (name == "q") return monthIndex(date2) / 3 - monthIndex(date1) / 3;
  if (name == "yyyy") return Year(date2) - Year(date1);
  Raise(kInvalidProcedureCall);
}

Date Now() {
  // Floored, so a clock a few milliseconds before the epoch still reads as the second before it.
  return Date::FromSeconds(FloorDiv(Clock().Milliseconds(), 1000));
}

Date Today() {
  return Date::FromSeconds(DayNumber(Now()) * kSecondsPerDay);
}

Date Time() {
  return Date::FromSeconds(SecondOfDay(Now()));
}

double Timer() {
  return static_cast<double>(FloorMod(Clock().Milliseconds(), kSecondsPerDay * 1000)) / 1000.0;
}

void SetNow(Date now) {
  Clock().SetMilliseconds(now.Seconds() * 1000);
}

// Saves the raw milliseconds, so the destructor restores the clock exactly, sub-second part
// included.
ScopedNow::ScopedNow(Date now) : savedMilliseconds_(Clock().Milliseconds()) {
  SetNow(now);
}

ScopedNow::~ScopedNow() {
  Clock().SetMilliseconds(savedMilliseconds_);
}

}  // namespace vb
