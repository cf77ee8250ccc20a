/*
 * Builds the two stock profiles from shared English names and keeps one process-wide current
 * profile that Regional reads, SetRegional swaps, and ScopedRegionalSettings swaps in for a scope.
 */
#include "platform/vb/regional_settings.h"

#include <utility>

namespace vb {

namespace {

// Fills only names, designators and separators; each caller adds the patterns and first day of the
// week.
RegionalSettings English() {
  RegionalSettings settings;
  settings.amDesignator = "AM";
  settings.pmDesignator = "PM";
  settings.dateSeparator = "/";
  settings.timeSeparator = ":";
  settings.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
  settings.monthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  settings.dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                       "Thursday", "Friday", "Saturday"};
  settings.dayAbbreviations = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  settings.decimalSeparator = ".";
  settings.thousandsSeparator = ",";
  return settings;
}

RegionalSettings& Current() {
  // Created on first use as the United States profile and kept for the life of the program; every
  // accessor reaches this one object.
  static RegionalSettings current = RegionalSettings::UnitedStates();
  return current;
}

}  // namespace

RegionalSettings RegionalSettings::UnitedStates() {
  RegionalSettings settings = English();
  settings.shortDatePattern = "M/d/yyyy";
  settings.longDatePattern = "dddd, MMMM d, yyyy";
  settings.timePattern = "h:mm:ss tt";
  settings.firstDayOfWeek = vbSunday;
  return settings;
}

RegionalSettings RegionalSettings::UnitedKingdom() {
  RegionalSettings settings = English();
  settings.shortDatePattern = "d/M/yyyy";
  settings.longDatePattern = "d MMMM yyyy";
  settings.timePattern = "HH:mm:ss";
  settings.firstDayOfWeek = vbMonday;
  return settings;
}

const RegionalSettings& Regional() {
  return Current();
}

RegionalSettings SetRegional(RegionalSettings settings) {
  // std::exchange moves the new profile in and hands back the old one by value, so the caller owns
  // what was replaced.
  return std::exchange(Current(), std::move(settings));
}

ScopedRegionalSettings::ScopedRegionalSettings(RegionalSettings settings)
    : saved_(SetRegional(std::move(settings))) {}

ScopedRegionalSettings::~ScopedRegionalSettings() {
  SetRegional(std::move(saved_));
}

}  // namespace vb
