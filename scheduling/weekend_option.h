// Which weekend option a wizard starts with: the person's choice in the settings window.
#pragma once

namespace scheduling {

enum class WeekendOption { LeaveInWeekend, ShiftBefore, ShiftAfter };

// "Leave in weekend" unless ProcessExcludeWeekEnds is exactly "True"; then the Friday before
// when ProcessShiftAppointment is exactly "FRIDAY", else the Monday after.
WeekendOption WeekendOptionFromSettings();

}  // namespace scheduling
