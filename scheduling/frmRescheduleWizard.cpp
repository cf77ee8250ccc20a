// The reschedule wizard's window, its loading on the open appointment's run, and its pages.
#include "scheduling/frmRescheduleWizard.h"

#include <string>

#include "platform/forms/constants.h"
#include "platform/forms/keys.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/date_parse.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "process/appointment_creation.h"
#include "process/process_link_keys.h"
#include "process/weekend_rule.h"
#include "scheduling/date_texts.h"
#include "scheduling/process_group.h"
#include "scheduling/weekend_option.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"

namespace {

// The lazily made wizard, reached through shell::ModuleState like the related-items window.
struct State {
  std::shared_ptr<frmRescheduleWizard> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

// The three page frames share one rectangle. A page is shown by moving its frame to left 0 and
// hidden by moving it far off to the left.
constexpr int kShownLeft = 0;
constexpr int kHiddenLeft = -10000;

// Why the open appointment's run cannot be rescheduled, told before the window would show.
void TellNoRun(const std::string& text, const std::string& reason) {
  vb::MsgBox(text, vb::vbInformation, reason + " - " + shell::AppTitle());
}

}  // namespace

// Made on the first call and reused until ReleaseRescheduleWizardWindow.
std::shared_ptr<frmRescheduleWizard> RescheduleWizardWindow() {
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmRescheduleWizard>();
  return instance;
}

void ReleaseRescheduleWizardWindow() {
  Data().instance.reset();
}

// Unlike ShowRelatedItems, this calls Load every time without checking IsLoaded. The modal Show
// returns only once the wizard has closed.
void ShowRescheduleWizard() {
  const auto wizard = RescheduleWizardWindow();
  try {
    wizard->Load();
  } catch (...) {
    // A load that failed half-way must not leave the window loaded with an earlier run.
    vb::PassOver([&] { wizard->Unload(); });
    throw;
  }
  if (!wizard->FoundGroup()) {
    wizard->Unload();
    return;
  }
  wizard->Show(forms::vbModal);
}

frmRescheduleWizard::frmRescheduleWizard() {
  forms::Designing design(*this);
  Move(0, 0, 8400, 6300);
  SetKeyPreview(true);
  SetCaption("Reschedule Wizard");

  const std::array<const char*, kPageCount> headings = {"Select Reshedule Criteria",
                                                        "Appointment falls in Weekend",
                                                        "List of appointments to be resheduled"};
  const std::array<const char*, kPageCount> introductions = {
      "Choose appropriate settings to reschedule existing appointments.",
      "Choose what action needs to be taken if your appointment falls in weekend.", ""};
  // Each page gets the same frame position and starts disabled; ShowStep enables only the current
  // page. The introduction label is skipped when its text is empty, as it is for page 2.
  for (int page = 0; page < kPageCount; ++page) {
    fraStep[page].Move(kShownLeft, 0, 8295, 5295);
    fraStep[page].SetEnabled(false);
    labels_.MakeLabel(fraStep[page], "lblTitle(" + std::to_string(page) + ")", headings[page], 240,
                      240, 7800, 300);
    if (*introductions[page] != '\0') {
      labels_.MakeLabel(fraStep[page], "lblIntro(" + std::to_string(page) + ")",
                        introductions[page], 240, 540, 7800, 255);
    }
  }

  labels_.MakeLabel(fraStep[0], "lblHow", "How do you want to reschedule your Appointments?", 240,
                    960, 7800, 255);
  labels_.MakeLabel(fraStep[0], "lblFrom", "Schedule from", 240, 1320, 1200, 255);
  cboEvents1.SetStyle(forms::vbComboDropdownList);
  cboEvents1.Move(1440, 1320, 2900, 315);
  labels_.MakeLabel(fraStep[0], "lblTo", "to", 4440, 1320, 300, 255);
  cboEvents2.SetStyle(forms::vbComboDropdownList);
  cboEvents2.Move(4800, 1320, 3240, 315);

  optSchXdays.SetCaption("Shift existing appointments forward by");
  optSchXdays.Move(240, 1920, 3600, 255);
  txtReschDays.Move(3960, 1920, 800, 315);
  labels_.MakeLabel(fraStep[0], "lblForwardDays", "day(s).", 4860, 1920, 800, 255);
  optShiftBackwardByDays.SetCaption("Shift existing appointments backward by");
  optShiftBackwardByDays.Move(240, 2400, 3600, 255);
  txtBackwardDays.Move(3960, 2400, 800, 315);
  labels_.MakeLabel(fraStep[0], "lblBackwardDays", "day(s).", 4860, 2400, 800, 255);
  optReSchEndDate.SetCaption("Shift end date of last appointment to");
  optReSchEndDate.Move(240, 2880, 3600, 255);
  txtNewEndDate.Move(3960, 2880, 1800, 315);
  cmdCalendar.SetCaption("...");
  cmdCalendar.Move(5790, 2880, 375, 315);

  labels_.MakeLabel(fraStep[0], "lblCurrentEnd", "Current end date of the last appointment:", 240,
                    3600, 3600, 255);
  txtRescheduleCurrentDate.Move(3960, 3600, 4080, 255);
  labels_.MakeLabel(fraStep[0], "lblAfterEnd", "End date after rescheduling: ", 240, 3960, 3600,
                    255);
  lblRescheduleEndDate.Move(3960, 3960, 4080, 255);

  optSchXdays.OnClick = [this] { optSchXdays_Click(); };
  optShiftBackwardByDays.OnClick = [this] { optShiftBackwardByDays_Click(); };
  optReSchEndDate.OnClick = [this] { optReSchEndDate_Click(); };
  txtReschDays.OnLostFocus = [this] { txtReschDays_LostFocus(); };
  txtBackwardDays.OnLostFocus = [this] { txtBackwardDays_LostFocus(); };
  txtNewEndDate.OnLostFocus = [this] { txtNewEndDate_LostFocus(); };
  cmdCalendar.OnClick = [this] { cmdCalendar_Click(); };

  labels_.MakeLabel(fraStep[1], "lblWeekend", "If an appointment occurs in the weekend:", 240, 960,
                    7800, 255);
  optShftAftWkEnd.SetCaption("Shift after the weekend");
  optShftAftWkEnd.Move(480, 1320, 3600, 255);
  optShftB4WkEnd.SetCaption("Shift before the weekend");
  optShftB4WkEnd.Move(480, 1680, 3600, 255);
  optLeaveInWkEnd.SetCaption("Leave in the weekend");
  optLeaveInWkEnd.Move(480, 2040, 3600, 255);
  labels_.MakeLabel(fraStep[1], "lblNotes", "Notes:", 240, 2520, 1000, 255);
  txtNotes.SetMultiLine(true);
  txtNotes.Move(240, 2820, 7800, 2200);

  lstViewEvents.SetView(forms::lvwReport);
  lstViewEvents.SetFullRowSelect(true);
  lstViewEvents.SetMultiSelect(true);
  lstViewEvents.Move(240, 720, 7800, 3600);
  lstViewEvents.ColumnHeaders().Add(0, {}, "Start Date/Time");
  lstViewEvents.ColumnHeaders().Add(0, {}, "New Time", 1800);
  lstViewEvents.ColumnHeaders().Add(0, {}, "Old Time", 1800);
  lstViewEvents.ColumnHeaders().Add(0, {}, "Subject");
  // The hidden first column holds the new start as sortable text.
  lstViewEvents.SetSortKey(0);
  lstViewEvents.SetSortOrder(forms::lvwAscending);
  lstViewEvents.SetSorted(true);
  lstViewEvents.OnClick = [this] { DisableEnableEdit(); };
  lstViewEvents.OnGotFocus = [this] { DisableEnableEdit(); };
  lstViewEvents.OnKeyUp = [this](int& /*keyCode*/, int /*shift*/) { DisableEnableEdit(); };
  lstViewEvents.OnDblClick = [this] { lstViewEvents_DblClick(); };
  cmdEdit.SetCaption("&Edit");
  cmdEdit.Move(240, 4440, 1095, 375);
  cmdEdit.OnClick = [this] { lstViewEvents_DblClick(); };
  cmdDelete.SetCaption("&Delete");
  cmdDelete.Move(1440, 4440, 1095, 375);
  cmdDelete.OnClick = [this] { cmdDelete_Click(); };

  // The array order matches NavButton, so captions[kFinish] is "&Finish". The buttons sit 1230
  // apart: Finish is at 1800 + 1230 * 4 = 6720. Each lambda captures its own index.
  const std::array<const char*, 5> captions = {"Help", "Cancel", "< &Back", "&Next >", "&Finish"};
  for (int index = 0; index < static_cast<int>(cmdNav.size()); ++index) {
    cmdNav[index].SetCaption(captions[index]);
    cmdNav[index].Move(1800 + 1230 * index, 5520, 1095, 375);
    cmdNav[index].OnClick = [this, index] { cmdNav_Click(index); };
  }
  cmdNav[kCancel].SetCancel(true);

  // As the window is made: forward by 0 days.
  optSchXdays.SetValue(true);
  txtReschDays.SetText("0");
  txtBackwardDays.SetText("0");
}

// All run state is reset before CollectGroup, so a refused load leaves no earlier run behind.
// Every frame is moved off screen, and only ShowStep(0) at the end brings page 0 back.
void frmRescheduleWizard::Form_Load() {
  foundGroup_ = false;
  blnCanFinish = false;
  intCurrentStep = 0;
  for (auto& frame : fraStep) frame.SetLeft(kHiddenLeft);
  arrOriginalAppointments = {};
  arrAppointments = {};
  lngShiftDays = 0;
  strShiftDirection.clear();

  // Only the forward-days box is enabled; the backward box, end-date box and calendar button start
  // disabled.
  txtReschDays.SetEnabled(true);
  txtBackwardDays.SetEnabled(false);
  txtNewEndDate.SetEnabled(false);
  cmdCalendar.SetEnabled(false);

  foundGroup_ = CollectGroup();
  if (!foundGroup_) return;

  // strCurrentEndDate was set by CollectGroup from the last record. It is shown as the current
  // end, as the editable new end and as the label's starting value with a zero shift.
  const std::string currentEnd = scheduling::WeekdayDateText(vb::CDate(strCurrentEndDate));
  txtRescheduleCurrentDate.SetCaption(currentEnd);
  txtNewEndDate.SetText(currentEnd);
  lblRescheduleEndDate.SetCaption(currentEnd + " (Shift by 0 Day(s))");

  SetWeekendOptionFromSettings();

  // Same sizing as the related-items list: 7800 - 1800 - 1800 - 100 = 4100 for Subject.
  const int width = lstViewEvents.Width();
  auto& columns = lstViewEvents.ColumnHeaders();
  columns.Item(1)->SetWidth(0);
  columns.Item(4)->SetWidth(width - columns.Item(2)->Width() - columns.Item(3)->Width() - 100);

  ShowStep(0);
}

bool frmRescheduleWizard::CollectGroup() {
  const auto inspector = shell::Data().gOutlookApp->ActiveInspector();
  const auto appointment = inspector ? inspector->CurrentItem() : nullptr;
  if (!appointment || appointment->Class() != outlook::olAppointment) {
    TellNoRun("Open an appointment of a running process to reschedule it.", "No Appointment");
    return false;
  }
  // Both keys are read from the same Mileage text. The event number must be non-empty, pass
  // IsNumeric, and then convert with CLng.
  const std::string mileage = appointment->Mileage();
  strProcessGroup = modProcess::GetMileage(process_link_keys::kProcessGroup, mileage);
  const std::string eventNumber =
      vb::Trim(modProcess::GetMileage(process_link_keys::kProcessEventNum, mileage));
  // An empty group id would match every appointment without keys: never move those.
  if (strProcessGroup.empty() || eventNumber.empty() || !vb::IsNumeric(eventNumber)) {
    TellNoRun("This appointment does not belong to a running process.", "No Process Appointment");
    return false;
  }
  std::optional<vb::Long> openEvent;
  // A numeric text that CLng cannot hold, such as one beyond the Long range, leaves openEvent
  // empty and is refused.
  vb::PassOver([&] { openEvent = vb::CLng(eventNumber); });
  if (!openEvent) {
    TellNoRun("This appointment does not belong to a running process.", "No Process Appointment");
    return false;
  }

  const auto calendar =
      shell::Data().gOutlookApp->GetNamespace("MAPI")->GetDefaultFolder(outlook::olFolderCalendar);
  const AppointmentRecords found = scheduling::CollectProcessGroup(*calendar, strProcessGroup);
  // An undimensioned result means no calendar item carried this group id.
  if (!found.IsDimensioned()) {
    TellNoRun("No appointment of this process was found in the calendar.", "No Appointments Found");
    return false;
  }

  // The copy is sized to the found bounds. Appointmentsort fills it in order and reports the open
  // event's position.
  arrOriginalAppointments.ReDim(found.LBound(), found.UBound());
  const modProcess::AppointmentOrder order =
      modProcess::Appointmentsort(found, arrOriginalAppointments, *openEvent);
  // An ordering that failed has told the person. Its records are not the run in order (a
  // damaged key may be on the last one, copied before it was read): no run to move.
  if (order.failed) {
    arrOriginalAppointments = {};
    return false;
  }
  // When Appointmentsort reports no position this is 0, and cboEvents1 is then given list index
  // -1.
  const vb::Long open = order.position.value_or(0);

  cboEvents1.Clear();
  cboEvents2.Clear();
  // Records run from 1 to UBound while combo indexes start at 0, so record p is item p - 1: an
  // open event at position 3 selects index 2. cboEvents2 selects the last record.
  for (vb::Long position = 1; position <= arrOriginalAppointments.UBound(); ++position) {
    cboEvents1.AddItem(arrOriginalAppointments(position).strSubject);
    cboEvents2.AddItem(arrOriginalAppointments(position).strSubject);
  }
  cboEvents1.SetListIndex(static_cast<int>(open) - 1);
  cboEvents2.SetListIndex(cboEvents2.ListCount() - 1);
  strCurrentEndDate = arrOriginalAppointments(arrOriginalAppointments.UBound()).strEndDate;
  return true;
}

// Each case sets one weekend option; a value outside the three cases leaves the options as they
// are.
void frmRescheduleWizard::SetWeekendOptionFromSettings() {
  switch (scheduling::WeekendOptionFromSettings()) {
    case scheduling::WeekendOption::LeaveInWeekend:
      optLeaveInWkEnd.SetValue(true);
      return;
    case scheduling::WeekendOption::ShiftBefore:
      optShftB4WkEnd.SetValue(true);
      return;
    case scheduling::WeekendOption::ShiftAfter:
      optShftAftWkEnd.SetValue(true);
      return;
  }
}

// KeyPreview, set in the constructor, lets the form see F1 first. F1 routes to Help, which does
// nothing.
void frmRescheduleWizard::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode == forms::vbKeyF1) cmdNav_Click(kHelp);
}

// Failures while setting the caption are swallowed, so a step change never stops here.
void frmRescheduleWizard::SetWizardCaption() {
  vb::PassOver([this] { SetCaption("Reschedule Wizard"); });
}

// Records the page as the current step. Back is off on page 0 and Next is off on the last page,
// which keeps cmdNav_Click's ±1 within 0 to 2.
void frmRescheduleWizard::SetNavButtons(int page) {
  intCurrentStep = static_cast<vb::Integer>(page);
  cmdNav[kBack].SetEnabled(page != 0);
  cmdNav[kNext].SetEnabled(page != kPageCount - 1);
  cmdNav[kFinish].SetEnabled(blnCanFinish);
}

// Entering page 1 clears blnCanFinish, so Finish stays off until page 2 is computed again. Page 2
// is entered only when ComputeResultPage succeeds; otherwise nothing changes and false is
// returned.
bool frmRescheduleWizard::ShowStep(int page) {
  if (page == 1) blnCanFinish = false;
  if (page == 2 && !ComputeResultPage()) return false;

  // The old frame is hidden only when it differs from the new one. In Form_Load intCurrentStep is
  // already 0, so ShowStep(0) must not move page 0 straight back off screen.
  fraStep[intCurrentStep].SetEnabled(false);
  fraStep[page].SetLeft(kShownLeft);
  if (page != intCurrentStep) fraStep[intCurrentStep].SetLeft(kHiddenLeft);
  fraStep[page].SetEnabled(true);
  SetWizardCaption();
  SetNavButtons(page);
  return true;
}

void frmRescheduleWizard::cmdNav_Click(int index) {
  switch (index) {
    case kHelp:
      // This window has no help page of its own.
      return;
    case kCancel:
      Unload();
      return;
    case kBack:
      ShowStep(intCurrentStep - 1);
      return;
    case kNext:
      // Next advances only after NextChecksPass. Back needs no check, and Finish does its own
      // work.
      if (NextChecksPass()) ShowStep(intCurrentStep + 1);
      return;
    case kFinish:
      Finish();
      return;
    default:
      return;
  }
}
