// The texts that tie a process's Outlook items together. Every appointment a run creates
// carries comma-framed key=value pairs in its Mileage text: which run (process group) it belongs
// to, which event it is, and for an event that sends an e-mail, the template's ids. An e-mail
// made for a process appointment carries the appointment's ids in two text user properties.
#pragma once

#include <string>
#include <string_view>

#include "platform/vb/integer_types.h"

struct AppointmentRecord;

namespace process_link_keys {

// Keys, each with its "=". The e-mail key is only ever written with its value "T".
inline constexpr char kCreateEmail[] = "ZBCreateEmail=T";
inline constexpr char kTemplateStoreID[] = "ZBTemplateStoreID=";
inline constexpr char kTemplateEntryID[] = "ZBTemplateEntryID=";
// The value is the EntryID of the first appointment the run created.
inline constexpr char kProcessGroup[] = "ZBProcessGroup=";
// The value is the event's number in decimal digits.
inline constexpr char kProcessEventNum[] = "ZBProcessEventNum=";

// The user properties of an e-mail made for a process appointment.
inline constexpr char kAppointmentEntryIDProperty[] = "ZBAppointmentEntryID";
inline constexpr char kAppointmentStoreIDProperty[] = "ZBAppointmentStoreID";

// What creation appends to an appointment's Mileage: for a record that sends an e-mail a
// segment with the e-mail key and the template's store and entry ids, then the group segment,
// then the event number segment, each segment framed by commas (so neighbours meet in ",,").
std::string LinkKeysFor(const AppointmentRecord& record, std::string_view processGroupId,
                        vb::Long eventNumber);

// The value of one key (given with its "=") in a link-key text: the first occurrence, found
// without regard to letter case, up to the next comma, untrimmed. A key that is not there reads
// as the empty text; a key found with no comma after it raises error 5.
std::string ReadKey(std::string_view linkText, std::string_view key);

}  // namespace process_link_keys
