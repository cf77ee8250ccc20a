// The user's regional settings, as the system keeps them: every date format and the date
// parser go through the current profile, so a test can run the same code under another one.
// Patterns are in the system's notation: d, M, y, h (12-hour), H (24-hour), m (minutes), s,
// tt (AM/PM designator), '/' and ':' for the separators, text in single quotes.
#pragma once

#include <array>
#include <string>

#include "platform/vb/date.h"

namespace vb {

struct RegionalSettings {
  std::string shortDatePattern;
  std::string longDatePattern;
  std::string timePattern;
  std::string amDesignator;
  std::string pmDesignator;
  std::string dateSeparator;
  std::string timeSeparator;
  std::array<std::string, 12> monthNames;  // January first
  std::array<std::string, 12> monthAbbreviations;
  std::array<std::string, 7> dayNames;  // Sunday first
  std::array<std::string, 7> dayAbbreviations;
  FirstDayOfWeek firstDayOfWeek = vbSunday;
  std::string decimalSeparator;
  std::string thousandsSeparator;

  // The default: M/d/yyyy, 12-hour time, Sunday first.
  static RegionalSettings UnitedStates();
  // d/M/yyyy, 24-hour time, Monday first.
  static RegionalSettings UnitedKingdom();
};

// The current profile.
const RegionalSettings& Regional();

// Makes a profile current and returns the one it replaces.
RegionalSettings SetRegional(RegionalSettings settings);

// Makes a profile current for a scope and puts the previous one back afterwards.
class ScopedRegionalSettings {
 public:
  explicit ScopedRegionalSettings(RegionalSettings settings);
  ~ScopedRegionalSettings();
  ScopedRegionalSettings(const ScopedRegionalSettings&) = delete;
  ScopedRegionalSettings& operator=(const ScopedRegionalSettings&) = delete;

 private:
  RegionalSettings saved_;
};

}  // namespace vb
