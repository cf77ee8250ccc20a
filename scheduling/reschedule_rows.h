// The rows of the reschedule wizard's result list: keyed "A" and the record's index, the new
// start as sortable text in the hidden first column, then the new start date, the old start
// date and the subject.
#pragma once

#include <memory>

#include "platform/forms/list_view.h"
#include "platform/vb/date.h"
#include "platform/vb/integer_types.h"
#include "process/appointment_record.h"

namespace scheduling {

// Where the appointment started before it was moved.
vb::Date RecordOldStart(const AppointmentRecord& record);

// Writes the row's text and its three columns from the record.
void WriteRescheduleRow(forms::ListItem& row, const AppointmentRecord& record);

// Adds the record's row; the sorted list puts it in its place by the new start.
std::shared_ptr<forms::ListItem> AddRescheduleRow(forms::ListView& list,
                                                  const AppointmentRecord& record, vb::Long index);

}  // namespace scheduling
