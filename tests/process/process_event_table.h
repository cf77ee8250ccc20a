// A process's events as a short table: one Event per row, as the event editor saves it, and
// AddEvents, which stores the rows in a process. Every test that needs a process with events
// builds it from these.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/vb/integer_types.h"
#include "process/clsProcess.h"

namespace process_test {

// One event. Kinds: 1 all day, 2 exact time, 3 days, hours and minutes after the previous event.
struct Event {
  std::string subject = "Event";
  vb::Integer kind = 3;
  vb::Long days = 0;
  vb::Long hours = 0;
  vb::Long minutes = 0;
  std::string startTime = {};
  std::string endTime = {};
  std::string notes = {};
  bool reminder = false;
  vb::Long reminderDays = 0;
  vb::Long reminderHours = 0;
  vb::Long reminderMinutes = 0;
  bool email = false;
  std::string templateEntryId = {};
  std::string templateStoreId = {};
  bool marker = false;
};

inline Event AllDay(std::string subject, vb::Long days = 0) {
  return {.subject = std::move(subject), .kind = 1, .days = days};
}

inline Event ExactTime(std::string subject, std::string start, std::string end, vb::Long days = 0) {
  return {.subject = std::move(subject),
          .kind = 2,
          .days = days,
          .startTime = std::move(start),
          .endTime = std::move(end)};
}

inline Event After(std::string subject, vb::Long days, vb::Long hours, vb::Long minutes) {
  return {
      .subject = std::move(subject), .kind = 3, .days = days, .hours = hours, .minutes = minutes};
}

// An all-day event that only marks a point of the process.
inline Event Marker(std::string subject, vb::Long days) {
  Event event = AllDay(std::move(subject), days);
  event.marker = true;
  return event;
}

// An all-day event that creates a message from the template of those ids.
inline Event Mailing(std::string subject, vb::Long days, std::string entryId = {},
                     std::string storeId = {}) {
  Event event = AllDay(std::move(subject), days);
  event.email = true;
  event.templateEntryId = std::move(entryId);
  event.templateStoreId = std::move(storeId);
  return event;
}

// Stores the events in the bound and open process after its last one, numbered on from it.
inline ::testing::AssertionResult AddEvents(clsProcess& process, const std::vector<Event>& events) {
  for (const Event& event : events) {
    process.AddNew();
    process.lngEventNum = process.Count() + 1;
    process.strSubject = event.subject;
    process.intTime = event.kind;
    process.lngDays = event.days;
    process.lngHrs = event.hours;
    process.lngMin = event.minutes;
    process.strStartTime = event.startTime;
    process.strEndTime = event.endTime;
    process.strENotes = event.notes;
    process.blnReminder = event.reminder;
    process.SetReminderDays(event.reminderDays);
    process.SetReminderHours(event.reminderHours);
    process.SetReminderMinutes(event.reminderMinutes);
    process.blnEmail = event.email;
    process.strTemplateEntryId = event.templateEntryId;
    process.strTemplateStoreId = event.templateStoreId;
    process.blnMarkerEvent = event.marker;
    if (!process.Update()) {
      return ::testing::AssertionFailure()
             << "event \"" << event.subject << "\" not stored: " << process.ErrorReport;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace process_test
