#include "scheduling/reschedule_rows.h"

#include <string>

#include "platform/vb/format.h"
#include "scheduling/date_texts.h"
#include "scheduling/result_rows.h"

namespace scheduling {

namespace {

// The hidden first column: sorts as text in the order of the starts.
constexpr char kSortableStart[] = "yyyy-mm-dd Hh:Nn";

}  // namespace

vb::Date RecordOldStart(const AppointmentRecord& record) {
  AppointmentRecord old;
  old.strStartDate = record.strOldStartDate;
  old.strStartTime = record.strOldStartTime;
  return RecordStart(old);
}

void WriteRescheduleRow(forms::ListItem& row, const AppointmentRecord& record) {
  const vb::Date start = RecordStart(record);
  row.SetText(vb::Format(start, kSortableStart));
  row.SetSubItems(1, WeekdayDateText(start));
  row.SetSubItems(2, WeekdayDateText(RecordOldStart(record)));
  row.SetSubItems(3, record.strSubject);
}

std::shared_ptr<forms::ListItem> AddRescheduleRow(forms::ListView& list,
                                                  const AppointmentRecord& record, vb::Long index) {
  const vb::Date start = RecordStart(record);
  auto row =
      list.ListItems().Add(0, "A" + std::to_string(index), vb::Format(start, kSortableStart));
  WriteRescheduleRow(*row, record);
  return row;
}

}  // namespace scheduling
