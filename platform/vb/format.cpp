/*
 * Renders dates and numbers as text by Visual Basic's Format rules, taking separators, names and
 * designators from Regional(). Format(Date) sends named formats either to the regional patterns or
 * to fixed custom patterns. RenderSystemPattern draws the regional patterns in the system
 * notation. Custom patterns are split into tokens by TokenizeDatePattern, have m/mm reinterpreted
 * by ResolveMinutes and are written by RenderCustomDate. Format(double) parses the pattern into
 * digit slots, rounds the value to digit strings with RoundedDigits, pads and groups the integer
 * part, and RenderCustomNumber then fills each slot by index.
 */
#include "platform/vb/format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/vb/error.h"
#include "platform/vb/regional_settings.h"

namespace vb {

namespace {

// Lowers ASCII letters only; any other byte passes through, so the case-insensitive matching below
// covers ASCII letters alone.
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// substr clips at the end of text, so a word running past the end yields a shorter piece, which
// fails the size check and returns false.
bool HasAtIgnoringCase(std::string_view text, std::size_t position, std::string_view word) {
  return EqualsIgnoringCase(text.substr(position, word.size()), word);
}

// The length of the run of the same letter at a position.
std::size_t RunLength(std::string_view text, std::size_t position, bool ignoreCase) {
  // The letter at position always matches itself, so the result is at least 1 inside the text; the
  // tokenizers rely on this to move forward.
  std::size_t end = position;
  auto same = [&](char c) {
    return ignoreCase ? Lower(c) == Lower(text[position]) : c == text[position];
  };
  while (end < text.size() && same(text[end])) ++end;
  return end - position;
}

// Pads with leading zeros up to width but never cuts, so Padded(2008, 2) stays "2008" and a width
// of 1 leaves the value as it is.
std::string Padded(int value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

// 0 and 12 give 12, and 13..23 give 1..11; for example, 13 gives 1.
int TwelveHour(int hour) {
  return hour % 12 == 0 ? 12 : hour % 12;
}

// Days since 1 January of the same year, plus one: 1 February gives 31 + 1 = 32.
int DayOfYear(Date date) {
  return static_cast<int>(DateDiff("d", DateSerial(Year(date), 1, 1), date)) + 1;
}

// Weeks counted from the one holding 1 January, each starting on a Sunday.
int WeekOfYear(Date date) {
  int firstWeekday = Weekday(DateSerial(Year(date), 1, 1), vbSunday);
  // Example: if 1 January is a Wednesday (firstWeekday 4), then 5 January (day 5) gives (5 - 1 + 4
  // - 1) / 7 + 1 = 2, since Sunday starts a new week.
  return (DayOfYear(date) - 1 + firstWeekday - 1) / 7 + 1;
}

// ---- Patterns in the system's notation (the regional settings' own patterns)

std::string RenderSystemPattern(Date date, std::string_view pattern) {
  // Letters match case-sensitively here: 'M' is the month, 'm' the minute, 'h' the 12-hour and 'H'
  // the 24-hour hour.
  const RegionalSettings& regional = Regional();
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    // An unclosed quote runs to the end of the pattern; i then lands past the end, which stops the
    // loop.
    if (c == '\'') {
      std::size_t close = pattern.find('\'', i + 1);
      if (close == std::string_view::npos) close = pattern.size();
      out += pattern.substr(i + 1, close - i - 1);
      i = close + 1;
      continue;
    }
    if (c == '/' || c == ':') {
      out += c == '/' ? regional.dateSeparator : regional.timeSeparator;
      ++i;
      continue;
    }
    // The whole run is consumed before the switch, so "dddd" yields one weekday name, not four
    // days.
    std::size_t run = RunLength(pattern, i, false);
    i += run;
    switch (c) {
      case 'd':
        if (run <= 2) {
          out += Padded(Day(date), run);
        } else {
          const auto& names = run == 3 ? regional.dayAbbreviations : regional.dayNames;
          // Names are indexed by Weekday counted from Sunday as 1, so Sunday is element 0.
          out += names[Weekday(date, vbSunday) - 1];
        }
        break;
      case 'M':
        if (run <= 2) {
          out += Padded(Month(date), run);
        } else {
          const auto& names = run == 3 ? regional.monthAbbreviations : regional.monthNames;
          out += names[Month(date) - 1];
        }
        break;
      case 'y':
        // y gives the year modulo 100 unpadded (2005 gives "5"), yy pads it to "05", and longer
        // runs give the full year.
        out += run == 1   ? std::to_string(Year(date) % 100)
               : run == 2 ? Padded(Year(date) % 100, 2)
                          : std::to_string(Year(date));
        break;
      case 'h':
        // Runs longer than two still pad to two digits only.
        out += Padded(TwelveHour(Hour(date)), std::min<std::size_t>(run, 2));
        break;
      case 'H':
        out += Padded(Hour(date), std::min<std::size_t>(run, 2));
        break;
      case 'm':
        out += Padded(Minute(date), std::min<std::size_t>(run, 2));
        break;
      case 's':
        out += Padded(Second(date), std::min<std::size_t>(run, 2));
        break;
      case 't': {
        const std::string& designator =
            Hour(date) < 12 ? regional.amDesignator : regional.pmDesignator;
        // A single t keeps only the first character of the designator, e.g. "P".
        out += run == 1 ? designator.substr(0, 1) : designator;
        break;
      }
      default:
        // Any other run, digits or spaces included, is copied as it stands.
        out.append(pattern.substr(i - run, run));
        break;
    }
  }
  return out;
}

// ---- Custom date patterns

enum class DateTokenKind {
  kLiteral,
  kDateSeparator,
  kTimeSeparator,
  kDay,  // count 1..6
  kWeekday,
  kWeekOfYear,
  kMonth,   // count 1..4
  kMinute,  // count 1..2
  kQuarter,
  kDayOfYear,
  kYear,    // count 2 or 4
  kHour,    // count 1..2
  kSecond,  // count 1..2
  kLongTime,
  kAmPm,  // text holds the pattern's own letters, e.g. "AM/PM", "a/p", "AMPM"
};

// count matters only for kinds with a width; text is used only by kLiteral and kAmPm.
struct DateToken {
  DateTokenKind kind;
  std::size_t count = 0;
  std::string text;
};

// The length of the AM/PM form at a position, 0 when there is none.
std::size_t DesignatorLength(std::string_view pattern, std::size_t position) {
  // Matching ignores case, and the returned length lets the caller keep the pattern's own letters.
  for (std::string_view form : {"am/pm", "a/p", "ampm"}) {
    if (HasAtIgnoringCase(pattern, position, form)) return form.size();
  }
  return 0;
}

std::vector<DateToken> TokenizeDatePattern(std::string_view pattern) {
  std::vector<DateToken> tokens;
  auto literal = [&](std::string_view text) {
    tokens.push_back({DateTokenKind::kLiteral, 0, std::string(text)});
  };
  std::size_t i = 0;
  while (i < pattern.size()) {
    // Lowering here makes the switch below case-insensitive. Quotes, escapes, separators and AM/PM
    // forms are tried first, so the m in "AM/PM" is never taken as a month.
    char c = Lower(pattern[i]);
    if (c == '"') {
      std::size_t close = pattern.find('"', i + 1);
      if (close == std::string_view::npos) close = pattern.size();
      literal(pattern.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    if (c == '\\') {
      // A trailing backslash adds nothing, and i jumps past the end.
      if (i + 1 < pattern.size()) literal(pattern.substr(i + 1, 1));
      i += 2;
      continue;
    }
    if (c == '/' || c == ':') {
      tokens.push_back(
          {c == '/' ? DateTokenKind::kDateSeparator : DateTokenKind::kTimeSeparator, 0, {}});
      ++i;
      continue;
    }
    if (std::size_t length = DesignatorLength(pattern, i); length != 0) {
      tokens.push_back({DateTokenKind::kAmPm, 0, std::string(pattern.substr(i, length))});
      i += length;
      continue;
    }

    // take consumes only count characters, so a run of seven d's yields a six-d long date and then
    // a one-d day.
    std::size_t run = RunLength(pattern, i, true);
    auto take = [&](DateTokenKind kind, std::size_t count) {
      tokens.push_back({kind, count, {}});
      i += count;
    };
    switch (c) {
      case 'd':
        take(DateTokenKind::kDay, std::min<std::size_t>(run, 6));
        break;
      case 'w':
        // Three w's yield a week of the year (ww) followed by a weekday (w).
        take(run >= 2 ? DateTokenKind::kWeekOfYear : DateTokenKind::kWeekday,
             std::min<std::size_t>(run, 2));
        break;
      case 'm':
        take(DateTokenKind::kMonth, std::min<std::size_t>(run, 4));
        break;
      case 'q':
        // Each q is its own token, so "qq" prints the quarter twice.
        take(DateTokenKind::kQuarter, 1);
        break;
      case 'y':
        // "yyy" becomes a two-digit year (yy) followed by a day of the year (y).
        if (run >= 4) {
          take(DateTokenKind::kYear, 4);
        } else if (run >= 2) {
          take(DateTokenKind::kYear, 2);
        } else {
          take(DateTokenKind::kDayOfYear, 1);
        }
        break;
      case 'h':
        take(DateTokenKind::kHour, std::min<std::size_t>(run, 2));
        break;
      case 'n':
        take(DateTokenKind::kMinute, std::min<std::size_t>(run, 2));
        break;
      case 's':
        take(DateTokenKind::kSecond, std::min<std::size_t>(run, 2));
        break;
      case 't':
        // Fewer than five t's are copied as literal text.
        if (run >= 5) {
          take(DateTokenKind::kLongTime, 5);
        } else {
          literal(pattern.substr(i, run));
          i += run;
        }
        break;
      default:
        // Spaces, commas, digits and other letters become one-character literals.
        literal(pattern.substr(i, 1));
        ++i;
        break;
    }
  }
  return tokens;
}

// "m" and "mm" are minutes when the nearest field before them is an hour or the nearest
// field after them a second; literal text and separators in between do not count.
void ResolveMinutes(std::vector<DateToken>& tokens) {
  // Fields are all tokens except literals and separators. In "h:mm" the hour is the nearest field
  // before mm, so mm becomes minutes; in "mm/dd" it stays a month.
  auto isField = [](const DateToken& token) {
    return token.kind != DateTokenKind::kLiteral && token.kind != DateTokenKind::kDateSeparator &&
           token.kind != DateTokenKind::kTimeSeparator;
  };
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // mmm and mmmm always stay month names.
    if (tokens[i].kind != DateTokenKind::kMonth || tokens[i].count > 2) continue;
    bool afterHour = false;
    // The post-decrement test counts down without wrapping below zero. Only the nearest field
    // decides, so in "h dd mm" the day keeps mm a month.
    for (std::size_t k = i; k-- > 0;) {
      if (isField(tokens[k])) {
        afterHour = tokens[k].kind == DateTokenKind::kHour;
        break;
      }
    }
    bool beforeSecond = false;
    for (std::size_t k = i + 1; k < tokens.size(); ++k) {
      if (isField(tokens[k])) {
        beforeSecond = tokens[k].kind == DateTokenKind::kSecond;
        break;
      }
    }
    if (afterHour || beforeSecond) tokens[i].kind = DateTokenKind::kMinute;
  }
}

std::string RenderDesignator(std::string_view form, bool morning) {
  if (EqualsIgnoringCase(form, "ampm")) {
    return morning ? Regional().amDesignator : Regional().pmDesignator;
  }
  // "AM/PM" or "A/P": the half before or after the slash, in the pattern's own letter case.
  std::size_t slash = form.find('/');
  // Token text reaching here comes from DesignatorLength, so any form other than AMPM holds a
  // slash; "a/p" gives a lower-case "a" or "p".
  return std::string(morning ? form.substr(0, slash) : form.substr(slash + 1));
}

std::string RenderCustomDate(Date date, std::string_view pattern) {
  std::vector<DateToken> tokens = TokenizeDatePattern(pattern);
  // This must run between tokenizing and rendering, because m and mm are told apart only by their
  // neighbouring tokens.
  ResolveMinutes(tokens);
  // One AM/PM token anywhere turns every hour token to 12-hour: "hh:nn AM/PM" at 13:05 gives
  // "01:05 PM".
  bool twelveHour = std::any_of(tokens.begin(), tokens.end(),
                                [](const DateToken& t) { return t.kind == DateTokenKind::kAmPm; });
  const RegionalSettings& regional = Regional();
  std::string out;
  for (const DateToken& token : tokens) {
    switch (token.kind) {
      case DateTokenKind::kLiteral:
        out += token.text;
        break;
      case DateTokenKind::kDateSeparator:
        out += regional.dateSeparator;
        break;
      case DateTokenKind::kTimeSeparator:
        out += regional.timeSeparator;
        break;
      case DateTokenKind::kDay:
        switch (token.count) {
          case 1:
          case 2:
            out += Padded(Day(date), token.count);
            break;
          case 3:
            out += regional.dayAbbreviations[Weekday(date, vbSunday) - 1];
            break;
          case 4:
            out += regional.dayNames[Weekday(date, vbSunday) - 1];
            break;
          // Five and six d's render the whole regional short and long date patterns in the system
          // notation.
          case 5:
            out += RenderSystemPattern(date, regional.shortDatePattern);
            break;
          default:
            out += RenderSystemPattern(date, regional.longDatePattern);
            break;
        }
        break;
      case DateTokenKind::kWeekday:
        out += std::to_string(Weekday(date, vbSunday));
        break;
      case DateTokenKind::kWeekOfYear:
        out += std::to_string(WeekOfYear(date));
        break;
      case DateTokenKind::kMonth:
        if (token.count <= 2) {
          out += Padded(Month(date), token.count);
        } else {
          const auto& names = token.count == 3 ? regional.monthAbbreviations : regional.monthNames;
          out += names[Month(date) - 1];
        }
        break;
      case DateTokenKind::kMinute:
        out += Padded(Minute(date), token.count);
        break;
      case DateTokenKind::kQuarter:
        // Months 1-3 give 1, so October gives (10 - 1) / 3 + 1 = 4.
        out += std::to_string((Month(date) - 1) / 3 + 1);
        break;
      case DateTokenKind::kDayOfYear:
        out += std::to_string(DayOfYear(date));
        break;
      case DateTokenKind::kYear:
        // The tokenizer gives only count 2 or 4 here.
        out += token.count == 2 ? Padded(Year(date) % 100, 2) : std::to_string(Year(date));
        break;
      case DateTokenKind::kHour:
        out += Padded(twelveHour ? TwelveHour(Hour(date)) : Hour(date), token.count);
        break;
      case DateTokenKind::kSecond:
        out += Padded(Second(date), token.count);
        break;
      case DateTokenKind::kLongTime:
        out += RenderSystemPattern(date, regional.timePattern);
        break;
      case DateTokenKind::kAmPm:
        out += RenderDesignator(token.text, Hour(date) < 12);
        break;
    }
  }
  return out;
}

std::string RenderGeneralDate(Date date) {
  const RegionalSettings& regional = Regional();
  std::int64_t seconds = date.Seconds();
  // Seconds in 0..kSecondsPerDay-1 mean date part 0, so only the time shows; otherwise the short
  // date shows, plus the time when it is not midnight.
  bool hasDate = seconds < 0 || seconds >= Date::kSecondsPerDay;
  // % is nonzero for any count that is not a whole number of days, whatever its sign.
  bool hasTime = seconds % Date::kSecondsPerDay != 0;
  if (!hasDate) return RenderSystemPattern(date, regional.timePattern);
  std::string text = RenderSystemPattern(date, regional.shortDatePattern);
  if (hasTime) text += " " + RenderSystemPattern(date, regional.timePattern);
  return text;
}

// ---- Numbers

// |value| rounded to `decimals` places, halves away from zero, as integer digits (no leading
// zeros, empty for zero) and exactly `decimals` fraction digits. Works from the 15 significant
// digits a double holds, so that 1.005, stored a hair below, rounds as its text reads.
struct DecimalDigits {
  std::string integer;
  std::string fraction;
};

DecimalDigits RoundedDigits(double value, std::size_t decimals) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
  std::string_view text(buffer);
  // "%.14e" yields d.dddddddddddddde±XX; the first digit plus the 14 after the point gives 15
  // digits without the point. Example: 1.005 gives "100500000000000".
  std::string digits = std::string(text.substr(0, 1)) + std::string(text.substr(2, 14));
  // The point falls after exponent + 1 digits; for 1.005 that is exponent 0, so point 1.
  long pointPosition = std::stol(std::string(text.substr(text.find('e') + 1))) + 1;
  if (pointPosition <= 0) {
    // 0.004 has exponent -3 and point -2, so three zeros go in front and point becomes 1, giving
    // integer "0" and fraction "004...".
    digits.insert(0, static_cast<std::size_t>(1 - pointPosition), '0');
    pointPosition = 1;
  }
  auto point = static_cast<std::size_t>(pointPosition);
  if (digits.size() < point + decimals) digits.append(point + decimals - digits.size(), '0');

  // Only the first dropped digit decides. As the sign is already gone, rounding up the magnitude
  // rounds halves away from zero; 1.005 to two places sees '5' and becomes "101".
  bool roundUp = digits.size() > point + decimals && digits[point + decimals] >= '5';
  digits.resize(point + decimals);
  if (roundUp) {
    std::size_t k = digits.size();
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) {
      digits.insert(0, 1, '1');
      ++point;
    } else {
      ++digits[k - 1];
    }
  }
  DecimalDigits result{digits.substr(0, point), digits.substr(point)};
  result.integer.erase(0, result.integer.find_first_not_of('0'));  // all of it for zero
  return result;
}

std::string GeneralNumber(double number) {
  if (number == 0) return "0";  // never "-0"
  char buffer[40];
  // %.15G gives up to 15 significant digits, drops trailing zeros and uses an exponent for extreme
  // magnitudes; only the '.' is swapped for the regional separator.
  std::snprintf(buffer, sizeof buffer, "%.15G", number);
  std::string text(buffer);
  std::size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, Regional().decimalSeparator);
  return text;
}

enum class NumberTokenKind { kLiteral, kDigit, kPoint };

struct NumberToken {
  NumberTokenKind kind;
  std::string text;  // the literal, or "0" / "#" for a digit
};

struct NumberPattern {
  std::vector<NumberToken> tokens;
  // Slots hold indexes into tokens, so rendering can fill each digit token by index.
  std::vector<std::size_t> integerSlots;   // digit tokens before the point
  std::vector<std::size_t> fractionSlots;  // digit tokens after it
  bool grouping = false;
  bool percent = false;
};

NumberPattern ParseNumberPattern(std::string_view pattern) {
  NumberPattern parsed;
  auto add = [&](NumberTokenKind kind, std::string text) {
    parsed.tokens.push_back({kind, std::move(text)});
  };
  bool afterPoint = false;
  std::size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    if (c == '"') {
      std::size_t close = pattern.find('"', i + 1);
      if (close == std::string_view::npos) close = pattern.size();
      add(NumberTokenKind::kLiteral, std::string(pattern.substr(i + 1, close - i - 1)));
      i = close + 1;
      continue;
    }
    if (c == '\\') {
      if (i + 1 < pattern.size()) add(NumberTokenKind::kLiteral, std::string(1, pattern[i + 1]));
      i += 2;
      continue;
    }
    if (c == '0' || c == '#') {
      (afterPoint ? parsed.fractionSlots : parsed.integerSlots).push_back(parsed.tokens.size());
      add(NumberTokenKind::kDigit, std::string(1, c));
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
      add(NumberTokenKind::kPoint, {});
    } else if (c == ',' && !afterPoint) {
      // Any comma before the point turns grouping on, and the comma adds no token.
      parsed.grouping = true;
    } else {
      if (c == '%') parsed.percent = true;
      add(NumberTokenKind::kLiteral, std::string(1, c));
    }
    ++i;
  }
  return parsed;
}

// The integer digits, padded with the zeros the pattern asks for and grouped.
std::string IntegerText(const NumberPattern& pattern, std::string digits) {
  // Zeros from the first "0" placeholder on are always shown.
  auto firstZero = std::find_if(pattern.integerSlots.begin(), pattern.integerSlots.end(),
                                [&](std::size_t k) { return pattern.tokens[k].text == "0"; });
  // With "#,##0" only the last slot is a zero, so at least one digit shows; with "#" alone the
  // minimum is 0, and a zero integer part shows nothing.
  auto minimumDigits = static_cast<std::size_t>(pattern.integerSlots.end() - firstZero);
  if (digits.size() < minimumDigits) digits.insert(0, minimumDigits - digits.size(), '0');
  if (pattern.grouping) {
    const std::string& separator = Regional().thousandsSeparator;
    // Separators go in every three digits from the right: "1234567" becomes "1,234,567" with a ","
    // separator. Stopping above 3 keeps a separator from leading.
    for (std::size_t k = digits.size(); k > 3; k -= 3) digits.insert(k - 3, separator);
  }
  return digits;
}

std::string RenderCustomNumber(double number, std::string_view patternText) {
  // NaN and infinities raise Overflow.
  if (!std::isfinite(number)) Raise(kOverflow);
  NumberPattern pattern = ParseNumberPattern(patternText);
  const std::vector<std::size_t>& integerSlots = pattern.integerSlots;
  const std::vector<std::size_t>& fractionSlots = pattern.fractionSlots;
  // Percent scales before rounding, so the places apply to the percentage: 0.12345 with "0.00%"
  // gives "12.35%".
  DecimalDigits digits =
      RoundedDigits(pattern.percent ? number * 100 : number, fractionSlots.size());
  // The sign is kept only when a shown digit is nonzero, so -0.001 with "0.00" prints "0.00".
  bool negative = number < 0 && (!digits.integer.empty() ||
                                 digits.fraction.find_first_not_of('0') != std::string::npos);

  // What each digit token shows. Integer digits fill the placeholders from the right, the
  // leftmost one taking the excess, so that "000-00-0000" spreads a number over its groups.
  std::vector<std::string> slotText(pattern.tokens.size());
  std::string integerText = IntegerText(pattern, digits.integer);
  std::size_t remaining = integerText.size();
  // 123456789 with "000-00-0000" fills slots right to left to give "123-45-6789". Slots left
  // without a digit, only "#" ones before the first "0", stay empty.
  for (std::size_t s = integerSlots.size(); s-- > 0;) {
    std::size_t take = s == 0 ? remaining : std::min<std::size_t>(remaining, 1);
    slotText[integerSlots[s]] = integerText.substr(remaining - take, take);
    remaining -= take;
  }
  // Trailing "#" places drop trailing zeros.
  std::size_t shownFraction = fractionSlots.size();
  // Only trailing "#" places with a zero digit are dropped, and a "0" place stops the trim: 1.5
  // with "0.0#" gives "1.5", with "0.#0" "1.50".
  while (shownFraction > 0 && pattern.tokens[fractionSlots[shownFraction - 1]].text == "#" &&
         digits.fraction[shownFraction - 1] == '0') {
    --shownFraction;
  }
  for (std::size_t s = 0; s < shownFraction; ++s) {
    slotText[fractionSlots[s]] = digits.fraction.substr(s, 1);
  }

  // The sign precedes all literals, so -5 with "$0" gives "-$5".
  std::string out = negative ? "-" : "";
  for (std::size_t k = 0; k < pattern.tokens.size(); ++k) {
    switch (pattern.tokens[k].kind) {
      case NumberTokenKind::kLiteral:
        out += pattern.tokens[k].text;
        break;
      case NumberTokenKind::kDigit:
        out += slotText[k];
        break;
      case NumberTokenKind::kPoint:
        out += Regional().decimalSeparator;
        break;
    }
  }
  return out;
}

}  // namespace

std::string Format(Date date, std::string_view pattern) {
  const RegionalSettings& regional = Regional();
  // Named formats, in any letter case, are checked before the custom path, so a pattern spelling a
  // name never reaches the tokenizer.
  if (pattern.empty() || EqualsIgnoringCase(pattern, "General Date"))
    return RenderGeneralDate(date);
  if (EqualsIgnoringCase(pattern, "Long Date"))
    return RenderSystemPattern(date, regional.longDatePattern);
  if (EqualsIgnoringCase(pattern, "Medium Date")) return RenderCustomDate(date, "dd-mmm-yy");
  if (EqualsIgnoringCase(pattern, "Short Date"))
    return RenderSystemPattern(date, regional.shortDatePattern);
  if (EqualsIgnoringCase(pattern, "Long Time"))
    return RenderSystemPattern(date, regional.timePattern);
  if (EqualsIgnoringCase(pattern, "Medium Time")) return RenderCustomDate(date, "hh:nn AM/PM");
  // "hh:nn" has no AM/PM token, so Short Time stays 24-hour.
  if (EqualsIgnoringCase(pattern, "Short Time")) return RenderCustomDate(date, "hh:nn");
  return RenderCustomDate(date, pattern);
}

std::string Format(double number, std::string_view pattern) {
  if (pattern.empty() || EqualsIgnoringCase(pattern, "General Number"))
    return GeneralNumber(number);
  // Fixed, Standard and Percent are custom patterns with two fixed places; Standard also groups
  // thousands.
  if (EqualsIgnoringCase(pattern, "Fixed")) return RenderCustomNumber(number, "0.00");
  if (EqualsIgnoringCase(pattern, "Standard")) return RenderCustomNumber(number, "#,##0.00");
  if (EqualsIgnoringCase(pattern, "Percent")) return RenderCustomNumber(number, "0.00%");
  return RenderCustomNumber(number, pattern);
}

std::string CStr(Date date) {
  // Gives the same text as Format with no pattern.
  return RenderGeneralDate(date);
}

}  // namespace vb
