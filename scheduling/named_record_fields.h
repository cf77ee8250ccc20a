// Reading and writing one appointment record of a wizard's array by the name of a field, as the
// appointment editor does: it edits a record of either wizard without knowing either wizard.
//
// Eight fields are reachable, by their exact names (letter case counts): "strStartDate",
// "strStartTime", "blnAllDayEvent", "strEndDate", "strEndTime", "strNotes", "strSubject" and
// "strID". Any other name reads as the empty text and writes nothing.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/vb/integer_types.h"
#include "process/appointment_record.h"

namespace scheduling {

// What a caller writes: a text, a number (a check box's value) or a Boolean.
using FieldValue = std::variant<std::string, vb::Long, bool>;

// The named field of record `index`; "True" or "False" for "blnAllDayEvent". An index outside
// the array, or an array never dimensioned, raises error 9.
std::string GetRecordField(const AppointmentRecords& records, vb::Long index,
                           std::string_view field);

// Writes the named field of record `index`. Texts are stored as their text form (a number as
// its digits, a Boolean as "True" or "False"). "blnAllDayEvent" becomes true only for the number
// 1, the value of a ticked check box: any other number, and a Boolean true, store false; a text
// counts as the number it reads as, and a text that is no number raises error 13. An index
// outside the array raises error 9. A failing write changes nothing.
void SetRecordField(AppointmentRecords& records, vb::Long index, std::string_view field,
                    const FieldValue& value);

}  // namespace scheduling
