/*
 * Builds and rewrites reschedule result rows from a record and a start already read by the caller.
 * The sortable text and the day texts fall back to empty when that start is absent.
 */
#include "scheduling/reschedule_rows.h"

#include <string>

#include "platform/vb/format.h"
#include "scheduling/date_texts.h"
#include "scheduling/result_rows.h"

namespace scheduling {

namespace {

// The hidden first column: sorts as text in the order of the starts.
constexpr char kSortableStart[] = "yyyy-mm-dd Hh:Nn";

std::string SortableText(std::optional<vb::Date> start) {
  return start ? vb::Format(*start, kSortableStart) : "";
}

std::string DayText(std::optional<vb::Date> start) {
  return start ? WeekdayDateText(*start) : "";
}

}  // namespace

std::optional<vb::Date> RecordOldStart(const AppointmentRecord& record) {
  // A scratch record carrying only the old date and time lets RecordStart read them, so old and
  // new starts follow the same rules and messages.
  AppointmentRecord old;
  old.strStartDate = record.strOldStartDate;
  old.strStartTime = record.strOldStartTime;
  return RecordStart(old);
}

void WriteRescheduleRow(forms::ListItem& row, const AppointmentRecord& record,
                        std::optional<vb::Date> start) {
  row.SetText(SortableText(start));
  row.SetSubItems(1, DayText(start));
  row.SetSubItems(2, DayText(RecordOldStart(record)));
  row.SetSubItems(3, record.strSubject);
}

std::shared_ptr<forms::ListItem> AddRescheduleRow(forms::ListView& list,
                                                  const AppointmentRecord& record, vb::Long index,
                                                  std::optional<vb::Date> start) {
  // Record 7 gets key "A7", which RecordIndexOf reads back as 7.
  auto row = list.ListItems().Add(0, "A" + std::to_string(index), SortableText(start));
  WriteRescheduleRow(*row, record, start);
  return row;
}

}  // namespace scheduling
