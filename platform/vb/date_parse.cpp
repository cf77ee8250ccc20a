#include "platform/vb/date_parse.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/vb/error.h"
#include "platform/vb/regional_settings.h"

namespace vb {

namespace {

[[noreturn]] void Mismatch() {
  Raise(kTypeMismatch);
}

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
// Bytes of UTF-8 sequences count as letters, so that month names of any language read as words.
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::int64_t SecondOfDay(std::int64_t seconds) {
  std::int64_t second = seconds % Date::kSecondsPerDay;
  return second < 0 ? second + Date::kSecondsPerDay : second;
}

enum class TokenKind { kNumber, kWord, kSeparator, kBlank };

struct Token {
  TokenKind kind;
  std::string text;
};

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  auto run = [&](TokenKind kind, bool (*belongs)(char)) {
    std::size_t start = i;
    while (i < text.size() && belongs(text[i])) ++i;
    tokens.push_back({kind, std::string(text.substr(start, i - start))});
  };
  while (i < text.size()) {
    char c = text[i];
    if (IsDigit(c)) {
      run(TokenKind::kNumber, IsDigit);
    } else if (IsLetter(c)) {
      run(TokenKind::kWord, IsLetter);
    } else if (IsBlank(c)) {
      run(TokenKind::kBlank, IsBlank);
    } else if (std::string_view("/-.:,").find(c) != std::string_view::npos) {
      tokens.push_back({TokenKind::kSeparator, std::string(1, c)});
      ++i;
    } else {
      Mismatch();
    }
  }
  return tokens;
}

bool IsSeparator(const Token& token, char separator) {
  return token.kind == TokenKind::kSeparator && token.text[0] == separator;
}

int NumberValue(const Token& token) {
  if (token.text.size() > 9) Mismatch();
  return std::stoi(token.text);
}

// 0 when the word is no designator, else 1 for morning and 2 for afternoon.
int DesignatorOf(std::string_view word) {
  const RegionalSettings& regional = Regional();
  for (std::string_view am :
       {std::string_view(regional.amDesignator), std::string_view("am"), std::string_view("a")}) {
    if (!am.empty() && EqualsIgnoringCase(word, am)) return 1;
  }
  for (std::string_view pm :
       {std::string_view(regional.pmDesignator), std::string_view("pm"), std::string_view("p")}) {
    if (!pm.empty() && EqualsIgnoringCase(word, pm)) return 2;
  }
  return 0;
}

// 1..12 for a regional month name or abbreviation, 0 for another word.
int MonthOf(std::string_view word) {
  const RegionalSettings& regional = Regional();
  for (int month = 0; month < 12; ++month) {
    if (EqualsIgnoringCase(word, regional.monthNames[month]) ||
        EqualsIgnoringCase(word, regional.monthAbbreviations[month])) {
      return month + 1;
    }
  }
  return 0;
}

bool IsWeekdayName(std::string_view word) {
  const RegionalSettings& regional = Regional();
  for (int day = 0; day < 7; ++day) {
    if (EqualsIgnoringCase(word, regional.dayNames[day]) ||
        EqualsIgnoringCase(word, regional.dayAbbreviations[day])) {
      return true;
    }
  }
  return false;
}

// Finds the time ("h:nn" or "h:nn:ss", then an optional designator), removes its tokens and
// returns the seconds since midnight.
std::optional<std::int64_t> TakeTime(std::vector<Token>& tokens) {
  auto isNumber = [&](std::size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::kNumber;
  };
  auto isColon = [&](std::size_t k) { return k < tokens.size() && IsSeparator(tokens[k], ':'); };
  for (std::size_t start = 0; start < tokens.size(); ++start) {
    if (!isNumber(start) || !isColon(start + 1) || !isNumber(start + 2)) continue;
    int hour = NumberValue(tokens[start]);
    int minute = NumberValue(tokens[start + 2]);
    int second = 0;
    std::size_t end = start + 3;
    if (isColon(end) && isNumber(end + 1)) {
      second = NumberValue(tokens[end + 1]);
      end += 2;
    }
    std::size_t word = end < tokens.size() && tokens[end].kind == TokenKind::kBlank ? end + 1 : end;
    int designator = word < tokens.size() && tokens[word].kind == TokenKind::kWord
                         ? DesignatorOf(tokens[word].text)
                         : 0;
    if (designator != 0) {
      if (hour > 12) Mismatch();
      hour = hour % 12 + (designator == 2 ? 12 : 0);  // 12 AM is midnight, 12 PM noon
      end = word + 1;
    }
    if (hour > 23 || minute > 59 || second > 59) Mismatch();
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(start),
                 tokens.begin() + static_cast<std::ptrdiff_t>(end));
    return hour * 3600LL + minute * 60LL + second;
  }
  return std::nullopt;
}

// A number of the date, or a month given by name.
struct DatePart {
  int value;
  std::size_t digits;  // 0 for a month name
  bool IsMonthName() const { return digits == 0; }
};

// The date's numbers and month name, checking that only blanks, commas and single "/", "-" or
// "." stand between them and that a weekday name comes first if at all.
std::vector<DatePart> DateParts(const std::vector<Token>& tokens) {
  std::vector<DatePart> parts;
  bool separatorPending = false;
  for (const Token& token : tokens) {
    switch (token.kind) {
      case TokenKind::kBlank:
        break;
      case TokenKind::kSeparator:
        if (token.text == ",") break;
        if (token.text == ":" || parts.empty() || separatorPending) Mismatch();
        separatorPending = true;
        break;
      case TokenKind::kNumber:
        parts.push_back({NumberValue(token), token.text.size()});
        separatorPending = false;
        break;
      case TokenKind::kWord:
        if (int month = MonthOf(token.text); month != 0) {
          parts.push_back({month, 0});
          separatorPending = false;
        } else if (!(parts.empty() && !separatorPending && IsWeekdayName(token.text))) {
          Mismatch();
        }
        break;
    }
  }
  if (separatorPending) Mismatch();
  return parts;
}

enum class DateOrder { kMonthDayYear, kDayMonthYear, kYearMonthDay };

DateOrder RegionalOrder() {
  const std::string& pattern = Regional().shortDatePattern;
  std::size_t day = pattern.find('d');
  std::size_t month = pattern.find('M');
  std::size_t year = pattern.find('y');
  if (year < month) return DateOrder::kYearMonthDay;
  if (day < month) return DateOrder::kDayMonthYear;
  return DateOrder::kMonthDayYear;
}

// The number of days of the month, for a year and month already within their ranges.
int LastDayOfMonth(int year, int month) {
  const std::chrono::year_month_day_last last{
      std::chrono::year{year},
      std::chrono::month_day_last{std::chrono::month{static_cast<unsigned>(month)}}};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

int FullYear(const DatePart& year) {
  if (year.digits > 2) return year.value;
  return year.value < 30 ? 2000 + year.value : 1900 + year.value;
}

// The date the parts name; refuses a day the month does not have.
Date CivilDate(const std::vector<DatePart>& parts) {
  std::vector<DatePart> numbers;
  std::copy_if(parts.begin(), parts.end(), std::back_inserter(numbers),
               [](const DatePart& part) { return !part.IsMonthName(); });
  std::size_t monthNames = parts.size() - numbers.size();
  int currentYear = Year(Today());
  int year = 0;
  int month = 0;
  int day = 0;
  if (monthNames == 1) {
    month = std::find_if(parts.begin(), parts.end(), [](const DatePart& p) {
              return p.IsMonthName();
            })->value;
    if (numbers.size() == 1) {
      day = numbers[0].value;
      year = currentYear;
    } else if (numbers.size() == 2) {
      bool yearFirst = numbers[0].digits > 2;
      year = FullYear(numbers[yearFirst ? 0 : 1]);
      day = numbers[yearFirst ? 1 : 0].value;
    } else {
      Mismatch();
    }
  } else if (monthNames == 0 && numbers.size() == 3 && numbers[0].digits > 2) {
    year = FullYear(numbers[0]);
    month = numbers[1].value;
    day = numbers[2].value;
  } else if (monthNames == 0 && (numbers.size() == 2 || numbers.size() == 3)) {
    // A two-part date is the regional order without its year.
    DateOrder order = RegionalOrder();
    bool yearFirst = order == DateOrder::kYearMonthDay && numbers.size() == 3;
    std::size_t first = yearFirst ? 1 : 0;
    bool dayFirst = order == DateOrder::kDayMonthYear;
    year = numbers.size() == 2 ? currentYear : FullYear(numbers[yearFirst ? 0 : 2]);
    month = numbers[first + (dayFirst ? 1 : 0)].value;
    day = numbers[first + (dayFirst ? 0 : 1)].value;
  } else {
    Mismatch();
  }
  // Checked as read, before anything is made of them: the calendar's types keep a day or month
  // in 8 bits, and DateSerial would roll a day past the month's end into the next.
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > LastDayOfMonth(year, month)) {
    Mismatch();
  }
  return DateSerial(year, month, day);
}

}  // namespace

Date CDate(std::string_view text) {
  std::vector<Token> tokens = Tokenize(text);
  std::optional<std::int64_t> time = TakeTime(tokens);
  std::vector<DatePart> parts = DateParts(tokens);
  if (parts.empty() && !time) Mismatch();
  Date date = parts.empty() ? Date() : CivilDate(parts);
  return Date::FromSeconds(date.Seconds() + time.value_or(0));
}

bool IsDate(std::string_view text) {
  try {
    CDate(text);
    return true;
  } catch (const Error&) {
    return false;
  }
}

Date DateValue(std::string_view text) {
  std::int64_t seconds = CDate(text).Seconds();
  return Date::FromSeconds(seconds - SecondOfDay(seconds));
}

Date TimeValue(std::string_view text) {
  return Date::FromSeconds(SecondOfDay(CDate(text).Seconds()));
}

}  // namespace vb
