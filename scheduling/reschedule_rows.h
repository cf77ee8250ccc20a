// The rows of the reschedule wizard's result list: keyed "A" and the record's index, the new
// start as sortable text in the hidden first column, then the new start date, the old start
// date and the subject.
#pragma once

#include <memory>
#include <optional>

#include "platform/forms/list_view.h"
#include "platform/vb/date.h"
#include "platform/vb/integer_types.h"
#include "process/appointment_record.h"

namespace scheduling {

// Where the appointment started before it was moved, read as RecordStart reads the new start:
// nothing, after GetDate's message, when its time does not read.
std::optional<vb::Date> RecordOldStart(const AppointmentRecord& record);

// Writes the row's text and its three columns from the record and its new start (read once by
// the caller, so that a start that does not read is told once). A start that does not read
// leaves its columns empty.
void WriteRescheduleRow(forms::ListItem& row, const AppointmentRecord& record,
                        std::optional<vb::Date> start);

// Adds the record's row; the sorted list puts it in its place by the new start.
std::shared_ptr<forms::ListItem> AddRescheduleRow(forms::ListView& list,
                                                  const AppointmentRecord& record, vb::Long index,
                                                  std::optional<vb::Date> start);

}  // namespace scheduling
