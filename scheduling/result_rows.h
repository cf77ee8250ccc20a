// The rows of the scheduling wizard's result list: one per appointment record, keyed "A" and
// the record's index, kept in start order by a hidden first column, past starts in red.
#pragma once

#include <memory>
#include <optional>

#include "platform/forms/list_view.h"
#include "platform/vb/date.h"
#include "platform/vb/integer_types.h"
#include "process/appointment_record.h"

namespace scheduling {

// The colour of a row whose start has passed.
inline constexpr long kPastColour = 255;
inline constexpr long kPresentColour = 0;

// The record's start through modProcess::GetDate: its start date read as a date, at its start
// time. A time that does not read has been reported by GetDate and gives nothing, never a start
// in 1899; a date text that is no date raises the conversion error (13), as no writer of a
// record leaves one.
std::optional<vb::Date> RecordStart(const AppointmentRecord& record);

// Adds the record's row; the sorted list puts it in its place by start. A row whose start does
// not read shows none (and sorts first), so that the person can still see and edit it.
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
