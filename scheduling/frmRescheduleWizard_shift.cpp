// The reschedule wizard's criteria page, its checks, and the moved records of the result page.
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "platform/vb/date.h"
#include "platform/vb/date_parse.h"
#include "platform/vb/failure.h"
#include "platform/vb/format.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "process/process_dates.h"
#include "process/weekend_rule.h"
#include "scheduling/basCalenderFrm.h"
#include "scheduling/date_texts.h"
#include "scheduling/frmRescheduleWizard.h"
#include "scheduling/modListView.h"
#include "scheduling/reschedule_rows.h"
#include "scheduling/reschedule_texts.h"
#include "scheduling/result_rows.h"
#include "shell/shell_globals.h"

namespace {

// Two of these in a row leave a blank line between the paragraphs of a message.
constexpr char kCrLf[] = "\r\n";
// A count whose opposite does not fit 32 bits.
constexpr vb::Long kLowestLong = std::numeric_limits<vb::Long>::min();

// The box title is the reason followed by the application title, for example "Invalid range - "
// and then the title.
void Tell(const std::string& text, const std::string& reason) {
  vb::MsgBox(text, vb::vbInformation, reason + " - " + shell::AppTitle());
}

// The date text moved by that many days, as a short date; nothing when the moved date lies
// outside the dates the calendar can hold.
std::optional<std::string> MovedDate(const std::string& date, vb::Long days) {
  // The assignment is the last step inside PassOver, so moved gets a value only when CDate,
  // DateAdd and Format have all succeeded.
  std::optional<std::string> moved;
  vb::PassOver([&] {
    moved = vb::Format(vb::DateAdd("d", static_cast<double>(days), vb::CDate(date)), "Short Date");
  });
  return moved;
}

}  // namespace

// --- Labels.

void frmRescheduleWizard::ShowShiftedEndDate(vb::Long days, const std::string& suffix) {
  // A shift that leaves the dates the calendar holds leaves the label as it was.
  if (const auto end = MovedDate(strCurrentEndDate, days)) {
    // The short-date text is read again and shown in the weekday form, followed by the suffix, for
    // example " (Shift forward by 5 Day(s))".
    lblRescheduleEndDate.SetCaption(scheduling::WeekdayDateText(vb::CDate(*end)) + suffix);
  }
}

// A count that does not read leaves the label as it was. The suffix repeats the box's trimmed text
// rather than the number that was read.
void frmRescheduleWizard::ShowForwardLabel() {
  const auto count = scheduling::ReadDayCount(txtReschDays.Text());
  if (!count) return;
  ShowShiftedEndDate(*count,
                     " (Shift forward by " + vb::Trim(txtReschDays.Text()) + " Day(s))");
}

void frmRescheduleWizard::ShowBackwardLabel() {
  const auto count = scheduling::ReadDayCount(txtBackwardDays.Text());
  // Negating kLowestLong would overflow 32 bits, so it is turned away before -*count is taken.
  if (!count || *count == kLowestLong) return;
  ShowShiftedEndDate(-*count,
                     " (Shift backward by " + vb::Trim(txtBackwardDays.Text()) + " Day(s))");
}

void frmRescheduleWizard::ShowEndDateLabel() {
  const auto newEnd = scheduling::ReadWeekdayDateText(txtNewEndDate.Text());
  if (!newEnd) return;
  // DateDiff gives signed days from the current end to the new end. A new end three days earlier
  // gives -3, so the direction is "backward " and labs gives 3; no change reads " (Shift by 0
  // Day(s))".
  const vb::Long days = vb::DateDiff("d", vb::CDate(strCurrentEndDate), *newEnd);
  const std::string direction = days > 0 ? "forward " : days < 0 ? "backward " : "";
  ShowShiftedEndDate(days, " (Shift " + direction + "by " + std::to_string(std::labs(days)) +
                               " Day(s))");
}

// --- Page 0's handlers.

void frmRescheduleWizard::optSchXdays_Click() {
  // Each option enables only its own box, and the calendar button belongs only to the end-date
  // option.
  txtReschDays.SetEnabled(true);
  txtBackwardDays.SetEnabled(false);
  txtNewEndDate.SetEnabled(false);
  cmdCalendar.SetEnabled(false);
  ShowForwardLabel();
}

void frmRescheduleWizard::optShiftBackwardByDays_Click() {
  txtBackwardDays.SetEnabled(true);
  txtReschDays.SetEnabled(false);
  txtNewEndDate.SetEnabled(false);
  cmdCalendar.SetEnabled(false);
  ShowBackwardLabel();
}

void frmRescheduleWizard::optReSchEndDate_Click() {
  txtReschDays.SetEnabled(false);
  txtBackwardDays.SetEnabled(false);
  txtNewEndDate.SetEnabled(true);
  cmdCalendar.SetEnabled(true);
  // With the end-date box empty, the handler stops after enabling, and the label keeps its old
  // text.
  if (vb::Trim(txtNewEndDate.Text()).empty()) return;
  optReSchEndDate.SetValue(true);
  ShowEndDateLabel();
}

void frmRescheduleWizard::txtReschDays_LostFocus() {
  // Only the chosen option's box updates the label when it loses focus.
  if (optSchXdays.Value()) ShowForwardLabel();
}

void frmRescheduleWizard::txtBackwardDays_LostFocus() {
  if (optShiftBackwardByDays.Value()) ShowBackwardLabel();
}

void frmRescheduleWizard::txtNewEndDate_LostFocus() {
  if (!optReSchEndDate.Value()) return;
  // A text that reads is rewritten in the weekday form. Any other text is left as typed, and
  // ShowEndDateLabel then finds nothing it can read.
  if (const auto date = scheduling::ReadDateBox(txtNewEndDate.Text())) {
    txtNewEndDate.SetText(scheduling::WeekdayDateText(*date));
  }
  // As the day boxes do, leaving the box shows where the last appointment would end.
  ShowEndDateLabel();
}

void frmRescheduleWizard::cmdCalendar_Click() {
  std::string shown = vb::Trim(txtNewEndDate.Text());
  // A text that does not read as a date loses its first three characters before it goes to the
  // calendar.
  if (!vb::IsDate(shown)) shown = vb::Trim(vb::Mid(shown, 4));
  const basCalenderFrm::PickedDate picked = basCalenderFrm::ShowCalendar(shown);
  // An empty pick leaves the box alone. Any kind other than Picked puts in today's date.
  if (picked.kind == basCalenderFrm::PickedDate::Empty) return;
  const vb::Date date =
      picked.kind == basCalenderFrm::PickedDate::Picked ? vb::CDate(picked.text) : vb::Today();
  txtNewEndDate.SetText(scheduling::WeekdayDateText(date));
  txtNewEndDate.SetFocus();
}

// --- Next.

bool frmRescheduleWizard::NextChecksPass() {
  // Each refusal shows one message, puts the focus on the box at fault and returns false.
  const auto refuse = [](forms::TextBox& box, const std::string& text,
                         const std::string& reason) {
    Tell(text, reason);
    box.SetFocus();
    return false;
  };
  // An empty box is reported before a non-numeric one. A numeric count too large to use passes
  // here and is turned away by ComputeResultPage.
  const auto checkCount = [&](forms::TextBox& box) {
    if (vb::Trim(box.Text()).empty()) {
      return refuse(box, "Enter the number of days!", "Number of Days is empty");
    }
    if (!vb::IsNumeric(box.Text())) {
      return refuse(box, "Enter the number of days!", "Invalid format");
    }
    return true;
  };
  // The options are tried in this order; with none of them chosen, the page passes.
  if (optSchXdays.Value()) return checkCount(txtReschDays);
  if (optReSchEndDate.Value()) {
    if (vb::Trim(txtNewEndDate.Text()).empty()) {
      return refuse(txtNewEndDate, "Enter new end date!", "New end date is empty");
    }
    if (!scheduling::ReadWeekdayDateText(txtNewEndDate.Text())) {
      return refuse(txtNewEndDate,
                    std::string("Date is invalid!") + kCrLf + kCrLf +
                        "Please enter or select a valid date.",
                    "Invalid Time");
    }
    return true;
  }
  if (optShiftBackwardByDays.Value()) return checkCount(txtBackwardDays);
  return true;
}

// --- The result page.

bool frmRescheduleWizard::ComputeResultPage() {
  const int from = cboEvents1.ListIndex();
  const int to = cboEvents2.ListIndex();
  // A ListIndex of -1 means nothing was chosen.
  if (from < 0 || to < 0 || to < from) {
    Tell("Choose the first and the last appointment to reschedule; the last cannot come before "
         "the first.",
         "Invalid range");
    return false;
  }

  vb::Long days = 0;
  vb::Long shiftDays = 0;
  std::string direction;
  if (optReSchEndDate.Value()) {
    // The dereference relies on NextChecksPass having accepted the new end date before this page
    // is built.
    days = vb::DateDiff("d", vb::CDate(strCurrentEndDate),
                        *scheduling::ReadWeekdayDateText(txtNewEndDate.Text()));
    shiftDays = std::labs(days);
    direction = days > 0 ? "forward " : days < 0 ? "backward " : "";
  } else {
    const bool forward = !optShiftBackwardByDays.Value();
    const auto count = scheduling::ReadDayCount(forward ? txtReschDays.Text()
                                                        : txtBackwardDays.Text());
    // A count that does not read also gets the too-large message.
    if (!count || *count == kLowestLong) {
      Tell("The number of days is too large.", "Invalid format");
      return false;
    }
    shiftDays = *count;
    // days carries the sign while shiftDays keeps the size: going backward by 4 gives days -4 and
    // shiftDays 4.
    days = forward ? *count : -*count;
    direction = forward ? "forward " : "backward ";
  }

  AppointmentRecords shifted;
  // The records count from 1 while the combo counts from 0, so choosing the first and third items
  // builds records 1 to 3.
  shifted.ReDim(from + 1, to + 1);
  for (vb::Long index = shifted.LBound(); index <= shifted.UBound(); ++index) {
    const AppointmentRecord& original = arrOriginalAppointments(index);
    AppointmentRecord& record = shifted(index);
    const auto start = MovedDate(original.strStartDate, days);
    const auto end = MovedDate(original.strEndDate, days);
    // The first record that cannot be moved stops the page. arrAppointments, the shift days and
    // the direction are left untouched, because they are replaced only after the loop.
    if (!start || !end) {
      Tell("The moved appointments would fall outside the dates the calendar can hold.",
           "Invalid Date");
      return false;
    }
    record.strStartDate = *start;
    record.strStartTime = original.strStartTime;
    record.blnAllDayEvent = original.blnAllDayEvent;
    record.strEndDate = *end;
    record.strEndTime = original.strEndTime;
    record.strNotes = original.strNotes;
    record.strSubject = original.strSubject;
    record.strApptEntryID = original.strApptEntryID;
    record.strApptStoreID = original.strApptStoreID;
    record.blnDeleted = original.blnDeleted;
    // The old fields are copied as they were, so Finish compares the moved times against the times
    // from before this run.
    record.strOldStartDate = original.strOldStartDate;
    record.strOldStartTime = original.strOldStartTime;
    record.strOldEndDate = original.strOldEndDate;
    record.strOldEndTime = original.strOldEndTime;
  }

  // The weekend rules run on the dates that have already been moved.
  if (optShftB4WkEnd.Value()) modProcess::optShftBeforeWkEnd(shifted, false);
  if (optShftAftWkEnd.Value()) modProcess::optShftAfterWeekEnd(shifted, false);

  if (!vb::Trim(txtNotes.Text()).empty()) {
    for (vb::Long index = shifted.LBound(); index <= shifted.UBound(); ++index) {
      // The untrimmed notes go in front of each record's own notes, followed by a blank line.
      shifted(index).strNotes = txtNotes.Text() + kCrLf + kCrLf + shifted(index).strNotes;
    }
  }

  // Only here are the shared records and the shift figures replaced, after which the list is
  // refilled and Finish is allowed.
  arrAppointments = std::move(shifted);
  lngShiftDays = shiftDays;
  strShiftDirection = direction;
  FillResultList();
  blnCanFinish = true;
  return true;
}

void frmRescheduleWizard::FillResultList() {
  // The list is cleared first, so refilling it after a new computation never keeps old rows.
  lstViewEvents.ListItems().Clear();
  const vb::Date now = vb::Now();
  for (vb::Long index = arrAppointments.LBound(); index <= arrAppointments.UBound(); ++index) {
    const AppointmentRecord& record = arrAppointments(index);
    // Read once: a start that does not read is told once, and its row is not coloured.
    const std::optional<vb::Date> start = scheduling::RecordStart(record);
    const auto row = scheduling::AddRescheduleRow(lstViewEvents, record, index, start);
    // A row is coloured as past only when its start could be read.
    if (start && modProcess::CompareDateTime(*start, now)) {
      modListView::SetListItemColor(lstViewEvents, row->Index(), scheduling::kPastColour);
    }
  }
  // With no rows, Delete and the selection are left as they were.
  if (lstViewEvents.ListItems().Count() > 0) {
    cmdDelete.SetEnabled(true);
    lstViewEvents.SetSelectedItem(lstViewEvents.ListItems().Item(1));
    lstViewEvents.SetHideSelection(false);
  }
}
