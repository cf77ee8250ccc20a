// What the mail merges need of the process templates: the user properties that tie a message
// made from a template to the appointment it was made for.
#pragma once

#include <string>

#include "platform/outlook/item.h"

namespace modProcess {

// Adds to the item a text user property of that name, also added to the folder's fields, and
// sets its value. A failure is reported to the person; the call returns either way.
void AddUserField(outlook::Item& item, const std::string& name, const std::string& value);

// With the process switch on and both ids non-empty, writes the appointment's ids to the item
// ("ZBAppointmentEntryID", "ZBAppointmentStoreID"); otherwise leaves the item alone. The merges
// call it on the new message's safe mail item.
void AddAppointmentIds(outlook::Item& item, const std::string& entryId,
                       const std::string& storeId);

}  // namespace modProcess
