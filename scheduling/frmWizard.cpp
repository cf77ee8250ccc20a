/*
 * Runs a four-page wizard for applying a process, kept as one shared window in module state.
 * ShowSchedulingWizard loads the window, unloads it again when FoundProcessFolder fails, and
 * otherwise records the start mode and shows it modally. The pages are frames drawn at the same
 * spot: the current one sits at left 0 and the others are parked far to the left by ShowStep. Next
 * runs NextChecksPass and then ShowStep, which checks the page being entered, sizes
 * arrAppointments on page 2 and lays out rows through LayOutRun for page 3. Finish follows
 * blnCanFinish, which LayoutChoiceChanged clears when a date, time, start or weekend choice
 * changes after a layout.
 */
#include "scheduling/frmWizard.h"

#include <string>

#include "engine/help_files.h"
#include "platform/forms/constants.h"
#include "platform/forms/keys.h"
#include "platform/vb/date.h"
#include "platform/vb/date_parse.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/text.h"
#include "process/process_dates.h"
#include "scheduling/basCalenderFrm.h"
#include "scheduling/date_texts.h"
#include "scheduling/weekend_option.h"
#include "shell/basWordMail.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"

namespace {

struct State {
  std::shared_ptr<frmWizard> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

// Parking a frame at kHiddenLeft moves it well outside the window, so only the frame at kShownLeft
// can be seen.
constexpr int kShownLeft = 0;
constexpr int kHiddenLeft = -10000;
// How a page is reached.
constexpr int kAtLoad = 0;
// These values are passed to ShowStep as the way a page was reached; only kByBack and kByNext
// start the extra work for a page.
constexpr int kByBack = 1;
constexpr int kByNext = 2;
constexpr char kCrLf[] = "\r\n";

}  // namespace

std::shared_ptr<frmWizard> WizardWindow() {
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmWizard>();
  return instance;
}

void ReleaseWizardWindow() {
  Data().instance.reset();
}

void ShowSchedulingWizard(vb::Integer startMode) {
  const auto wizard = WizardWindow();
  wizard->Load();
  if (!wizard->FoundProcessFolder()) {
    wizard->Unload();
    return;
  }
  wizard->intWizardInitiatedAt = startMode;
  wizard->Show(forms::vbModal);
}

frmWizard::frmWizard() {
  forms::Designing design(*this);
  Move(0, 0, 8400, 6300);
  SetKeyPreview(true);

  // Each page's frame gets one of these captions and one of these headings, in page order.
  const std::array<const char*, kPageCount> frameCaptions = {"Introduction Screen", "Step 1",
                                                             "Step 2", "Finish"};
  const std::array<const char*, kPageCount> headings = {
      "Select the process and starting event",
      "How do you want to identify events for this process", "When do you want to start\\end",
      "List of appointments to be made"};
  for (int page = 0; page < kPageCount; ++page) {
    fraStep[page].SetCaption(frameCaptions[page]);
    // Every frame starts at the same place and disabled; Form_Load parks them and ShowStep brings
    // one back.
    fraStep[page].Move(kShownLeft, 0, 8295, 5295);
    fraStep[page].SetEnabled(false);
    labels_.MakeLabel(fraStep[page], "lblHeading(" + std::to_string(page) + ")", headings[page],
                      240, 240, 7800, 300);
  }

  labels_.MakeLabel(fraStep[0], "lblProcess", "Select the process that you want to use:", 240, 720,
                    7800, 255);
  lstProcTemplateList.Move(240, 1000, 7800, 2700);
  lstProcTemplateList.OnClick = [this] { lstProcTemplateList_Click(); };
  labels_.MakeLabel(fraStep[0], "lblStartAt", "Start at Item", 240, 3840, 7800, 255);
  cboEvents.SetStyle(forms::vbComboDropdownList);
  cboEvents.Move(240, 4120, 7800, 315);

  labels_.MakeLabel(fraStep[1], "lblName", "Name:", 240, 720, 1000, 255);
  txtProcName.Move(1320, 720, 6720, 315);
  labels_.MakeLabel(
      fraStep[1], "lblIDNote",
      "The ID will be added on the Subject line of all appointments created. Choose a "
      "shorter form of the name or leave blank if you wish to use the Name as the ID.",
      240, 1200, 7800, 480);
  labels_.MakeLabel(fraStep[1], "lblID", "ID:", 240, 1800, 1000, 255);
  txtID.Move(1320, 1800, 6720, 315);
  labels_.MakeLabel(fraStep[1], "lblNotes", "Notes:", 240, 2280, 1000, 255);
  txtNotes.SetMultiLine(true);
  txtNotes.Move(1320, 2280, 6720, 2600);

  fraEventDate.SetCaption("Event Date:");
  fraEventDate.Move(240, 720, 7800, 2640);
  optNow.SetCaption("Now");
  optNow.Move(240, 360, 1500, 255);
  optStartOnDate.SetCaption("Start on Date");
  optStartOnDate.Move(240, 840, 1800, 255);
  optEndOnDate.SetCaption("End on Date");
  optEndOnDate.Move(240, 1680, 1800, 255);
  // The loop fills both date rows through these pointers: the start row sits at top 840 and the
  // end row at 1680.
  std::array<forms::TextBox*, 2> dateBoxes = {&txtStartOnDate, &txtEndOnDate};
  for (int index = kStart; index <= kEnd; ++index) {
    const int top = index == kStart ? 840 : 1680;
    dateBoxes[index]->Move(2160, top, 1800, 315);
    cmdDateBrowse[index].SetCaption("...");
    cmdDateBrowse[index].Move(3990, top, 375, 315);
    cmdDateBrowse[index].OnClick = [this, index] { cmdDateBrowse_Click(index); };
    cboTime[index].SetStyle(forms::vbComboDropdown);
    cboTime[index].Move(4500, top, 1300, 315);
    for (const std::string& time : scheduling::HalfHourTimes()) cboTime[index].AddItem(time);
    // Typing changes the text; picking a time from the list clicks.
    cboTime[index].OnChange = [this] { LayoutChoiceChanged(); };
    cboTime[index].OnClick = [this] { LayoutChoiceChanged(); };
    chkAllDayEvent[index].SetCaption("All day Event");
    chkAllDayEvent[index].Move(5950, top, 1600, 255);
    chkAllDayEvent[index].OnClick = [this, index] { chkAllDayEvent_Click(index); };
  }
  // Leaving a date box rewrites a text that reads as a date in the weekday form.
  txtStartOnDate.OnLostFocus = [this] { DateBoxLostFocus(txtStartOnDate); };
  txtEndOnDate.OnLostFocus = [this] { DateBoxLostFocus(txtEndOnDate); };
  txtStartOnDate.OnChange = [this] { LayoutChoiceChanged(); };
  txtEndOnDate.OnChange = [this] { LayoutChoiceChanged(); };
  for (forms::OptionButton* option : {&optNow, &optStartOnDate, &optEndOnDate}) {
    option->OnClick = [this] { StartOptionClicked(); };
  }

  fraWeekend.SetCaption("If an appointment occurs in the weekend");
  fraWeekend.Move(240, 3480, 7800, 1200);
  optShiftAfter.SetCaption("Shift after weekend");
  optShiftAfter.Move(240, 360, 2400, 255);
  optShiftBefore.SetCaption("Shift before weekend");
  optShiftBefore.Move(2760, 360, 2400, 255);
  optLeaveInWeekend.SetCaption("Leave in weekend");
  optLeaveInWeekend.Move(5280, 360, 2400, 255);
  for (forms::OptionButton* option : {&optShiftAfter, &optShiftBefore, &optLeaveInWeekend}) {
    option->OnClick = [this] { LayoutChoiceChanged(); };
  }

  lstViewEvents.SetView(forms::lvwReport);
  lstViewEvents.SetFullRowSelect(true);
  lstViewEvents.SetHideSelection(false);
  lstViewEvents.Move(240, 720, 7800, 3600);
  // The first column holds the start date and time that the list sorts on (sort key 0); Form_Load
  // gives it a width of 0 so it is hidden.
  lstViewEvents.ColumnHeaders().Add(0, {}, "Start DateTime");
  lstViewEvents.ColumnHeaders().Add(0, {}, "Start");
  lstViewEvents.ColumnHeaders().Add(0, {}, "End");
  lstViewEvents.ColumnHeaders().Add(0, {}, "Subject");
  lstViewEvents.SetSortKey(0);
  lstViewEvents.SetSortOrder(forms::lvwAscending);
  lstViewEvents.SetSorted(true);
  lstViewEvents.SetMultiSelect(true);
  lstViewEvents.OnClick = [this] { DisableEnableEdit(); };
  lstViewEvents.OnGotFocus = [this] { DisableEnableEdit(); };
  lstViewEvents.OnKeyUp = [this](int& /*keyCode*/, int /*shift*/) { DisableEnableEdit(); };
  lstViewEvents.OnDblClick = [this] { lstViewEvents_DblClick(); };
  // Edit acts exactly as a double-click on the list.
  cmdEdit.OnClick = [this] { lstViewEvents_DblClick(); };
  cmdDelete.OnClick = [this] { cmdDelete_Click(); };
  cmdEdit.SetCaption("&Edit");
  cmdEdit.Move(240, 4440, 1095, 375);
  cmdDelete.SetCaption("&Delete");
  cmdDelete.Move(1440, 4440, 1095, 375);
  labels_.MakeLabel(
      fraStep[3], "lblNoEmail",
      "No email will be displayed because event date is not now or the current item does "
      "not have an email associated to it.",
      2640, 4440, 5400, 480);

  // The button indices follow these captions: Help, Cancel, Back, Next, Finish. The buttons are
  // placed 1230 units apart starting at 1800.
  const std::array<const char*, 5> captions = {"Help", "Cancel", "< &Back", "&Next >", "&Finish"};
  for (int index = 0; index < static_cast<int>(cmdNav.size()); ++index) {
    cmdNav[index].SetCaption(captions[index]);
    cmdNav[index].Move(1800 + 1230 * index, 5520, 1095, 375);
    cmdNav[index].OnClick = [this, index] { cmdNav_Click(index); };
  }
  cmdNav[kCancel].SetCancel(true);
  cmdNav[kFinish].SetDefault(true);

  // As the window is made: "Now" and "Leave in weekend", the date controls disabled.
  optNow.SetValue(true);
  optLeaveInWeekend.SetValue(true);
  for (int index = kStart; index <= kEnd; ++index) {
    dateBoxes[index]->SetEnabled(false);
    cmdDateBrowse[index].SetEnabled(false);
    cboTime[index].SetEnabled(false);
    cboTime[index].SetText("08:00 AM");
    chkAllDayEvent[index].SetEnabled(false);
    chkAllDayEvent[index].SetValue(forms::vbUnchecked);
  }
}

void frmWizard::Form_Load() {
  // Every frame is parked first, so that ShowStep(0) leaves only page 0 showing.
  intCurrentStep = 0;
  for (auto& frame : fraStep) frame.SetLeft(kHiddenLeft);
  blnCanFinish = false;
  ShowStep(0, kAtLoad);

  // The default start is today and the default end is tomorrow, both in the weekday form.
  txtStartOnDate.SetText(scheduling::WeekdayDateText(vb::Today()));
  txtEndOnDate.SetText(scheduling::WeekdayDateText(vb::Today() + 1.0));

  FillProcessList();
  if (lstProcTemplateList.ListCount() > 0) lstProcTemplateList.SetListIndex(0);
  ResetAppointments();

  const int width = lstViewEvents.Width();
  lstViewEvents.ColumnHeaders().Item(1)->SetWidth(0);
  lstViewEvents.ColumnHeaders().Item(2)->SetWidth(2300);
  lstViewEvents.ColumnHeaders().Item(3)->SetWidth(1100);
  // The last column takes what remains of the list: with the 7800 width set in the constructor,
  // that is 7800 - 2300 - 1100 - 110 = 4290.
  lstViewEvents.ColumnHeaders().Item(4)->SetWidth(width - 2300 - 1100 - 110);

  SetWeekendOptionFromSettings();
  // Loading set the controls; nothing has been laid out yet.
  blnCanFinish = false;
  SetNavButtons(intCurrentStep);
}

void frmWizard::Form_KeyDown(int& keyCode, int /*shift*/) {
  // F1 reaches the form's handler because KeyPreview was turned on in the constructor.
  if (keyCode == forms::vbKeyF1) cmdNav_Click(kHelp);
}

void frmWizard::Form_Unload(int& /*cancel*/) {
  // Unloading drops the process and both arrays, so the next load starts from empty.
  objProcess.reset();
  arrProcKeys = {};
  arrAppointments = {};
}

void frmWizard::SetWizardCaption() {
  SetCaption("Use Process Wizard");
}

void frmWizard::SetNavButtons(int page) {
  // Besides setting the buttons, this also records the page as the current step.
  intCurrentStep = static_cast<vb::Integer>(page);
  cmdNav[kHelp].SetEnabled(true);
  cmdNav[kCancel].SetEnabled(true);
  cmdNav[kBack].SetEnabled(page != 0);
  // Back is off on the first page and Next is off on the last; Finish depends only on
  // blnCanFinish.
  cmdNav[kNext].SetEnabled(page != kPageCount - 1);
  cmdNav[kFinish].SetEnabled(blnCanFinish);
}

bool frmWizard::ShowStep(int page, int how) {
  if (page == 1) {
    // Going forward to page 1 needs a selected process. Going back to page 1 clears the records,
    // and any arrival on page 1 turns Finish off.
    if (how == kByNext && lstProcTemplateList.ListIndex() < 0) {
      vb::MsgBox(std::string("No process selected.") + kCrLf + kCrLf +
                     "Please select a process to continue.",
                 vb::vbInformation, "No Process selected - " + shell::AppTitle());
      return false;
    }
    if (how == kByBack) ResetAppointments();
    blnCanFinish = false;
  }
  if (page == 2 && how == kByNext) {
    // cboEvents counts from 0 while the records count from 1, so picking the third of five events
    // sizes the records 3 to 5.
    const vb::Long first = cboEvents.ListIndex() + 1;
    const vb::Long last = cboEvents.ListCount();
    arrAppointments.ReDim(first, last);
    objProcess->SetAbsolutePosition(std::to_string(first));
    // A checkbox is set to all day when the first or last event has intTime 1; this step never
    // unchecks them.
    if (objProcess->intTime == 1) chkAllDayEvent[kStart].SetValue(forms::vbChecked);
    objProcess->SetAbsolutePosition(std::to_string(last));
    if (objProcess->intTime == 1) chkAllDayEvent[kEnd].SetValue(forms::vbChecked);
  }
  // When LayOutRun fails, the wizard stays on its current page.
  if (page == 3 && !LayOutRun()) return false;

  fraStep[intCurrentStep].SetEnabled(false);
  fraStep[page].SetLeft(kShownLeft);
  // Going to the page already shown keeps that frame in place rather than parking it.
  if (page != intCurrentStep) fraStep[intCurrentStep].SetLeft(kHiddenLeft);
  fraStep[page].SetEnabled(true);
  // A failure while setting the caption is passed over, so it cannot stop the page change.
  vb::PassOver([this] { SetWizardCaption(); });
  SetNavButtons(page);
  return true;
}

void frmWizard::cmdNav_Click(int index) {
  switch (index) {
    case kHelp:
      basHTML::ShowManual();
      return;
    case kCancel:
      Unload();
      return;
    case kBack:
      ShowStep(intCurrentStep - 1, kByBack);
      return;
    case kNext:
      // Next moves on only when the current page passes its checks.
      if (NextChecksPass()) ShowStep(intCurrentStep + 1, kByNext);
      return;
    case kFinish:
      Finish();
      return;
    default:
      return;
  }
}

bool frmWizard::NextChecksPass() {
  if (lstProcTemplateList.ListCount() == 0) {
    basWordMail::MessageBox4Word(std::string("You currently do not have any process defined.") +
                                     kCrLf + kCrLf + "Please create a process first.",
                                 vb::vbInformation, "No Process - " + shell::AppTitle());
    return false;
  }
  if (cboEvents.ListCount() == 0) {
    basWordMail::MessageBox4Word(
        std::string("The selected process does not have any events defined in it.") + kCrLf +
            kCrLf + "Please select a different process or complete this process before applying.",
        vb::vbInformation, "Empty Process - " + shell::AppTitle());
    return false;
  }
  // The date checks apply only when leaving page 2; the process and event checks apply on every
  // page.
  if (intCurrentStep == 2) {
    // Only the date row of the chosen option is checked, so with Now neither row is checked.
    if (optStartOnDate.Value() && !DateAndTimeAreValid(kStart)) return false;
    if (optEndOnDate.Value() && !DateAndTimeAreValid(kEnd)) return false;
  }
  return true;
}

bool frmWizard::DateAndTimeAreValid(int index) {
  forms::TextBox& dateBox = index == kStart ? txtStartOnDate : txtEndOnDate;
  if (!scheduling::ReadWeekdayDateText(dateBox.Text())) {
    vb::MsgBox("Enter or select a valid date!", vb::vbExclamation,
               "Invalid Date - " + shell::AppTitle());
    dateBox.SetFocus();
    return false;
  }
  if (chkAllDayEvent[index].Value() == forms::vbUnchecked) {
    if (!modProcess::ValidateTime(cboTime[index].Text())) {
      vb::MsgBox("Enter or select a valid time!", vb::vbExclamation, shell::AppTitle());
      cboTime[index].SetFocus();
      return false;
    }
    // A valid time is stored in upper case, so "8:00 am" becomes "8:00 AM". An all-day row gets
    // midnight instead.
    cboTime[index].SetText(vb::UCase(cboTime[index].Text()));
  } else {
    cboTime[index].SetText(modProcess::kMidnight);
  }
  return true;
}

void frmWizard::StartOptionClicked() {
  const bool start = optStartOnDate.Value();
  const bool end = optEndOnDate.Value();
  txtStartOnDate.SetEnabled(start);
  cmdDateBrowse[kStart].SetEnabled(start);
  cboTime[kStart].SetEnabled(start);
  chkAllDayEvent[kStart].SetEnabled(start);
  txtEndOnDate.SetEnabled(end);
  cmdDateBrowse[kEnd].SetEnabled(end);
  cboTime[kEnd].SetEnabled(end);
  chkAllDayEvent[kEnd].SetEnabled(end);
  // The time box has just been enabled along with its row, so the all-day handler runs again to
  // disable it when all day is checked.
  if (start) chkAllDayEvent_Click(kStart);
  if (end) chkAllDayEvent_Click(kEnd);
  LayoutChoiceChanged();
}

void frmWizard::chkAllDayEvent_Click(int index) {
  // The time box can be used only while all day is not checked.
  cboTime[index].SetEnabled(chkAllDayEvent[index].Value() != forms::vbChecked);
  LayoutChoiceChanged();
}

void frmWizard::cmdDateBrowse_Click(int index) {
  forms::TextBox& dateBox = index == kStart ? txtStartOnDate : txtEndOnDate;
  std::string shown = vb::Trim(dateBox.Text());
  // A box that does not read as a date loses its first three characters before the calendar sees
  // it; unlike the reschedule wizard, the rest is not trimmed again.
  if (!vb::IsDate(shown)) shown = vb::Mid(shown, 4);
  const basCalenderFrm::PickedDate picked = basCalenderFrm::ShowCalendar(shown);
  if (picked.kind == basCalenderFrm::PickedDate::Empty) return;
  const vb::Date date =
      picked.kind == basCalenderFrm::PickedDate::Picked ? vb::CDate(picked.text) : vb::Today();
  dateBox.SetText(scheduling::WeekdayDateText(date));
}

void frmWizard::DateBoxLostFocus(forms::TextBox& box) {
  // If rewriting the date fails, the failure is passed over and the box keeps what was typed.
  vb::PassOver([&] {
    if (const auto date = scheduling::ReadDateBox(box.Text())) {
      box.SetText(scheduling::WeekdayDateText(*date));
    }
  });
}

void frmWizard::SetWeekendOptionFromSettings() {
  // A value outside these three cases leaves the option that is already set.
  switch (scheduling::WeekendOptionFromSettings()) {
    case scheduling::WeekendOption::LeaveInWeekend:
      optLeaveInWeekend.SetValue(true);
      return;
    case scheduling::WeekendOption::ShiftBefore:
      optShiftBefore.SetValue(true);
      return;
    case scheduling::WeekendOption::ShiftAfter:
      optShiftAfter.SetValue(true);
      return;
  }
}

void frmWizard::LayoutChoiceChanged() {
  // The rows on page 3 were laid out with the choices of that moment: Finish waits for the
  // next layout, so that it never creates rows that the page no longer describes.
  if (layingOut_ || !IsLoaded() || !blnCanFinish) return;
  blnCanFinish = false;
  SetNavButtons(intCurrentStep);
}

frmWizard::StartOption frmWizard::ChosenStartOption() const {
  if (optStartOnDate.Value()) return StartOption::StartOnDate;
  if (optEndOnDate.Value()) return StartOption::EndOnDate;
  // When neither date option is chosen, the start is Now.
  return StartOption::Now;
}

void frmWizard::ResetAppointments() {
  // This leaves a single record with bounds 0 to 0.
  arrAppointments.ReDim(0, 0);
}

void frmWizard::Set_arrAppointments_Values(vb::Long lngIndex, std::string_view vField,
                                           const scheduling::FieldValue& vData) {
  // Reads and writes go through the field's name to the shared record helpers.
  scheduling::SetRecordField(arrAppointments, lngIndex, vField, vData);
}

std::string frmWizard::Get_arrAppointments_Values(vb::Long lngIndex,
                                                  std::string_view vField) const {
  return scheduling::GetRecordField(arrAppointments, lngIndex, vField);
}
