// The rows of the scheduling wizard's result list: one per appointment record, keyed "A" and
// the record's index, kept in start order by a hidden first column, past starts in red.
#pragma once

#include <memory>

#include "platform/forms/list_view.h"
#include "platform/vb/date.h"
#include "platform/vb/integer_types.h"
#include "process/appointment_record.h"

namespace scheduling {

// The colour of a row whose start has passed.
inline constexpr long kPastColour = 255;
inline constexpr long kPresentColour = 0;

// The record's start: its start date at its start time (the date value 0 when either does not
// read, which the passes never write).
vb::Date RecordStart(const AppointmentRecord& record);

// Adds the record's row; the sorted list puts it in its place by start.
std::shared_ptr<forms::ListItem> AddResultRow(forms::ListView& list,
                                              const AppointmentRecord& record, vb::Long index);

// Draws in red every row whose start lies before now.
void ColourPastRows(forms::ListView& list);

// Writes an edited record's row afresh from its start: the ID in the subject only when there is
// one, red when the start has passed and black when it has not. The caller sorts the list again.
void RebuildResultRow(forms::ListView& list, forms::ListItem& row,
                      const AppointmentRecord& record, vb::Date start);

// The record index a row stands for: its key is "A" and the index.
vb::Long RecordIndexOf(const forms::ListItem& row);

}  // namespace scheduling
