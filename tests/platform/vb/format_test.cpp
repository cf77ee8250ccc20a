/*
 * Checks vb::Format on dates and numbers, with custom patterns, named formats and regional
 * settings. Every date case uses one afternoon whose fields all differ, so a swapped or unpadded
 * field shows up. Number cases cover digit placeholders, rounding, grouping, percent and literal
 * text. Scoped regional settings switch the day order, the clock style and the separators.
 */
#include "platform/vb/format.h"

#include <gtest/gtest.h>

#include "platform/vb/regional_settings.h"

namespace {

using vb::Date;
using vb::DateSerial;
using vb::Format;
using vb::TimeSerial;

struct Case {
  const char* pattern;
  const char* expected;
};

// Wednesday, 5 March 2008, 1:05:09 PM: every field differs from its neighbours and needs padding.
const Date kAfternoon = DateSerial(2008, 3, 5) + TimeSerial(13, 5, 9);

TEST(VbFormatDate, RendersCustomPatterns) {
  // "mm" right after an hour means minutes (HH:MM gives 13:05), and "n" is always minutes. "y" is
  // the day of the year, 31+29+5 = 65. AM/PM markers keep the letter case written in the pattern.
  // Quoted text and backslash-escaped characters are copied literally.
  const Case cases[] = {
      {"dd-mmm-yyyy", "05-Mar-2008"},
      {"mm-dd-yyyy", "03-05-2008"},
      {"hh:mm:ss", "13:05:09"},
      {"hh:nn AM/PM", "01:05 PM"},
      {"yyyy-mm-dd Hh:Nn", "2008-03-05 13:05"},
      {"YYYY-MM-DD HH:MM", "2008-03-05 13:05"},
      {"mmm d, yyyy", "Mar 5, 2008"},
      {"mmmm", "March"},
      {"m/d/yy", "3/5/08"},
      {"m", "3"},
      {"h:m:s", "13:5:9"},
      {"mm:ss", "05:09"},
      {"h \"h\" mm", "13 h 05"},
      {"dddd, mmmm d", "Wednesday, March 5"},
      {"ddd", "Wed"},
      {"ddddd", "3/5/2008"},
      {"dddddd", "Wednesday, March 5, 2008"},
      {"ttttt", "1:05:09 PM"},
      {"q", "1"},
      {"y", "65"},
      {"w", "4"},
      {"ww", "10"},
      {"h am/pm", "1 pm"},
      {"h A/P", "1 P"},
      {"h a/p", "1 p"},
      {"h AMPM", "1 PM"},
      {"h Am/pM", "1 pM"},
      {"\\h\\h \"hh:mm\" hh", "hh hh:mm 13"},
      {"d-mmm-yyyy \"at\" h:nn", "5-Mar-2008 at 13:05"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format(kAfternoon, c.pattern), c.expected) << c.pattern;
}

TEST(VbFormatDate, TwelveHourClockAroundMidnightAndNoon) {
  struct TimeCase {
    int hour, minute;
    const char* medium;
  } cases[] = {
      {0, 0, "12:00 AM"},  {0, 30, "12:30 AM"},  {1, 5, "01:05 AM"},  {11, 59, "11:59 AM"},
      {12, 0, "12:00 PM"}, {12, 30, "12:30 PM"}, {13, 0, "01:00 PM"}, {23, 59, "11:59 PM"},
  };
  for (const TimeCase& c : cases) {
    Date date = DateSerial(2008, 3, 5) + TimeSerial(c.hour, c.minute, 0);
    EXPECT_EQ(Format(date, "hh:nn AM/PM"), c.medium) << c.hour << ":" << c.minute;
  }
  EXPECT_EQ(Format(DateSerial(2008, 3, 5), "Long Time"), "12:00:00 AM");
  EXPECT_EQ(Format(DateSerial(2008, 3, 5) + TimeSerial(12, 0, 0), "Long Time"), "12:00:00 PM");
  EXPECT_EQ(Format(DateSerial(2008, 3, 5), "hh:nn"), "00:00");
}

TEST(VbFormatDate, RendersNamedFormats) {
  // An empty pattern gives the General Date form, and format names ignore letter case.
  const Case cases[] = {
      {"General Date", "3/5/2008 1:05:09 PM"},
      {"", "3/5/2008 1:05:09 PM"},
      {"Long Date", "Wednesday, March 5, 2008"},
      {"Medium Date", "05-Mar-08"},
      {"Short Date", "3/5/2008"},
      {"Long Time", "1:05:09 PM"},
      {"Medium Time", "01:05 PM"},
      {"Short Time", "13:05"},
      {"general date", "3/5/2008 1:05:09 PM"},
      {"SHORT DATE", "3/5/2008"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format(kAfternoon, c.pattern), c.expected) << c.pattern;
}

TEST(VbFormatDate, GeneralDateLeavesOutMidnightAndAnEmptyDate) {
  // General Date leaves out a midnight time and a date part of 0, so serial 0 shows only "12:00:00
  // AM". Serial 1, 31 Dec 1899, still shows its date. CStr writes the same form.
  EXPECT_EQ(Format(DateSerial(2008, 3, 5), "General Date"), "3/5/2008");
  EXPECT_EQ(Format(TimeSerial(13, 5, 9), "General Date"), "1:05:09 PM");
  EXPECT_EQ(Format(Date(), "General Date"), "12:00:00 AM");
  EXPECT_EQ(Format(DateSerial(1899, 12, 31), "General Date"), "12/31/1899");
  EXPECT_EQ(vb::CStr(kAfternoon), "3/5/2008 1:05:09 PM");
  EXPECT_EQ(vb::CStr(DateSerial(2008, 3, 5)), "3/5/2008");
  EXPECT_EQ(vb::CStr(TimeSerial(0, 0, 1)), "12:00:01 AM");
}

TEST(VbFormatDate, FollowsTheDayFirstProfile) {
  // Day-first order and a 24-hour Long Time apply here, but an explicit AM/PM in a pattern still
  // gives the 12-hour clock.
  vb::ScopedRegionalSettings british(vb::RegionalSettings::UnitedKingdom());
  const Case cases[] = {
      {"General Date", "5/3/2008 13:05:09"}, {"Short Date", "5/3/2008"},
      {"Long Date", "5 March 2008"},         {"Long Time", "13:05:09"},
      {"ddddd ttttt", "5/3/2008 13:05:09"},  {"dd/mm/yyyy", "05/03/2008"},
      {"hh:nn AM/PM", "01:05 PM"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format(kAfternoon, c.pattern), c.expected) << c.pattern;
  EXPECT_EQ(vb::CStr(DateSerial(2008, 3, 5)), "5/3/2008");
  EXPECT_EQ(vb::CStr(TimeSerial(13, 5, 9)), "13:05:09");
}

TEST(VbFormatDate, SlashAndColonAreTheRegionalSeparators) {
  // "/" and ":" in patterns print the regional separators, while an escaped "\/" and quoted "h:m"
  // stay literal.
  vb::RegionalSettings dotted = vb::RegionalSettings::UnitedKingdom();
  dotted.dateSeparator = ".";
  dotted.timeSeparator = ".";
  vb::ScopedRegionalSettings scope(dotted);
  EXPECT_EQ(Format(kAfternoon, "dd/mm/yyyy hh:nn"), "05.03.2008 13.05");
  EXPECT_EQ(Format(kAfternoon, "Short Date"), "5.3.2008");
  EXPECT_EQ(Format(kAfternoon, "Long Time"), "13.05.09");
  EXPECT_EQ(Format(kAfternoon, "dd\\/mm \"h:m\""), "05/03 h:m");
}

TEST(VbFormatNumber, RendersCustomPatterns) {
  // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. 1.005 gives 1.01 even though
  // the double lies just below 1.005. -0.001 rounds to "0.00" with no sign. "#" drops leading and
  // trailing zeros, so 0 with "#" is empty and 1 with "0.##" keeps the bare point. Literal
  // characters fall between digits, as in 123-45-6789.
  struct NumberCase {
    double number;
    const char* pattern;
    const char* expected;
  } cases[] = {
      {42, "0000000000", "0000000042"},
      {0, "0000000000", "0000000000"},
      {12345, "0", "12345"},
      {1e15, "0", "1000000000000000"},
      {1234.5, "#,##0.00", "1,234.50"},
      {-1234.5, "#,##0.00", "-1,234.50"},
      {1234567, "#,##0", "1,234,567"},
      {999, "#,##0", "999"},
      {0.125, "0.00", "0.13"},
      {1.005, "0.00", "1.01"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.999, "0.00", "1.00"},
      {99.5, "0", "100"},
      {-0.001, "0.00", "0.00"},
      {0.5, "#.##", ".5"},
      {0.5, "0.##", "0.5"},
      {1, "0.##", "1."},
      {1.5, "0.#0", "1.50"},
      {0, "#", ""},
      {0, "0", "0"},
      {7, "##0", "7"},
      {123456789, "000-00-0000", "123-45-6789"},
      {5, "\"No. \"0", "No. 5"},
      {7, "\\#0", "#7"},
      {0.256, "0.0%", "25.6%"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(Format(c.number, c.pattern), c.expected) << c.number << " as " << c.pattern;
  }
}

TEST(VbFormatNumber, RendersNamedFormats) {
  // General Number gives the shortest form, so 0.1+0.2 shows as 0.3, -0 as 0 and 1e20 in exponent
  // form. Fixed and Percent always show two decimals, and Standard also groups thousands.
  struct NumberCase {
    double number;
    const char* pattern;
    const char* expected;
  } cases[] = {
      {1234.5, "General Number", "1234.5"},
      {0.1 + 0.2, "", "0.3"},
      {-0.0, "", "0"},
      {1e20, "", "1E+20"},
      {1234.567, "Fixed", "1234.57"},
      {0, "Fixed", "0.00"},
      {-0.5, "fixed", "-0.50"},
      {1234567.891, "Standard", "1,234,567.89"},
      {0.256, "Percent", "25.60%"},
      {1, "PERCENT", "100.00%"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(Format(c.number, c.pattern), c.expected) << c.number << " as " << c.pattern;
  }
  EXPECT_EQ(Format(42), "42");
}

TEST(VbFormatNumber, UsesTheRegionalSeparators) {
  // Both the named Standard format and the default format take the decimal separator from the
  // settings, and Standard also takes the thousands separator.
  vb::RegionalSettings continental = vb::RegionalSettings::UnitedKingdom();
  continental.decimalSeparator = ",";
  continental.thousandsSeparator = ".";
  vb::ScopedRegionalSettings scope(continental);
  EXPECT_EQ(Format(1234567.5, "Standard"), "1.234.567,50");
  EXPECT_EQ(Format(1234.5), "1234,5");
}

}  // namespace
