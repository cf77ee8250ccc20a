// What the stand-in keeps of an appointment: its start and end, whether it fills whole days,
// and its reminder.
#include <algorithm>

#include "platform/outlook/memory/item.h"
#include "platform/vb/date.h"

namespace outlook::memory {

namespace {

constexpr std::int64_t kHalfHour = 30 * 60;

// Midnight at the start of the date's day.
vb::Date Midnight(vb::Date date) {
  const std::int64_t seconds = date.Seconds();
  const std::int64_t day = seconds >= 0 ? seconds / vb::Date::kSecondsPerDay
                                        : -((-seconds + vb::Date::kSecondsPerDay - 1) /
                                            vb::Date::kSecondsPerDay);
  return vb::Date::FromSeconds(day * vb::Date::kSecondsPerDay);
}

}  // namespace

void Item::StartAsNewAppointment() {
  const std::int64_t now = vb::Now().Seconds();
  const std::int64_t nextHalfHour = (now + kHalfHour - 1) / kHalfHour * kHalfHour;
  content_.start = vb::Date::FromSeconds(nextHalfHour);
  content_.end = vb::Date::FromSeconds(nextHalfHour + kHalfHour);
  content_.reminderSet = true;
  content_.reminderMinutesBeforeStart = 15;
}

vb::Date Item::Start() const {
  Guard("Start");
  return content_.start;
}

void Item::SetStart(vb::Date start) {
  Guard("Start");
  // The appointment keeps its length: the end moves with the start.
  const std::int64_t length = content_.end.Seconds() - content_.start.Seconds();
  content_.start = start;
  content_.end = vb::Date::FromSeconds(start.Seconds() + std::max<std::int64_t>(length, 0));
  changedSinceSave_ = true;
}

vb::Date Item::End() const {
  Guard("End");
  return content_.end;
}

void Item::SetEnd(vb::Date end) {
  Guard("End");
  content_.end = end;
  changedSinceSave_ = true;
}

bool Item::AllDayEvent() const {
  Guard("AllDayEvent");
  return content_.allDayEvent;
}

void Item::SetAllDayEvent(bool allDay) {
  Guard("AllDayEvent");
  content_.allDayEvent = allDay;
  if (allDay) {
    // Whole days: from the start's midnight to the midnight at or after the end, one day at
    // least.
    const vb::Date start = Midnight(content_.start);
    vb::Date end = Midnight(content_.end);
    if (end < content_.end) end = end + 1.0;
    content_.start = start;
    content_.end = std::max(end, start + 1.0);
  }
  changedSinceSave_ = true;
}

bool Item::ReminderSet() const {
  Guard("ReminderSet");
  return content_.reminderSet;
}

void Item::SetReminderSet(bool reminderSet) {
  Guard("ReminderSet");
  content_.reminderSet = reminderSet;
  changedSinceSave_ = true;
}

vb::Long Item::ReminderMinutesBeforeStart() const {
  Guard("ReminderMinutesBeforeStart");
  return content_.reminderMinutesBeforeStart;
}

void Item::SetReminderMinutesBeforeStart(vb::Long minutes) {
  Guard("ReminderMinutesBeforeStart");
  content_.reminderMinutesBeforeStart = minutes;
  changedSinceSave_ = true;
}

}  // namespace outlook::memory
