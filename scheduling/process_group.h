// Gathering the appointments of one running process (one process group) from a calendar
// folder: one record per appointment whose group key equals the group id exactly.
#pragma once

#include <string>

#include "platform/outlook/folder.h"
#include "process/appointment_record.h"

namespace scheduling {

// The group's appointments in the folder's order, as records 1 to n (an array not dimensioned
// when there is none): start and
// end as short date and time texts, the all-day flag, body, subject, the appointment's entry
// id and the folder's store id, and the same four date and time texts as the old values. Two
// passes over the folder: the first counts, the second fills, so that the array is sized once.
AppointmentRecords CollectProcessGroup(const outlook::Folder& calendar, const std::string& groupId);

}  // namespace scheduling
