/*
 * Maps field names onto an appointment record's members. The all-day flag is handled apart, and
 * the seven text fields go through one lookup shared by reading and writing. Written values are
 * first turned into text or a flag.
 */
#include "scheduling/named_record_fields.h"

#include "platform/vb/numbers.h"

namespace scheduling {

namespace {

// The text fields by name; nullptr for a name that is not one of them.
template <class Record>
auto TextField(Record& record, std::string_view field) -> decltype(&record.strNotes) {
  // The pointer type follows the record, so it is const for GetRecordField and writable for
  // SetRecordField, and one lookup serves both.
  if (field == "strStartDate") return &record.strStartDate;
  if (field == "strStartTime") return &record.strStartTime;
  if (field == "strEndDate") return &record.strEndDate;
  if (field == "strEndTime") return &record.strEndTime;
  if (field == "strNotes") return &record.strNotes;
  if (field == "strSubject") return &record.strSubject;
  if (field == "strID") return &record.strID;
  return nullptr;
}

constexpr char kAllDay[] = "blnAllDayEvent";

std::string AsText(const FieldValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<vb::Long>(&value)) return vb::CStr(*number);
  return std::get<bool>(value) ? "True" : "False";
}

// Whether the value is the number 1. A Boolean true is -1 as a number, so it is not.
bool IsTickedValue(const FieldValue& value) {
  // Example: 1 gives true; -1 or 2 give false; "1" and "1.0" read as 1.0 and give true.
  if (const auto* number = std::get_if<vb::Long>(&value)) return *number == 1;
  if (const auto* text = std::get_if<std::string>(&value)) return vb::CDbl(*text) == 1.0;
  return false;
}

}  // namespace

std::string GetRecordField(const AppointmentRecords& records, vb::Long index,
                           std::string_view field) {
  const AppointmentRecord& record = records(index);
  if (field == kAllDay) return record.blnAllDayEvent ? "True" : "False";
  const std::string* text = TextField(record, field);
  return text ? *text : std::string();
}

void SetRecordField(AppointmentRecords& records, vb::Long index, std::string_view field,
                    const FieldValue& value) {
  AppointmentRecord& record = records(index);
  // The flag is checked before the text lookup, as it is not a text member. IsTickedValue runs
  // before the assignment, so a text that is no number leaves the flag as it was.
  if (field == kAllDay) {
    record.blnAllDayEvent = IsTickedValue(value);
    return;
  }
  if (std::string* text = TextField(record, field)) *text = AsText(value);
}

}  // namespace scheduling
