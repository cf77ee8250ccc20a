// The process engine's bridge to Outlook items: one saved appointment per record with the link
// keys in its Mileage, the reading of those keys, the template an appointment's keys name, and
// closing the item window that shows an item about to be deleted.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outlook/item.h"
#include "platform/outlook/item_window.h"
#include "platform/vb/integer_types.h"
#include "process/appointment_record.h"

namespace modProcess {

// Creates and saves the appointment of one record. The caller keeps one group id per run,
// empty before the first call: the first appointment is saved once before its keys are written
// so that its own EntryID becomes the group id of all. Categories get ",<ID>" unless the
// setting ProcessAddToCategory is exactly "False" or the ID is there already. False after a
// reported failure; then whatever this call made is deleted again, and a group id it had set is
// emptied, so no appointment is left with half its keys.
bool CreateAppointmentItem(const AppointmentRecord& record, std::string& processGroupId,
                           vb::Long eventNumber);

// Closes, discarding changes, the first open item window whose item has that entry id and
// whose folder has that store id. Windows whose item cannot be asked (a new item, one deleted
// meanwhile) are passed over. True unless a failure was reported.
bool InspectorClosed(const std::string& entryId, const std::string& storeId);

// The value of the key (with its "=") in a link-key text, found without regard to case; empty
// when the key is absent. A key with no comma after it is reported and reads as empty.
std::string GetMileage(std::string_view key, std::string_view linkText);

// The e-mail template an appointment's keys name (by entry id, and store id when there is
// one), or nothing: no keys, a template moved or deleted, or an item that is no mail.
std::shared_ptr<outlook::Item> GetEmailFromMileage(std::string_view linkText);

// The open item windows as the add-in's window wrappers hold them, in their order. The add-in
// installs the source when it is registered; until then there are no windows to close.
using ItemWindowSource = std::function<std::vector<std::shared_ptr<outlook::Inspector>>()>;
// Answers the source it replaces.
ItemWindowSource SetItemWindowSource(ItemWindowSource source);

}  // namespace modProcess
