/*
 * Creates, rewrites and colours the scheduling wizard's result rows. Each row's key carries the
 * record index, and its hidden text holds the start in sortable form, which ColourPastRows later
 * reads back to decide which rows turn red.
 */
#include "scheduling/result_rows.h"

#include <string>

#include "platform/vb/date_parse.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "process/process_dates.h"
#include "scheduling/modListView.h"

namespace scheduling {

namespace {

// The hidden first column: sorts as text in the order of the starts.
constexpr char kSortableStart[] = "yyyy-mm-dd Hh:Nn";

// The start column: the weekday, then the date with its time unless it is midnight.
std::string StartText(vb::Date start) {
  // The first three letters of the long date form the weekday prefix before the general date text.
  return vb::Left(vb::Format(start, "Long Date"), 3) + " " + vb::Format(start, "General Date");
}

std::string EndText(const AppointmentRecord& record) {
  // An all-day record shows a fixed label in place of its end time; the end date never appears.
  return record.blnAllDayEvent ? "All Day Event" : record.strEndTime;
}

std::string MarkerPrefix(const AppointmentRecord& record) {
  return record.blnMarkerEvent ? "[Marker Only] " : "";
}

}  // namespace

std::optional<vb::Date> RecordStart(const AppointmentRecord& record) {
  return modProcess::GetDate(vb::CDate(record.strStartDate), record.strStartTime);
}

std::shared_ptr<forms::ListItem> AddResultRow(forms::ListView& list,
                                              const AppointmentRecord& record, vb::Long index) {
  const std::optional<vb::Date> start = RecordStart(record);
  auto row = list.ListItems().Add(0, "A" + std::to_string(index),
                                  start ? vb::Format(*start, kSortableStart) : "");
  row->SetSubItems(1, start ? StartText(*start) : "");
  row->SetSubItems(2, EndText(record));
  row->SetSubItems(3, MarkerPrefix(record) + record.strSubject + " (" + record.strID + ")");
  return row;
}

void RebuildResultRow(forms::ListView& list, forms::ListItem& row,
                      const AppointmentRecord& record, vb::Date start) {
  row.SetText(vb::Format(start, kSortableStart));
  row.SetSubItems(1, StartText(start));
  row.SetSubItems(2, EndText(record));
  // The person may have cleared the ID: then no empty brackets.
  std::string subject = MarkerPrefix(record) + record.strSubject;
  if (!record.strID.empty()) subject += " (" + record.strID + ")";
  row.SetSubItems(3, subject);
  const bool past = modProcess::CompareDateTime(start, vb::Now());
  // Both colours are set here, so an edited row whose start moved into the future turns black
  // again.
  modListView::SetListItemColor(list, row.Index(), past ? kPastColour : kPresentColour);
}

// Mid from position 2 drops the leading "A": key "A12" gives 12.
vb::Long RecordIndexOf(const forms::ListItem& row) { return vb::CLng(vb::Mid(row.Key(), 2)); }

void ColourPastRows(forms::ListView& list) {
  const vb::Date now = vb::Now();
  const int count = list.ListItems().Count();
  for (int row = 1; row <= count; ++row) {
    const std::string start = list.ListItems().Item(row)->Text();
    // A row whose start did not read has empty text and is skipped; rows are only turned red here,
    // never back to black.
    if (!vb::IsDate(start)) continue;
    if (modProcess::CompareDateTime(vb::CDate(start), now)) {
      modListView::SetListItemColor(list, row, kPastColour);
    }
  }
}

}  // namespace scheduling
