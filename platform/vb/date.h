// vb::Date, the OLE date (days since 30 Dec 1899, time of day as the fraction), and Visual
// Basic's date functions over it. A Date holds whole seconds, so parts never drift by a
// rounding error: a serial is rounded to the nearest second when it comes in. Dates before the
// epoch are kept as plain linear values; nothing here needs OLE's encoding of them.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace vb {

class Date {
 public:
  constexpr Date() = default;  // the date value 0: 30 Dec 1899, 00:00

  // Raises error 6 outside Visual Basic's date range.
  static Date FromSerial(double serial);
  static constexpr Date FromSeconds(std::int64_t seconds) { return Date(seconds); }

  double Serial() const { return static_cast<double>(seconds_) / kSecondsPerDay; }
  // Seconds since the epoch.
  constexpr std::int64_t Seconds() const { return seconds_; }

  friend constexpr bool operator==(Date, Date) = default;
  friend constexpr auto operator<=>(Date, Date) = default;

  static constexpr std::int64_t kSecondsPerDay = 86400;

 private:
  constexpr explicit Date(std::int64_t seconds) : seconds_(seconds) {}
  std::int64_t seconds_ = 0;
};

// As in Visual Basic, dates add as serials: DateSerial(...) + TimeSerial(...), date + 1.0.
Date operator+(Date date, double days);
Date operator-(Date date, double days);
Date operator+(Date date, Date time);
double operator-(Date later, Date earlier);  // in days

enum FirstDayOfWeek : int {
  vbUseSystemDayOfWeek = 0,  // the regional settings' first day
  vbSunday = 1,
  vbMonday = 2,
  vbTuesday = 3,
  vbWednesday = 4,
  vbThursday = 5,
  vbFriday = 6,
  vbSaturday = 7,
};

// Years 0..29 mean 2000..2029 and 30..99 mean 1930..1999; months and days out of range roll
// over (month 13 is January of the next year, day 0 the last day of the previous month).
// Raises error 5 when the year ends outside 100..9999.
Date DateSerial(int year, int month, int day);
// Overflowing minutes and seconds carry: TimeSerial(0, 90, 0) is 1:30.
Date TimeSerial(int hour, int minute, int second);

int Year(Date date);
int Month(Date date);
int Day(Date date);
int Hour(Date date);
int Minute(Date date);
int Second(Date date);

// 1..7, counted from firstDayOfWeek; raises error 5 for a first day outside 0..7.
int Weekday(Date date, FirstDayOfWeek firstDayOfWeek = vbSunday);

// Intervals (letter case ignored): "yyyy", "q", "m" (the day is clamped to the month's end),
// "y", "d", "w" (days), "ww" (weeks), "h", "n", "s". The number is rounded to a whole one.
// Raises error 5 for another interval or a result outside the date range.
Date DateAdd(std::string_view interval, double number, Date date);

// The number of interval boundaries crossed from date1 to date2, negative when date2 is the
// earlier: "d" and "y" count midnights, "w" whole weeks, "ww" week starts (counted from
// firstDayOfWeek). Raises error 5 for an unknown interval.
long DateDiff(std::string_view interval, Date date1, Date date2,
              FirstDayOfWeek firstDayOfWeek = vbSunday);

// The virtual clock (vb::Clock()), as Visual Basic's Now, Date, Time and Timer see it.
Date Now();      // whole seconds
Date Today();    // Visual Basic's Date function: the date part of Now
Date Time();     // the time part of Now, date part 0
double Timer();  // seconds since midnight, with the clock's milliseconds

// Sets the virtual clock.
void SetNow(Date now);

// Sets the virtual clock for a scope and puts it back afterwards.
class ScopedNow {
 public:
  explicit ScopedNow(Date now);
  ~ScopedNow();
  ScopedNow(const ScopedNow&) = delete;
  ScopedNow& operator=(const ScopedNow&) = delete;

 private:
  std::int64_t savedMilliseconds_;
};

// Outlook's "none" date, 1 Jan 4501 00:00, that an unset date property holds.
inline constexpr Date kOutlookNoneDate = Date::FromSeconds(949998LL * Date::kSecondsPerDay);

}  // namespace vb
