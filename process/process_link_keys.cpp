/*
 * Writes and reads the comma-delimited keys that tie an appointment to its process event and
 * e-mail template. LinkKeysFor wraps each key and its value in commas, and ReadKey takes a value
 * back out by finding its key and the next comma.
 */
#include "process/process_link_keys.h"

#include "platform/vb/text.h"
#include "process/appointment_record.h"

namespace process_link_keys {

std::string LinkKeysFor(const AppointmentRecord& record, std::string_view processGroupId,
                        vb::Long eventNumber) {
  std::string keys;
  // Template keys are written only for records marked for e-mail, so ReadKey finds nothing for the
  // others.
  if (record.blnEmail) {
    keys += std::string(",") + kCreateEmail + "," + kTemplateStoreID + record.strTemplateStoreID +
            "," + kTemplateEntryID + record.strTemplateEntryID + ",";
  }
  keys += std::string(",") + kProcessGroup + std::string(processGroupId) + ",";
  keys += std::string(",") + kProcessEventNum + std::to_string(eventNumber) + ",";
  return keys;
}

std::string ReadKey(std::string_view linkText, std::string_view key) {
  // The key is matched ignoring letter case, and its first occurrence is the one read.
  const vb::Long found = vb::InStr(1, linkText, key, vb::vbTextCompare);
  if (found == 0) return {};
  const vb::Long valueStart = found + vb::Len(key);
  const vb::Long comma = vb::InStr(valueStart, linkText, ",");
  // The writer always closes a value with a comma; a text without one is damaged.
  if (comma == 0) vb::Raise(vb::kInvalidProcedureCall);
  return vb::Mid(linkText, valueStart, comma - valueStart);
}

}  // namespace process_link_keys
