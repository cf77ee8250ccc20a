/*
 * Checks that CDate and IsDate turn text into dates under the active regional settings. A fixed
 * virtual clock supplies the year for texts that leave it out. Month-first texts are checked in
 * many written forms, and times alone are checked too. Every text that is no date must raise type
 * mismatch from CDate and be refused by IsDate. Day-first reading, per-month day limits in both
 * orders, the DateValue and TimeValue halves, and reading back text that Format and CStr wrote are
 * also covered.
 */
#include "platform/vb/date_parse.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/vb/error.h"
#include "platform/vb/format.h"
#include "platform/vb/regional_settings.h"

namespace {

using vb::CDate;
using vb::Date;
using vb::DateSerial;
using vb::TimeSerial;

// Fixed-width fields show all six parts in a failure; 32 bytes hold the 19 characters of a
// four-digit year plus the terminator.
std::string Parts(Date date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", vb::Year(date), vb::Month(date),
                vb::Day(date), vb::Hour(date), vb::Minute(date), vb::Second(date));
  return text;
}

struct Case {
  const char* text;
  const char* expected;
};

// Texts that leave out the year take it from the virtual clock.
class VbDateParse : public ::testing::Test {
 protected:
  // Every test starts at 1 Jan 2026 09:00, so "3/5" reads as 2026-03-05; the clock's hour is not
  // carried into the result, which stays at midnight.
  vb::ScopedNow now_{DateSerial(2026, 1, 1) + TimeSerial(9, 0, 0)};
};

TEST_F(VbDateParse, ReadsTheUnitedStatesForms) {
  // Two-digit years 00 to 29 land in the 2000s and 30 to 99 in the 1900s, so 1/1/29 gives 2029 and
  // 1/1/30 gives 1930. A three-digit year such as 100 is taken as written. A time may come before
  // the date, and a leading weekday name is accepted.
  const Case cases[] = {
      {"3/5/2008", "2008-03-05 00:00:00"},
      {"03/05/2008", "2008-03-05 00:00:00"},
      {"3-5-2008", "2008-03-05 00:00:00"},
      {"3.5.2008", "2008-03-05 00:00:00"},
      {"  3/5/2008\t", "2008-03-05 00:00:00"},
      {"3/5", "2026-03-05 00:00:00"},
      {"5/3/2008", "2008-05-03 00:00:00"},
      {"3/5/2008 13:45", "2008-03-05 13:45:00"},
      {"3/5/2008 1:45:30 PM", "2008-03-05 13:45:30"},
      {"1:45 PM 3/5/2008", "2008-03-05 13:45:00"},
      {"05-Mar-2008", "2008-03-05 00:00:00"},
      {"05-Mar-08", "2008-03-05 00:00:00"},
      {"5 March 2008", "2008-03-05 00:00:00"},
      {"March 5, 2008", "2008-03-05 00:00:00"},
      {"Mar 5 2008", "2008-03-05 00:00:00"},
      {"march 5", "2026-03-05 00:00:00"},
      {"MAR 5, 2008 8:00 am", "2008-03-05 08:00:00"},
      {"2008-03-05", "2008-03-05 00:00:00"},
      {"2008-03-05 13:45:30", "2008-03-05 13:45:30"},
      {"Wednesday, March 5, 2008", "2008-03-05 00:00:00"},
      {"Wed 3/5/2008", "2008-03-05 00:00:00"},
      {"2/29/2000", "2000-02-29 00:00:00"},
      {"1/1/29", "2029-01-01 00:00:00"},
      {"1/1/30", "1930-01-01 00:00:00"},
      {"1/1/99", "1999-01-01 00:00:00"},
      {"1/1/00", "2000-01-01 00:00:00"},
      {"1/1/100", "0100-01-01 00:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Parts(CDate(c.text)), c.expected) << c.text;
    // IsDate must agree with CDate on every accepted text.
    EXPECT_TRUE(vb::IsDate(c.text)) << c.text;
  }
}

TEST_F(VbDateParse, ReadsTimesWithAndWithoutDesignators) {
  // 12 AM is hour 0 and 12 PM is hour 12. A single A or P, in either case and with or without a
  // blank, counts as a designator.
  const Case cases[] = {
      {"13:45", "1899-12-30 13:45:00"},    {"0:00", "1899-12-30 00:00:00"},
      {"23:59:59", "1899-12-30 23:59:59"}, {"12:00 AM", "1899-12-30 00:00:00"},
      {"12:30 AM", "1899-12-30 00:30:00"}, {"12:00 PM", "1899-12-30 12:00:00"},
      {"12:30 pm", "1899-12-30 12:30:00"}, {"1:00 PM", "1899-12-30 13:00:00"},
      {"11:59 PM", "1899-12-30 23:59:00"}, {"1:00PM", "1899-12-30 13:00:00"},
      {"1:00 p", "1899-12-30 13:00:00"},   {"9:15 A", "1899-12-30 09:15:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(Parts(CDate(c.text)), c.expected) << c.text;
  // A time alone has date part 0.
  EXPECT_LT(CDate("13:45").Serial(), 1.0);
  EXPECT_EQ(CDate("13:45"), TimeSerial(13, 45, 0));
}

TEST_F(VbDateParse, RefusesWhatIsNoDateWithTypeMismatch) {
  // The refused texts include hour 25, minute 60, second 60, 29 Feb 2100 (not a leap year), a lone
  // number, stray or doubled separators, fractional seconds and a four-digit year 0029.
  const char* texts[] = {
      "abc",       "",           "   ",        "25:00",      "12:60",        "12:00:60",
      "2/30/2008", "2/29/2100",  "13/13/2008", "13/1/2008",  "1:00 PM PM",   "13:00 PM",
      "PM",        "5",          "3/5/2008/1", "3//5/2008",  "/3/5/2008",    "3/5/2008-",
      "Mar",       "March 2008", "3/5/10000",  "3/5/2008 x", "Mar Apr 2008", "3/5/2008 13:45:30.5",
      "1/1/0029",
  };
  for (const char* text : texts) {
    EXPECT_FALSE(vb::IsDate(text)) << text;
    // Only a vb::Error is caught, so any other exception fails the test. If CDate returns instead
    // of throwing, ADD_FAILURE shows the date it produced.
    try {
      CDate(text);
      ADD_FAILURE() << "accepted: " << text << " as " << Parts(CDate(text));
    } catch (const vb::Error& error) {
      EXPECT_EQ(error.Number(), vb::kTypeMismatch) << text;
      EXPECT_EQ(error.Description(), "Type mismatch") << text;
    }
  }
}

TEST_F(VbDateParse, FollowsTheDayFirstProfile) {
  // Day-first reading applies only while this scope lives, so 13/1/2008 becomes 13 January.
  vb::ScopedRegionalSettings british(vb::RegionalSettings::UnitedKingdom());
  const Case cases[] = {
      {"5/3/2008", "2008-03-05 00:00:00"},     {"13/1/2008", "2008-01-13 00:00:00"},
      {"5/3", "2026-03-05 00:00:00"},          {"5.3.2008 13:45", "2008-03-05 13:45:00"},
      {"2008-03-05", "2008-03-05 00:00:00"},   {"5 March 2008", "2008-03-05 00:00:00"},
      {"Wed 5/3/2008", "2008-03-05 00:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(Parts(CDate(c.text)), c.expected) << c.text;
  EXPECT_FALSE(vb::IsDate("3/13/2008"));  // never swapped into 13 March
}

// Day, month and year are checked as they are read, whatever their size: a day past the
// month's end never rolls over into a later month, nor wraps round to a day of this one.
TEST_F(VbDateParse, ReadsOnlyTheDaysTheMonthHasInEitherOrder) {
  struct Profile {
    const char* name;
    vb::RegionalSettings settings;
    std::vector<Case> accepted;
    std::vector<const char*> refused;
  };
  // In both profiles the refused texts include year 10000, a year written as 0099, and days past
  // the month's end in every written form.
  const Profile profiles[] = {
      {"month first",
       vb::RegionalSettings::UnitedStates(),
       {{"1/31/2020", "2020-01-31 00:00:00"},
        {"2/29/2020", "2020-02-29 00:00:00"},
        {"12/31/9999", "9999-12-31 00:00:00"},
        {"1/1/100", "0100-01-01 00:00:00"},
        {"Dec 31, 9999 23:59:59", "9999-12-31 23:59:59"}},
       {"1/257/2020", "1/256/2020",    "1/287/2020",       "1/32/2020",    "2/30/2020",
        "2/29/2019",  "4/31/2020",     "13/1/2020",        "0/1/2020",     "1/0/2020",
        "1/257",      "Jan 257, 2020", "257 January 2020", "2020 Jan 257", "2020-01-257",
        "2020-13-01", "1/1/10000",     "12/31/99999",      "1/1/0099",     "1/999999999/2020"}},
      {"day first",
       vb::RegionalSettings::UnitedKingdom(),
       {{"13/1/2020", "2020-01-13 00:00:00"}, {"31/12/9999", "9999-12-31 00:00:00"}},
       {"257/1/2020", "1/13/2020", "31/4/2020", "32/1/2020", "1/1/10000"}},
  };
  for (const Profile& profile : profiles) {
    // SCOPED_TRACE names the profile in any failure. The settings scope ends with each loop pass,
    // so the second profile starts from the default.
    SCOPED_TRACE(profile.name);
    vb::ScopedRegionalSettings scope(profile.settings);
    for (const Case& c : profile.accepted) EXPECT_EQ(Parts(CDate(c.text)), c.expected) << c.text;
    for (const char* text : profile.refused) {
      EXPECT_FALSE(vb::IsDate(text)) << text;
      try {
        CDate(text);
        ADD_FAILURE() << "accepted: " << text << " as " << Parts(CDate(text));
      } catch (const vb::Error& error) {
        EXPECT_EQ(error.Number(), vb::kTypeMismatch) << text;
      }
    }
  }
}

TEST_F(VbDateParse, DateValueAndTimeValueKeepOneHalf) {
  // DateValue keeps only the date and TimeValue only the time; a missing half yields Date(),
  // serial 0. A text that cannot be parsed still throws.
  EXPECT_EQ(vb::DateValue("3/5/2008 13:45"), DateSerial(2008, 3, 5));
  EXPECT_EQ(vb::TimeValue("3/5/2008 13:45"), TimeSerial(13, 45, 0));
  EXPECT_EQ(vb::DateValue("13:45"), Date());
  EXPECT_EQ(vb::TimeValue("3/5/2008"), Date());
  EXPECT_THROW(vb::TimeValue("25:00"), vb::Error);
}

TEST_F(VbDateParse, ReadsBackWhatFormatWrites) {
  const Date dates[] = {DateSerial(2008, 3, 5) + TimeSerial(13, 5, 9), DateSerial(2008, 12, 31),
                        TimeSerial(0, 0, 1), DateSerial(2029, 1, 1) + TimeSerial(12, 0, 0)};
  for (const auto& profile :
       {vb::RegionalSettings::UnitedStates(), vb::RegionalSettings::UnitedKingdom()}) {
    vb::ScopedRegionalSettings scope(profile);
    // CStr keeps the time, so the whole date must come back. Long Date carries no time, so its
    // result is compared with the date-only DateSerial.
    for (Date date : dates) {
      EXPECT_EQ(CDate(vb::CStr(date)), date) << vb::CStr(date);
      EXPECT_EQ(CDate(vb::Format(date, "Long Date")),
                DateSerial(vb::Year(date), vb::Month(date), vb::Day(date)))
          << vb::Format(date, "Long Date");
    }
  }
}

// A short date, a blank and a twelve-hour "hh:nn AM/PM" time, as stored texts are combined,
// read back as the moment they were written from, in either profile and after the blank an
// editor puts before the date.
TEST_F(VbDateParse, ReadsAShortDateWithATwelveHourTime) {
  // The moments are midnight, 00:30, noon and 23:59. Day 13 exceeds every month number, so its
  // text parses only if the profile's order is followed.
  const Date moments[] = {DateSerial(2026, 3, 2), DateSerial(2026, 3, 2) + TimeSerial(0, 30, 0),
                          DateSerial(2026, 3, 13) + TimeSerial(12, 0, 0),
                          DateSerial(2026, 12, 31) + TimeSerial(23, 59, 0)};
  for (const auto& profile :
       {vb::RegionalSettings::UnitedStates(), vb::RegionalSettings::UnitedKingdom()}) {
    vb::ScopedRegionalSettings scope(profile);
    for (Date moment : moments) {
      const std::string text =
          vb::Format(moment, "Short Date") + " " + vb::Format(moment, "hh:nn AM/PM");
      EXPECT_EQ(Parts(CDate(text)), Parts(moment)) << text;
      EXPECT_EQ(Parts(CDate(" " + text)), Parts(moment)) << text;
    }
  }
}

}  // namespace
