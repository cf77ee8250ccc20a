/*
 * Implements the Edit Appointment Details dialog and its one shared instance. The constructor
 * centres the window on the screen, fills both time lists with half-hour times, sets the tab order
 * and wires the handlers. Every read and write goes to record lngArrIndx of whichever wizard
 * blnReschedule names. The date boxes show a weekday before the date, and the lost-focus and
 * browse handlers reformat them that way. Moving the start date shifts the end date by the same
 * number of days, measured from dtmStartDate. Save runs the checks in order, asks about empty
 * notes, writes the fields back and unloads.
 */
#include "scheduling/frmEditApptDetails.h"

#include "platform/forms/constants.h"
#include "platform/forms/desktop.h"
#include "platform/vb/date_parse.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/text.h"
#include "process/process_dates.h"
#include "process/process_error_report.h"
#include "scheduling/basCalenderFrm.h"
#include "scheduling/date_texts.h"
#include "scheduling/frmWizard.h"
#include "scheduling/reschedule_records.h"
#include "shell/basError.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"

namespace {

struct State {
  std::shared_ptr<frmEditApptDetails> instance;
};
State& Data() { return shell::ModuleState<State>(); }

// The maximum length of the subject and ID boxes.
constexpr int kLongestText = 255;
constexpr char kCrLf2[] = "\r\n\r\n";
// The times an all-day record gets back when the person clears its all-day box.
constexpr char kDefaultStart[] = "08:00 AM";
constexpr char kDefaultEnd[] = "08:30 AM";

// A date box's date part: its trimmed text from the fourth character on, past the weekday.
// It keeps the blank that follows the weekday.
std::string DatePart(const forms::TextBox& box) { return vb::Mid(vb::Trim(box.Text()), 4); }

// Tells the person which entry is wrong and puts the cursor there.
bool Refuse(const std::string& message, const std::string& title, forms::Control& focus) {
  // The caller passes a title prefix such as "Empty Subject - ", and the application title is
  // appended to it.
  vb::MsgBox(message, vb::vbInformation, title + shell::AppTitle());
  focus.SetFocus();
  // Returns false so each check in EntriesAreValid can return this call directly.
  return false;
}

}  // namespace

std::shared_ptr<frmEditApptDetails> EditApptDetailsWindow() {
  auto& instance = Data().instance;
  // Made lazily and kept until ReleaseEditApptDetailsWindow resets it.
  if (!instance) instance = std::make_shared<frmEditApptDetails>();
  return instance;
}

void ReleaseEditApptDetailsWindow() { Data().instance.reset(); }

frmEditApptDetails::frmEditApptDetails() {
  forms::Designing design(*this);
  SetCaption("Edit Appointment Details");
  const int width = 6600;
  const int height = 5400;
  const forms::Screen& screen = forms::TheDesktop().Screen();
  // Centres the window. For example, a screen 19200 wide gives a left edge of (19200 - 6600) / 2 =
  // 6300.
  Move((screen.Width() - width) / 2, (screen.Height() - height) / 2, width, height);

  sub.SetCaption("Subject:");
  sub.Move(120, 180, 1095, 255);
  txtSubject.Move(1320, 120, 5055, 315);
  txtSubject.SetMaxLength(kLongestText);
  id.SetCaption("ID:");
  id.Move(120, 600, 1095, 255);
  txtID.Move(1320, 540, 5055, 315);
  txtID.SetMaxLength(kLongestText);

  startTime.SetCaption("Start Time:");
  startTime.Move(120, 1020, 1095, 255);
  txtStartDate.Move(1320, 960, 1695, 315);
  cmdBrowse[kStart].Move(3030, 960, 315, 315);
  cboStartTime.SetStyle(forms::vbComboDropdown);
  cboStartTime.Move(3420, 960, 1275, 315);
  chkAllDayEvent.SetCaption("All Day Event");
  chkAllDayEvent.Move(4800, 990, 1575, 255);
  Label1.SetCaption("End Time:");
  Label1.Move(120, 1440, 1095, 255);
  txtEndDate.Move(1320, 1380, 1695, 315);
  cmdBrowse[kEnd].Move(3030, 1380, 315, 315);
  cboEndTime.SetStyle(forms::vbComboDropdown);
  cboEndTime.Move(3420, 1380, 1275, 315);
  // Both lists get the same times. As dropdown combos they also accept typed text, which is why
  // the lost-focus handlers and Save check the time.
  for (const std::string& time : scheduling::HalfHourTimes()) {
    cboStartTime.AddItem(time);
    cboEndTime.AddItem(time);
  }
  for (int index = kStart; index <= kEnd; ++index) {
    cmdBrowse[index].SetCaption("...");
    // The index is captured by value, so each button reports its own box.
    cmdBrowse[index].OnClick = [this, index] { cmdBrowse_Click(index); };
  }

  Notes.SetCaption("Notes:");
  Notes.Move(120, 1860, 1095, 255);
  txtNotes.SetMultiLine(true);
  txtNotes.Move(1320, 1800, 5055, 2415);
  cmdSave.SetCaption("&Save");
  cmdSave.Move(3960, 4380, 1095, 375);
  cmdCancel.SetCaption("&Cancel");
  cmdCancel.Move(5280, 4380, 1095, 375);

  // The dates and times come first, where a person mostly edits; the ID last.
  forms::Control* const tabOrder[] = {&txtStartDate,  &cboStartTime, &txtEndDate, &cboEndTime,
                                      &chkAllDayEvent, &txtSubject,   &cmdBrowse[kStart],
                                      &cmdBrowse[kEnd], &txtNotes,    &cmdSave,
                                      &cmdCancel,      &txtID};
  int position = 0;
  // Gives tab indexes 0 to 11 in the order of the array.
  for (forms::Control* control : tabOrder) control->SetTabIndex(position++);

  cboStartTime.OnLostFocus = [this] { cboStartTime_LostFocus(); };
  cboEndTime.OnLostFocus = [this] { cboEndTime_LostFocus(); };
  chkAllDayEvent.OnClick = [this] { chkAllDayEvent_Click(); };
  txtStartDate.OnLostFocus = [this] { txtStartDate_LostFocus(); };
  txtEndDate.OnLostFocus = [this] { txtEndDate_LostFocus(); };
  cmdSave.OnClick = [this] { cmdSave_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
}

std::string frmEditApptDetails::GetOpenerField(std::string_view field) const {
  // The reschedule wizard's records are reached through the shared record helpers. The scheduling
  // wizard's are read through its window's accessor.
  if (blnReschedule) return scheduling::GetRecordField(RescheduleWizardRecords(), lngArrIndx, field);
  return WizardWindow()->Get_arrAppointments_Values(lngArrIndx, field);
}

void frmEditApptDetails::SetOpenerField(std::string_view field,
                                        const scheduling::FieldValue& value) {
  if (blnReschedule) {
    scheduling::SetRecordField(RescheduleWizardRecords(), lngArrIndx, field, value);
  } else {
    WizardWindow()->Set_arrAppointments_Values(lngArrIndx, field, value);
  }
}

void frmEditApptDetails::cboStartTime_LostFocus() {
  // Only a valid time is uppercased. Invalid text is left as typed, for Save to refuse.
  if (modProcess::ValidateTime(cboStartTime.Text())) {
    cboStartTime.SetText(vb::UCase(cboStartTime.Text()));
  }
}

void frmEditApptDetails::cboEndTime_LostFocus() {
  if (modProcess::ValidateTime(cboEndTime.Text())) {
    cboEndTime.SetText(vb::UCase(cboEndTime.Text()));
  }
}

void frmEditApptDetails::chkAllDayEvent_Click() {
  if (chkAllDayEvent.Value() == forms::vbChecked) {
    // The times to give back when the box is cleared again. A record that was all day in the
    // wizard has no times of its own worth keeping: it gets a usual half hour.
    if (vb::UCase(GetOpenerField("blnAllDayEvent")) == "TRUE") {
      // The stored record is read here, so lngArrIndx must already name the edited record when the
      // box gets checked.
      cboStartTime.SetTag(kDefaultStart);
      cboEndTime.SetTag(kDefaultEnd);
    } else {
      cboEndTime.SetTag(cboEndTime.Text());
      cboStartTime.SetTag(cboStartTime.Text());
    }
    // While the box is checked, both times read midnight and cannot be edited.
    cboStartTime.SetText(modProcess::kMidnight);
    cboStartTime.SetEnabled(false);
    cboEndTime.SetText(modProcess::kMidnight);
    cboEndTime.SetEnabled(false);
    return;
  }
  // Unchecking restores the times saved in the tags. An empty tag gives the 08:00 to 08:30
  // defaults.
  cboStartTime.SetText(cboStartTime.Tag().empty() ? kDefaultStart : cboStartTime.Tag());
  cboStartTime.SetEnabled(true);
  cboEndTime.SetText(cboEndTime.Tag().empty() ? kDefaultEnd : cboEndTime.Tag());
  cboEndTime.SetEnabled(true);
}

void frmEditApptDetails::txtStartDate_LostFocus() {
  vb::PassOver([this] {
    const auto newStart = scheduling::ReadDateBox(txtStartDate.Text());
    // Unreadable text is left as typed, and dtmStartDate keeps its previous value.
    if (!newStart) return;
    txtStartDate.SetText(scheduling::WeekdayDateText(*newStart));
    // The end must be shifted against the old dtmStartDate before that value is replaced. Updating
    // it first would give a shift of zero days.
    SetEndDate(txtEndDate, dtmStartDate, *newStart);
    // Read back from the box, which shows the day only.
    if (const auto accepted = scheduling::ReadWeekdayDateText(txtStartDate.Text())) {
      dtmStartDate = *accepted;
    }
  });
}

void frmEditApptDetails::txtEndDate_LostFocus() {
  vb::PassOver([this] {
    if (const auto end = scheduling::ReadDateBox(txtEndDate.Text())) {
      txtEndDate.SetText(scheduling::WeekdayDateText(*end));
    }
  });
}

vb::Date frmEditApptDetails::SetEndDate(forms::TextBox& ctlTextBox, vb::Date oldStartDate,
                                        vb::Date newStartDate) {
  // The tracing hooks here and in the catch block take the method's name and a fixed number.
  basError::TraceCall("SetEndDate", 0);
  try {
    const auto end = scheduling::ReadWeekdayDateText(ctlTextBox.Text());
    // A box without a readable date is left as it is, and the call returns the zero date.
    if (!end) return {};
    // Whole days only: the end keeps its time, and its distance in days from the start.
    const long days = vb::DateDiff("d", oldStartDate, *end);
    // For example, an old start on the 3rd and an end on the 5th give days = 2. A new start on the
    // 10th then puts the end on the 12th.
    const vb::Date newEnd = vb::DateAdd("d", static_cast<double>(days), newStartDate);
    ctlTextBox.SetText(scheduling::WeekdayDateText(newEnd));
    return newEnd;
  } catch (const std::exception&) {
    basError::TraceCall("SetEndDate_Error", 10000);
    modProcess::ReportProcessError(vb::CurrentError(), "frmEditApptDetails.SetEndDate");
    return {};
  }
}

void frmEditApptDetails::cmdBrowse_Click(int index) {
  forms::TextBox& box = index == kStart ? txtStartDate : txtEndDate;
  std::string shown = vb::Trim(box.Text());
  // Text that is not a date by itself is taken to start with a three-letter weekday, so only the
  // text from the fourth character on goes to the picker.
  if (!vb::IsDate(shown)) shown = vb::Mid(shown, 4);
  const basCalenderFrm::PickedDate picked = basCalenderFrm::ShowCalendar(shown);
  // The picker was closed without a choice, so the box is left as it was.
  if (picked.kind == basCalenderFrm::PickedDate::Empty) return;
  const vb::Date date =
      picked.kind == basCalenderFrm::PickedDate::Picked ? vb::CDate(picked.text) : vb::Today();
  box.SetText(scheduling::WeekdayDateText(date));
  box.SetFocus();
  if (index == kStart) {
    // Only the start button shifts the end date. The order matches txtStartDate_LostFocus, so the
    // shift is measured from the previous start.
    SetEndDate(txtEndDate, dtmStartDate, date);
    dtmStartDate = date;
  }
}

bool frmEditApptDetails::EntriesAreValid() {
  if (vb::Trim(txtSubject.Text()).empty()) {
    return Refuse(std::string("The subject is empty.") + kCrLf2 +
                      "Please enter a subject for this appointment item.",
                  "Empty Subject - ", txtSubject);
  }
  if (vb::Trim(txtStartDate.Text()).empty()) {
    return Refuse(std::string("The start date is empty.") + kCrLf2 +
                      "Please enter a start date for this appointment item.",
                  "Empty Start Date - ", txtStartDate);
  }
  // DatePart removes the weekday, so only the date text is tested.
  if (!vb::IsDate(DatePart(txtStartDate))) {
    return Refuse("Please enter a valid start date for this appointment item.",
                  "Invalid Start Date - ", txtStartDate);
  }
  if (!modProcess::ValidateTime(vb::Trim(cboStartTime.Text()))) {
    return Refuse("Please enter a valid start time for this appointment item.",
                  "Invalid Start Time - ", cboStartTime);
  }
  if (vb::Trim(txtEndDate.Text()).empty()) {
    return Refuse(std::string("The end date is empty.") + kCrLf2 +
                      "Please enter a end date for this appointment item.",
                  "Empty End Date - ", txtEndDate);
  }
  if (!vb::IsDate(DatePart(txtEndDate))) {
    return Refuse("Please enter a valid end date for this appointment item.",
                  "Invalid End Date - ", txtEndDate);
  }
  if (!modProcess::ValidateTime(vb::Trim(cboEndTime.Text()))) {
    return Refuse("Please enter a valid end time for this appointment item.",
                  "Invalid End Time - ", cboEndTime);
  }
  // Both times have passed the check above; a time that still does not combine with its date
  // has been reported by GetDate, and nothing is written.
  const auto end = modProcess::GetDate(vb::CDate(DatePart(txtEndDate)), cboEndTime.Text());
  if (!end) return false;
  const auto start = modProcess::GetDate(vb::CDate(DatePart(txtStartDate)), cboStartTime.Text());
  if (!start) return false;
  // Refused when CompareDateTime reports the end as lying before the start. The focus goes to the
  // end date.
  if (modProcess::CompareDateTime(*end, *start)) {
    return Refuse(std::string("The end date you entered occurs before the start date.") +
                      kCrLf2 + "Please change the dates.",
                  "Invalid end date - ", txtEndDate);
  }
  return true;
}

void frmEditApptDetails::WriteBack() {
  // The dates are written without their weekday, and the times and texts are trimmed.
  SetOpenerField("strStartDate", DatePart(txtStartDate));
  SetOpenerField("strStartTime", vb::Trim(cboStartTime.Text()));
  // The all-day flag is written as the check box's numeric value.
  SetOpenerField("blnAllDayEvent", vb::Long{chkAllDayEvent.Value()});
  SetOpenerField("strEndDate", DatePart(txtEndDate));
  SetOpenerField("strEndTime", vb::Trim(cboEndTime.Text()));
  SetOpenerField("strNotes", vb::Trim(txtNotes.Text()));
  SetOpenerField("strSubject", vb::Trim(txtSubject.Text()));
  // Written back also when the ID is hidden: it is the record's own, trimmed.
  SetOpenerField("strID", vb::Trim(txtID.Text()));
}

void frmEditApptDetails::cmdSave_Click() {
  if (!EntriesAreValid()) return;
  // An empty note is allowed, but only after the person confirms it. Answering No puts the cursor
  // in the notes box and writes nothing.
  if (vb::Trim(txtNotes.Text()).empty()) {
    const int answer = vb::MsgBox(std::string("The notes for this appointment item is empty.") +
                                      kCrLf2 + "Do you want to continue?",
                                  vb::vbYesNo + vb::vbInformation,
                                  "No Notes - " + shell::AppTitle());
    if (answer == vb::vbNo) {
      txtNotes.SetFocus();
      return;
    }
  }
  WriteBack();
  // Unloading here lets the opener's modal Show return.
  Unload();
}

// Cancel unloads without writing anything to the record.
void frmEditApptDetails::cmdCancel_Click() { Unload(); }
