/*
 * Checks vb::Date, a serial count of days from 30 Dec 1899 with the time of day as the fraction.
 * Calendar parts are rounded to the nearest second. DateSerial and TimeSerial carry out-of-range
 * fields into larger units and window two-digit years. Weekday, DateAdd and DateDiff are checked
 * for every first day of the week and every interval. Now, Today, Time and Timer read a virtual
 * clock that ScopedNow sets and restores.
 */
#include "platform/vb/date.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>

#include "error_number.h"
#include "platform/vb/clock.h"
#include "platform/vb/error.h"
#include "platform/vb/regional_settings.h"

namespace {

using test_support::ErrorNumberOf;
using vb::Date;
using vb::DateSerial;
using vb::TimeSerial;

// Civil parts, so that a failure shows the whole date.
std::string Parts(Date date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", vb::Year(date), vb::Month(date),
                vb::Day(date), vb::Hour(date), vb::Minute(date), vb::Second(date));
  return text;
}

TEST(VbDate, SerialsCountDaysFromTheEpochWithTheTimeAsFraction) {
  // Serial 0 is midnight on 30 Dec 1899, 1 Jan 1900 is serial 2, and 5 Mar 2008 is 39512. Noon is
  // 0.5 and 0.75 is 18:00.
  EXPECT_EQ(Date().Serial(), 0.0);
  EXPECT_EQ(Parts(Date()), "1899-12-30 00:00:00");
  EXPECT_EQ(DateSerial(1900, 1, 1).Serial(), 2.0);
  EXPECT_EQ(DateSerial(2008, 3, 5).Serial(), 39512.0);
  EXPECT_EQ(TimeSerial(12, 0, 0).Serial(), 0.5);
  EXPECT_EQ(Date::FromSerial(39512.75), DateSerial(2008, 3, 5) + TimeSerial(18, 0, 0));
  EXPECT_EQ(vb::kOutlookNoneDate.Serial(), 949998.0);
  EXPECT_EQ(Parts(vb::kOutlookNoneDate), "4501-01-01 00:00:00");
}

TEST(VbDate, PartsAreExactToTheSecond) {
  Date date = DateSerial(2008, 3, 5) + TimeSerial(13, 45, 30);
  EXPECT_EQ(Parts(date), "2008-03-05 13:45:30");
  // A serial that is a hair short of a whole second, as double arithmetic leaves it.
  EXPECT_EQ(Parts(Date::FromSerial(39512 + (13 * 3600 + 45 * 60 + 30) / 86400.0 - 1e-9)),
            "2008-03-05 13:45:30");
  // The nearest second of 23:59:59.6 is the next midnight, not 23:59:59 nor a wrong day.
  EXPECT_EQ(Parts(Date::FromSerial(39512 + 86399.6 / 86400)), "2008-03-06 00:00:00");
  // 86399.4 seconds rounds down to 86399, which is 23:59:59 on the same day.
  EXPECT_EQ(Parts(Date::FromSerial(39512 + 86399.4 / 86400)), "2008-03-05 23:59:59");
}

TEST(VbDate, ArithmeticAndComparisonWorkOnSerials) {
  Date morning = DateSerial(2008, 3, 5) + TimeSerial(9, 0, 0);
  EXPECT_EQ(Parts(morning + 1.0), "2008-03-06 09:00:00");
  EXPECT_EQ(Parts(morning - 0.5), "2008-03-04 21:00:00");
  // Subtracting two dates gives the difference in days as a double.
  EXPECT_EQ((morning + 1.5) - morning, 1.5);
  // One second, 1/86400 of a day, is enough for the later moment to compare greater.
  EXPECT_LT(morning, morning + 1.0 / 86400);
  EXPECT_GT(morning, DateSerial(2008, 3, 5));
  // A serial of 3e6 days raises overflow instead of yielding a date.
  EXPECT_EQ(ErrorNumberOf([] { Date::FromSerial(3e6); }), vb::kOverflow);
}

// Month 13 carries into January and month 0 borrows from December. Day 0 is the last day of the
// previous month: 29 Feb in 2008 and 28 Feb in 2007. 29 Feb of 1900 and 2100 becomes 1 Mar. Years
// 0 to 29 map to the 2000s and 30 to 99 to the 1900s before months carry, so (99, 13, 1) becomes
// 1999 plus 13 months, which is 2000-01-01.
TEST(VbDate, DateSerialNormalisesAndWindowsTheYear) {
  struct Case {
    int year, month, day;
    const char* expected;
  } cases[] = {
      {2008, 3, 5, "2008-03-05 00:00:00"},   {2008, 13, 1, "2009-01-01 00:00:00"},
      {2008, 0, 1, "2007-12-01 00:00:00"},   {2008, -1, 1, "2007-11-01 00:00:00"},
      {2008, 3, 0, "2008-02-29 00:00:00"},   {2007, 3, 0, "2007-02-28 00:00:00"},
      {2008, 1, 32, "2008-02-01 00:00:00"},  {2008, 12, 32, "2009-01-01 00:00:00"},
      {2008, 1, -1, "2007-12-30 00:00:00"},  {2000, 2, 29, "2000-02-29 00:00:00"},
      {2100, 2, 29, "2100-03-01 00:00:00"},  {1900, 2, 29, "1900-03-01 00:00:00"},
      {0, 1, 1, "2000-01-01 00:00:00"},      {29, 12, 31, "2029-12-31 00:00:00"},
      {30, 1, 1, "1930-01-01 00:00:00"},     {99, 12, 31, "1999-12-31 00:00:00"},
      {99, 13, 1, "2000-01-01 00:00:00"},    {100, 1, 1, "0100-01-01 00:00:00"},
      {9999, 12, 31, "9999-12-31 00:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Parts(DateSerial(c.year, c.month, c.day)), c.expected)
        << c.year << "," << c.month << "," << c.day;
  }
  // Results past 9999-12-31, even when reached only by carrying, and negative years raise invalid
  // procedure call. The bindings are copied into named captures because C++17 lambdas cannot
  // capture structured bindings.
  for (auto [year, month, day] : {std::tuple{10000, 1, 1}, std::tuple{9999, 13, 1},
                                  std::tuple{9999, 12, 32}, std::tuple{-1, 1, 1}}) {
    EXPECT_EQ(ErrorNumberOf([y = year, m = month, d = day] { DateSerial(y, m, d); }),
              vb::kInvalidProcedureCall)
        << year << "," << month << "," << day;
  }
}

TEST(VbDate, TimeSerialCarriesOverflow) {
  // Carries: 90 minutes is 1:30 and 3661 seconds is 1:01:01. 23:59:60 becomes the next day, serial
  // 1.0. Negative minutes borrow from the hour: 1 hour minus 30 minutes is 0:30.
  EXPECT_EQ(Parts(TimeSerial(0, 90, 0)), "1899-12-30 01:30:00");
  EXPECT_EQ(Parts(TimeSerial(0, 0, 3661)), "1899-12-30 01:01:01");
  EXPECT_EQ(Parts(TimeSerial(23, 59, 60)), "1899-12-31 00:00:00");
  EXPECT_EQ(Parts(TimeSerial(1, -30, 0)), "1899-12-30 00:30:00");
  EXPECT_LT(TimeSerial(23, 59, 59).Serial(), 1.0);
}

TEST(VbDate, WeekdayCountsFromEachFirstDay) {
  Date wednesday = DateSerial(2008, 3, 5);
  // A Wednesday is day 4 when weeks start on Sunday, day 3 from Monday, and so on down to day 5
  // from Saturday.
  const int expected[] = {4, 3, 2, 1, 7, 6, 5};  // first day Sunday .. Saturday
  for (int first = vb::vbSunday; first <= vb::vbSaturday; ++first) {
    EXPECT_EQ(vb::Weekday(wednesday, static_cast<vb::FirstDayOfWeek>(first)), expected[first - 1])
        << "first day " << first;
  }
  EXPECT_EQ(vb::Weekday(Date()), 7);  // 30 Dec 1899 was a Saturday
  // 9 Mar 2008 is a Sunday, and a time of 23:59:59 does not move it into the next day.
  EXPECT_EQ(vb::Weekday(DateSerial(2008, 3, 9) + TimeSerial(23, 59, 59)), 1);

  // Under the default settings the system week starts on Sunday; the UK profile starts it on
  // Monday, making Wednesday day 3.
  EXPECT_EQ(vb::Weekday(wednesday, vb::vbUseSystemDayOfWeek), 4);
  vb::ScopedRegionalSettings monday(vb::RegionalSettings::UnitedKingdom());
  EXPECT_EQ(vb::Weekday(wednesday, vb::vbUseSystemDayOfWeek), 3);
  EXPECT_EQ(ErrorNumberOf([&] { vb::Weekday(wednesday, static_cast<vb::FirstDayOfWeek>(8)); }),
            vb::kInvalidProcedureCall);
}

TEST(VbDate, DateAddMovesByEachInterval) {
  // The start is a month end with a late time, so month steps must clamp the day and hour steps
  // must cross midnight. "m" lands on 29 Feb 2008. "y", "w" and "d" move by days and "ww" by seven
  // days. -1411 minutes is 23h31m back, giving 30 Jan 22:59. 5400 seconds is 1.5 hours, giving
  // midnight. 1.6 days rounds to 2. Interval letters ignore case.
  Date start = DateSerial(2008, 1, 31) + TimeSerial(22, 30, 0);
  struct Case {
    const char* interval;
    double number;
    const char* expected;
  } cases[] = {
      {"yyyy", 1, "2009-01-31 22:30:00"},  {"q", 1, "2008-04-30 22:30:00"},
      {"m", 1, "2008-02-29 22:30:00"},     {"m", 13, "2009-02-28 22:30:00"},
      {"m", -2, "2007-11-30 22:30:00"},    {"M", 2, "2008-03-31 22:30:00"},
      {"y", 1, "2008-02-01 22:30:00"},     {"d", -31, "2007-12-31 22:30:00"},
      {"w", 1, "2008-02-01 22:30:00"},     {"ww", 1, "2008-02-07 22:30:00"},
      {"h", 2, "2008-02-01 00:30:00"},     {"n", -1411, "2008-01-30 22:59:00"},
      {"s", 5400, "2008-02-01 00:00:00"},  {"D", 1.6, "2008-02-02 22:30:00"},
      {"YYYY", -8, "2000-01-31 22:30:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Parts(vb::DateAdd(c.interval, c.number, start)), c.expected)
        << c.interval << " " << c.number;
  }
  // Month ends and leap years.
  EXPECT_EQ(Parts(vb::DateAdd("m", 1, DateSerial(2009, 1, 31))), "2009-02-28 00:00:00");
  EXPECT_EQ(Parts(vb::DateAdd("m", 1, DateSerial(2100, 1, 31))), "2100-02-28 00:00:00");
  EXPECT_EQ(Parts(vb::DateAdd("m", -1, DateSerial(2008, 3, 31))), "2008-02-29 00:00:00");
  EXPECT_EQ(Parts(vb::DateAdd("yyyy", 1, DateSerial(2000, 2, 29))), "2001-02-28 00:00:00");
  EXPECT_EQ(Parts(vb::DateAdd("yyyy", 4, DateSerial(2000, 2, 29))), "2004-02-29 00:00:00");

  // An unknown interval, or a result past the supported range (year 10008, or 1e9 days), raises
  // invalid procedure call.
  EXPECT_EQ(ErrorNumberOf([&] { vb::DateAdd("x", 1, start); }), vb::kInvalidProcedureCall);
  EXPECT_EQ(ErrorNumberOf([&] { vb::DateAdd("yyyy", 8000, start); }), vb::kInvalidProcedureCall);
  EXPECT_EQ(ErrorNumberOf([&] { vb::DateAdd("d", 1e9, start); }), vb::kInvalidProcedureCall);
}

TEST(VbDate, DateDiffCountsBoundariesCrossed) {
  auto at = [](int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateSerial(year, month, day) + TimeSerial(hour, minute, second);
  };
  struct Case {
    const char* interval;
    Date date1, date2;
    long expected;
  } cases[] = {
      // A minute apart across midnight is a day; almost a day within one date is none.
      {"d", at(2008, 3, 5, 23, 59), at(2008, 3, 6, 0, 1), 1},
      {"d", at(2008, 3, 5, 0, 0), at(2008, 3, 5, 23, 59, 59), 0},
      {"d", at(2008, 3, 6, 0, 1), at(2008, 3, 5, 23, 59), -1},
      {"y", at(2008, 2, 28), at(2008, 3, 1), 2},
      {"D", at(2007, 12, 31), at(2008, 12, 31), 366},
      {"h", at(2008, 3, 5, 10, 59, 59), at(2008, 3, 5, 11, 0, 0), 1},
      {"h", at(2008, 3, 5, 10, 0, 0), at(2008, 3, 5, 10, 59, 59), 0},
      {"n", at(2008, 3, 5, 10, 0, 59), at(2008, 3, 5, 10, 1, 0), 1},
      {"n", at(2008, 3, 5, 23, 59), at(2008, 3, 6, 0, 1), 2},
      {"s", at(2008, 3, 5, 10, 0, 0), at(2008, 3, 5, 10, 1, 30), 90},
      {"s", at(2008, 3, 5, 10, 1, 30), at(2008, 3, 5, 10, 0, 0), -90},
      {"m", at(2008, 1, 31), at(2008, 2, 1), 1},
      {"m", at(2008, 1, 1), at(2008, 1, 31), 0},
      {"m", at(2008, 3, 5), at(2007, 12, 5), -3},
      {"q", at(2008, 3, 31), at(2008, 4, 1), 1},
      {"q", at(2008, 1, 1), at(2008, 3, 31), 0},
      {"yyyy", at(2008, 12, 31, 23, 59), at(2009, 1, 1), 1},
      {"yyyy", at(2008, 1, 1), at(2008, 12, 31), 0},
      {"w", at(2008, 3, 5), at(2008, 3, 18), 1},
      {"w", at(2008, 3, 5), at(2008, 3, 19), 2},
      {"w", at(2008, 3, 18), at(2008, 3, 5), -1},
      // 8 March 2008 was a Saturday: one Sunday lies between it and the next day.
      {"ww", at(2008, 3, 8), at(2008, 3, 9), 1},
      {"ww", at(2008, 3, 9), at(2008, 3, 15), 0},
      {"ww", at(2008, 3, 9), at(2008, 3, 2), -1},
  };
  // DateDiff counts boundaries crossed, not time elapsed. "y" counts days like "d", so 28 Feb to 1
  // Mar 2008 is 2 across the leap day. "w" counts whole 7-day spans and truncates toward zero, so
  // 13 days is 1 and minus 13 days is -1. "ww" counts first days of the week passed.
  for (const Case& c : cases) {
    EXPECT_EQ(vb::DateDiff(c.interval, c.date1, c.date2), c.expected)
        << c.interval << " " << Parts(c.date1) << " -> " << Parts(c.date2);
  }

  // With Monday as the first day, Saturday to Sunday crosses no week start and Sunday to Monday
  // crosses one.
  EXPECT_EQ(vb::DateDiff("ww", at(2008, 3, 8), at(2008, 3, 9), vb::vbMonday), 0);
  EXPECT_EQ(vb::DateDiff("ww", at(2008, 3, 9), at(2008, 3, 10), vb::vbMonday), 1);
  {
    vb::ScopedRegionalSettings monday(vb::RegionalSettings::UnitedKingdom());
    EXPECT_EQ(vb::DateDiff("ww", at(2008, 3, 9), at(2008, 3, 10), vb::vbUseSystemDayOfWeek), 1);
  }
  EXPECT_EQ(ErrorNumberOf([&] { vb::DateDiff("x", at(2008, 3, 5), at(2008, 3, 5)); }),
            vb::kInvalidProcedureCall);
}

TEST(VbDate, NowTodayTimeAndTimerReadTheVirtualClock) {
  // ScopedNow sets the virtual time and Advance adds half a second. Now still shows whole seconds,
  // but Timer counts 13*3600 + 45*60 + 30 = 49530 plus 0.5.
  std::int64_t before = vb::Clock().Milliseconds();
  {
    vb::ScopedNow now(DateSerial(2008, 3, 5) + TimeSerial(13, 45, 30));
    vb::Clock().Advance(500);
    EXPECT_EQ(Parts(vb::Now()), "2008-03-05 13:45:30");  // whole seconds
    EXPECT_EQ(vb::Today(), DateSerial(2008, 3, 5));
    EXPECT_EQ(vb::Time(), TimeSerial(13, 45, 30));
    EXPECT_EQ(vb::Timer(), 49530.5);

    // SetNow to midnight makes Timer 0 and Time() equal to Date().
    vb::SetNow(DateSerial(2008, 3, 6));
    EXPECT_EQ(vb::Timer(), 0.0);
    EXPECT_EQ(vb::Time(), Date());
  }
  // The reading matches only if leaving the scope restores the earlier value and also undoes the
  // Advance.
  EXPECT_EQ(vb::Clock().Milliseconds(), before);
}

}  // namespace
