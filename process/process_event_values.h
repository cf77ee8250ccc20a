// The eighteen values the event editor hands to the editing back end when it saves an event,
// in the order they are stored.
#pragma once

#include <string>

#include "platform/vb/integer_types.h"

namespace modProcess {

struct ProcessEventValues {
  std::string action;        // "Add" or "Edit"
  vb::Long eventNumber = 0;  // Add: the event count + 1; Edit: the selected row's position
  std::string subject;
  vb::Integer timingKind = 1;  // 1 all day, 2 exact time, 3 days, hours and minutes
  vb::Long days = 0;
  vb::Long hours = 0;           // kind 3 only
  vb::Long minutes = 0;         // kind 3 only
  std::string startTime = "0";  // kind 2 only
  std::string endTime = "0";    // kind 2 only
  bool reminder = false;
  vb::Long reminderDays = 0;
  vb::Long reminderHours = 0;
  vb::Long reminderMinutes = 0;
  std::string notes;
  bool email = false;
  bool marker = false;
  std::string templateStoreId;
  std::string templateEntryId;
};

}  // namespace modProcess
