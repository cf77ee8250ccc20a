/*
 * Reads two settings by exact text. ProcessShiftAppointment is looked at only when weekends are
 * excluded, and anything but "FRIDAY" means Monday.
 */
#include "scheduling/weekend_option.h"

#include "shell/settings_catalogue.h"

namespace scheduling {

WeekendOption WeekendOptionFromSettings() {
  if (settings::Get(settings::ProcessExcludeWeekEnds) != "True") {
    return WeekendOption::LeaveInWeekend;
  }
  if (settings::Get(settings::ProcessShiftAppointment) == "FRIDAY") {
    return WeekendOption::ShiftBefore;
  }
  return WeekendOption::ShiftAfter;
}

}  // namespace scheduling
