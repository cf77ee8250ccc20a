/*
 * Writes the text user properties that tie a mail item to an appointment, each under its own name,
 * and only when the build's process switch is on.
 */
#include "process/modProcess.h"

#include <memory>

#include "platform/outlook/constants.h"
#include "platform/outlook/user_property.h"
#include "platform/vb/failure.h"
#include "process/process_error_report.h"
#include "process/process_link_keys.h"
#include "shell/basError.h"
#include "shell/build_configuration.h"
#include "shell/shell_globals.h"

namespace modProcess {

void AddUserField(outlook::Item& item, const std::string& name, const std::string& value) {
  try {
    basError::TraceCall("modProcess.AddUserField", 0);
    const std::shared_ptr<outlook::UserProperty> property =
        item.UserProperties()->Add(name, outlook::olText, true);
    // A missing property becomes an error, so it reaches the same report as any other failure.
    if (!property) vb::Raise(vb::kObjectNotSet);
    property->SetValue(value);
  } catch (...) {
    ReportProcessError(vb::CurrentError(), "modProcess.AddUserField");
  }
}

void AddAppointmentIds(outlook::Item& item, const std::string& entryId,
                       const std::string& storeId) {
  if (!build::CurrentBuild().processSwitch) return;
  // One id without the other cannot find the appointment again.
  if (entryId.empty() || storeId.empty()) return;
  // Each id goes through AddUserField, which reports its own failure and returns, so a failed
  // entry id still lets the store id be written.
  AddUserField(item, process_link_keys::kAppointmentEntryIDProperty, entryId);
  AddUserField(item, process_link_keys::kAppointmentStoreIDProperty, storeId);
}

}  // namespace modProcess
