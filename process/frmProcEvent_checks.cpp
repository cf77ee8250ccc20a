// frmProcEvent's checks: when a box loses the focus, and Save's checks in their order before
// the values go to the editing back end.
#include <limits>
#include <string>

#include "platform/forms/constants.h"
#include "platform/forms/list_view.h"
#include "platform/vb/date.h"
#include "platform/vb/date_parse.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/format.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "process/frmProcEvent.h"
#include "process/frmProcTemplate.h"
#include "process/process_dates.h"
#include "process/process_editing.h"
#include "shell/shell_globals.h"

namespace {

// The upper bound for the day boxes: any text CLng converts passes the range test, so only
// non-numeric, negative or overflowing input is refused.
constexpr vb::Long kLargestLong = std::numeric_limits<vb::Long>::max();

const std::string kDaysNotANumber = "Enter a Number for Days in Time!";
const std::string kDaysOutOfRange = "Enter a Number in range 0-2147483647 for Days in Time!";

// What a number box holds, read as the store will keep it: the locale's number conversion
// to a 32-bit whole number, halves to even.
struct BoxNumber {
  // Empty is the default, so a default BoxNumber reads as an empty box with value 0.
  enum class Kind { Empty, NotANumber, Negative, TooLarge, Number } kind = Kind::Empty;
  vb::Long value = 0;
};

// Tests in order: empty, not numeric, negative, then the conversion. The sign is tested on the
// double first, so "-0.4" is Negative although CLng would give 0. PassOver returning false marks a
// failed conversion, read as TooLarge, and value then stays 0.
BoxNumber ReadNumber(const std::string& text) {
  BoxNumber number;
  if (text.empty()) return number;
  if (!vb::IsNumeric(text)) {
    number.kind = BoxNumber::Kind::NotANumber;
  } else if (vb::CDbl(text) < 0) {
    number.kind = BoxNumber::Kind::Negative;
  } else if (!vb::PassOver([&] { number.value = vb::CLng(text); })) {
    number.kind = BoxNumber::Kind::TooLarge;
  } else {
    number.kind = BoxNumber::Kind::Number;
  }
  return number;
}

// The value stored for the box: 0 for an empty one.
vb::Long StoredNumber(const std::string& text) {
  return ReadNumber(text).value;
}

// True only for a number that rounds to 0: "0", "0.4" and "0.5" (half to even) count, while an
// empty box does not.
bool IsZero(const std::string& text) {
  const BoxNumber number = ReadNumber(text);
  return number.kind == BoxNumber::Kind::Number && number.value == 0;
}

void Inform(const std::string& prompt, const std::string& titlePrefix) {
  vb::MsgBox(prompt, vb::vbInformation, titlePrefix + shell::AppTitle());
}

// Back to the box, when it can take the focus.
void FocusOn(forms::Control& box) {
  vb::PassOver([&] { box.SetFocus(); });
}

}  // namespace

// Every check ends here when it refuses. The message is skipped only for the box Save found
// already refused on leaving, the focus goes back to the box, and the box is recorded so the next
// Save can recognise it. Returns false so callers can return its result directly.
bool frmProcEvent::Refuse(forms::Control& box, const std::string& prompt,
                          const std::string& titlePrefix) {
  if (&box != refusedOnLeaving_) Inform(prompt, titlePrefix);
  FocusOn(box);
  lastRefusedBox_ = &box;
  return false;
}

// ValidateTime decides; a refused time sends the focus back to that combo box.
bool frmProcEvent::CheckTimeBox(forms::ComboBox& box) {
  if (modProcess::ValidateTime(box.Text())) return true;
  return Refuse(box,
                std::string("Time is invalid!") + vb::vbCrLf + vb::vbCrLf +
                    "Please enter or select a valid time.",
                "Invalid Time - ");
}

// An empty box passes, as StoredNumber keeps it as 0. Negative and too-large texts share the
// out-of-range message with a number above highest. Example with highest 23: "23.5" rounds half to
// even to 24 and is refused, while "22.5" rounds to 22 and passes.
bool frmProcEvent::CheckNumberBox(forms::TextBox& box, const std::string& notANumber,
                                  const std::string& outOfRange, vb::Long highest) {
  const BoxNumber number = ReadNumber(box.Text());
  switch (number.kind) {
    case BoxNumber::Kind::Empty:
      return true;
    case BoxNumber::Kind::NotANumber:
      return Refuse(box, notANumber, "Invalid format - ");
    case BoxNumber::Kind::Negative:
    case BoxNumber::Kind::TooLarge:
      return Refuse(box, outOfRange, "Invalid number - ");
    case BoxNumber::Kind::Number:
      if (number.value > highest) return Refuse(box, outOfRange, "Invalid number - ");
      return true;
  }
  return true;
}

bool frmProcEvent::CheckDayBox(forms::TextBox& box) {
  return CheckNumberBox(box, kDaysNotANumber, kDaysOutOfRange, kLargestLong);
}

// Refuses a zero only for an event after the first: row 1 is the first event, whose offset may be
// 0. An empty box is not zero and passes.
bool frmProcEvent::CheckDaysAfterFirst(forms::TextBox& box) {
  const int selectedRow = ProcTemplateWindow()->SelectedEventRow();
  // With no row selected the event's place is unknown: nothing is refused.
  if (selectedRow == 0 || selectedRow == 1 || !IsZero(box.Text())) return true;
  return Refuse(box, "Enter a Number greater than 0 for Days in Time!", "Invalid number - ");
}

bool frmProcEvent::CheckHoursBox() {
  return CheckNumberBox(txtHours, "Enter a Number for hours in time!",
                        "Enter a Number in range 0-23 for hours in time!", 23);
}

bool frmProcEvent::CheckMinutesBox() {
  return CheckNumberBox(txtminutes, "Enter a Number for minutes in Time!",
                        "Enter a Number in range 0-59 for minutes in time!", 59);
}

bool frmProcEvent::CheckReminderDaysBox() {
  return CheckNumberBox(txtReminderDays, "Enter a Number for Reminder days!",
                        "Enter a Number in range 0-2147483647 for Reminder days!", kLargestLong);
}

bool frmProcEvent::CheckReminderHoursBox() {
  return CheckNumberBox(txtReminderHrs, "Enter a Number for Reminder hours!",
                        "Enter a Number in range 0-23 for Reminder hours!", 23);
}

bool frmProcEvent::CheckReminderMinutesBox() {
  return CheckNumberBox(txtReminderMin, "Enter a Number for Reminder minutes!",
                        "Enter a Number in range 0-59 for Reminder minutes!", 59);
}

// While adding, the new event is the first only when the list has no rows yet; while editing, it
// is the first when row 1 is selected, and with no selection it is not.
bool frmProcEvent::IsFirstEvent() const {
  const std::shared_ptr<frmProcTemplate> editor = ProcTemplateWindow();
  if (strActionTaken == "Add") return editor->lstViewEvents.ListItems().Count() == 0;
  return editor->SelectedEventRow() == 1;
}

// The checks run in this order and stop at the first refusal, so the person sees one message per
// Save. Each reads only the boxes of the chosen timing option, and the reminder boxes only when it
// is ticked.
bool frmProcEvent::SaveChecksPass() {
  if (vb::Trim(txtSubject.Text()).empty()) {
    return Refuse(txtSubject,
                  std::string("The Subject field is empty!") + vb::vbCrLf +
                      "Please enter the subject for the event.",
                  "Empty Field - ");
  }
  const bool firstEvent = IsFirstEvent();
  // An all-day event after the first needs a nonzero day count; for the first event an empty or
  // zero count passes.
  if (optAllDayEvent.Value() && !firstEvent && (Text1.Text().empty() || IsZero(Text1.Text()))) {
    return Refuse(Text1, kDaysNotANumber, "Empty field - ");
  }
  if (optExactTime.Value()) {
    // The exact-time day box must not be empty even for the first event. Both time boxes are
    // validated before CDate reads them.
    if (Text2.Text().empty()) return Refuse(Text2, kDaysNotANumber, "Empty field - ");
    if (!CheckTimeBox(cboStartTime) || !CheckTimeBox(cboEndTime)) return false;
    // Both as 24-hour "hh:mm" texts, which sort as the times do; equal times pass.
    const std::string start = vb::Format(vb::CDate(cboStartTime.Text()), "Short Time");
    const std::string end = vb::Format(vb::CDate(cboEndTime.Text()), "Short Time");
    // Example: start "13:00" and end "09:30" is refused, since "13" sorts after "09".
    if (start > end) {
      return Refuse(cboStartTime, "The end date you entered occurs before the start date!",
                    "Invalid Selection - ");
    }
  }
  if (optDHM.Value()) {
    const std::string days = txtNumDays.Text();
    const std::string hours = txtHours.Text();
    const std::string minutes = txtminutes.Text();
    // All three empty is refused for every event, all zero only after the first. IsZero is false
    // for an empty box, so the all-zero test needs all three boxes filled.
    if (days.empty() && hours.empty() && minutes.empty()) {
      return Refuse(txtNumDays, "Enter value for Time!", "Empty fields - ");
    }
    if (!firstEvent && IsZero(days) && IsZero(hours) && IsZero(minutes)) {
      return Refuse(txtNumDays, "Enter value for Time!", "Empty fields - ");
    }
  }
  if (Check1.Value() == forms::vbChecked) {
    const std::string days = txtReminderDays.Text();
    const std::string hours = txtReminderHrs.Text();
    const std::string minutes = txtReminderMin.Text();
    const bool allEmpty = days.empty() && hours.empty() && minutes.empty();
    // A ticked reminder needs some nonzero offset for every event, first or not.
    if (allEmpty || (IsZero(days) && IsZero(hours) && IsZero(minutes))) {
      return Refuse(txtReminderDays, "Enter a numeric value for Reminder!", "Empty fields - ");
    }
  }
  // Choosing index 1 of the e-mail list requires a template.
  if (cboEmail.ListIndex() == 1 && txtTemplate.Text().empty()) {
    return Refuse(txtTemplate, "Select a template!", "Empty Template - ");
  }
  return true;
}

// Runs after SaveChecksPass. On any refusal it returns false before values is touched, so values
// is filled only once every number box it reads has passed its range check.
bool frmProcEvent::CollectValues(modProcess::ProcessEventValues& values) {
  // The boxes whose values are taken must hold numbers the store keeps, whether or not the
  // person left them since typing.
  const vb::Integer kind = optExactTime.Value() ? 2 : optDHM.Value() ? 3 : 1;
  forms::TextBox& daysBox = kind == 2 ? Text2 : kind == 3 ? txtNumDays : Text1;
  if (!CheckDayBox(daysBox)) return false;
  if (kind == 3 && (!CheckHoursBox() || !CheckMinutesBox())) return false;
  const bool reminder = Check1.Value() == forms::vbChecked;
  if (reminder &&
      (!CheckReminderDaysBox() || !CheckReminderHoursBox() || !CheckReminderMinutesBox())) {
    return false;
  }

  const std::shared_ptr<frmProcTemplate> editor = ProcTemplateWindow();
  values.action = strActionTaken;
  // An added event takes the place after the last: with 4 events it gets 5, and 1 when there is no
  // process object. An edited one keeps the number in its row's "#" text; with no row selected
  // eventNumber is left as it was.
  if (strActionTaken == "Add") {
    values.eventNumber = vb::CheckedAdd(editor->objProcess ? editor->objProcess->Count() : 0, 1);
  } else if (const auto selected = editor->lstViewEvents.SelectedItem()) {
    values.eventNumber = vb::CLng(selected->Text());
  }
  values.subject = txtSubject.Text();
  values.timingKind = kind;
  values.days = StoredNumber(daysBox.Text());
  // Hours and minutes are stored only for kind 3 and the two times only for kind 2; the other
  // kinds get 0 or "0".
  values.hours = kind == 3 ? StoredNumber(txtHours.Text()) : 0;
  values.minutes = kind == 3 ? StoredNumber(txtminutes.Text()) : 0;
  values.startTime = kind == 2 ? cboStartTime.Text() : "0";
  values.endTime = kind == 2 ? cboEndTime.Text() : "0";
  values.reminder = reminder;
  values.reminderDays = reminder ? StoredNumber(txtReminderDays.Text()) : 0;
  values.reminderHours = reminder ? StoredNumber(txtReminderHrs.Text()) : 0;
  values.reminderMinutes = reminder ? StoredNumber(txtReminderMin.Text()) : 0;
  values.notes = vb::Trim(txtNotes.Text());
  // Any e-mail choice except the text "No" counts as yes.
  values.email = cboEmail.Text() != "No";
  values.marker = chkMarkerEvent.Value() == forms::vbChecked;
  values.templateStoreId = strTemplateStoreId;
  values.templateEntryId = strTemplateEntryId;
  return true;
}

void frmProcEvent::cmdSave_Click() {
  // The click took the focus from the box first. When that box's own check refused its text
  // and took the focus back, the person has just been told: Save refuses it without a word.
  refusedOnLeaving_ = ActiveControl() == lastRefusedBox_ ? lastRefusedBox_ : nullptr;
  modProcess::ProcessEventValues values;
  // The && keeps CollectValues from running once a Save check has refused.
  const bool ready = SaveChecksPass() && CollectValues(values);
  // Cleared at once, so a later refusal on leaving a box shows its message again.
  refusedOnLeaving_ = nullptr;
  if (!ready) return;
  // What the store refused (with its own message) keeps the window open for a correction.
  if (!modProcess::SaveEvent(values)) return;
  Unload();
}
