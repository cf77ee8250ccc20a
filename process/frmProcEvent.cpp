/*
 * Builds the Process Event window in code: it sets the position, caption and default of each
 * control, then attaches the click and lost-focus handlers. The three timing panels share one
 * place on the form. ShowTimingPanel keeps only the chosen panel at kPanelLeft, visible and
 * enabled, and parks the other two far off to the left, hidden and disabled. Loading puts the
 * e-mail choice on "No" and runs the e-mail and reminder click handlers, so their boxes start
 * enabled or disabled to match. One shared window lives in the add-in's module state; it is made
 * on first use and dropped by ReleaseProcEventWindow.
 */
#include "process/frmProcEvent.h"

#include <initializer_list>

#include "platform/forms/constants.h"
#include "platform/outlook/constants.h"
#include "platform/vb/format.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/text.h"
#include "process/frmProcTemplate.h"
#include "process/process_event_template.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"
#include "windows/frmEmail.h"
#include "windows/link_colours.h"

namespace {

// Holds the one shared window, which ProcEventWindow fills on demand.
struct State {
  std::shared_ptr<frmProcEvent> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

// The left edge of the shown timing panel. kPanelOutOfSight moves a hidden panel off the form.
constexpr int kPanelLeft = 2160;
constexpr int kPanelOutOfSight = -10000;
constexpr char kShowFullPath[] = "Show Full Path";
constexpr char kHideFullPath[] = "Hide Full Path";
// What the store keeps of an event's subject and notes.
constexpr int kLongestStoredText = 255;

// The 48 half-hour times of a day, "12:00 AM" to "11:30 PM".
void AddHalfHours(forms::ComboBox& box) {
  // Example: halfHour 0 gives hour 0 and clock hour 12, so "12:00 AM"; halfHour 27 gives hour 13
  // and clock hour 1, so "01:30 PM". A leading zero below 10 makes the entries match the "08:00
  // AM" defaults.
  for (int halfHour = 0; halfHour < 48; ++halfHour) {
    const int hour = halfHour / 2;
    const int clockHour = hour % 12 == 0 ? 12 : hour % 12;
    std::string text = (clockHour < 10 ? "0" : "") + std::to_string(clockHour) +
                       (halfHour % 2 == 0 ? ":00" : ":30") + (hour < 12 ? " AM" : " PM");
    box.AddItem(std::move(text));
  }
}

}  // namespace

frmProcEvent::frmProcEvent() {
  forms::Designing design(*this);
  SetCaption("Process Event");
  Move(0, 0, 8280, 6540);

  lblSubject.SetCaption("Subject:");
  lblSubject.Move(120, 180, 1215, 255);
  txtSubject.Move(1440, 120, 6615, 315);
  // Subject and notes are capped at kLongestStoredText while being typed, the length the store
  // keeps.
  txtSubject.SetMaxLength(kLongestStoredText);
  lblTime.SetCaption("Time:");
  lblTime.Move(120, 600, 1215, 255);
  optAllDayEvent.SetCaption("All Day Event");
  // All day is the starting choice, so its panel alone starts in sight; the other two start off
  // the form, hidden and disabled.
  optAllDayEvent.SetValue(true);
  optAllDayEvent.Move(240, 840, 1815, 255);
  optExactTime.SetCaption("Exact Time");
  optExactTime.Move(240, 1140, 1815, 255);
  optDHM.SetCaption("Days Hours && Minutes");
  optDHM.Move(240, 1440, 1815, 255);

  pctAllDayEvent.Move(kPanelLeft, 840, 5895, 855);
  Text1.SetText("0");
  Text1.Move(0, 0, 615, 315);
  lblAllDayAfter.SetCaption("day(s) after previous event");
  lblAllDayAfter.Move(720, 60, 3000, 255);

  pctExactTime.Move(kPanelOutOfSight, 840, 5895, 855);
  pctExactTime.SetVisible(false);
  pctExactTime.SetEnabled(false);
  Text2.SetText("0");
  Text2.Move(0, 0, 615, 315);
  lblExactAfter.SetCaption("day(s) after previous event from");
  lblExactAfter.Move(720, 60, 2535, 255);
  AddHalfHours(cboStartTime);
  cboStartTime.SetText("08:00 AM");
  cboStartTime.Move(3300, 0, 1095, 315);
  lblTo.SetCaption("to");
  lblTo.Move(4440, 60, 255, 255);
  AddHalfHours(cboEndTime);
  cboEndTime.SetText("08:30 AM");
  cboEndTime.Move(4740, 0, 1095, 315);

  pctDaysHrsMin.Move(kPanelOutOfSight, 840, 5895, 855);
  pctDaysHrsMin.SetVisible(false);
  pctDaysHrsMin.SetEnabled(false);
  txtNumDays.SetText("0");
  txtNumDays.Move(0, 0, 615, 315);
  lblDays.SetCaption("day(s)");
  lblDays.Move(660, 60, 615, 255);
  txtHours.SetText("0");
  txtHours.Move(1320, 0, 495, 315);
  lblHours.SetCaption("hours");
  lblHours.Move(1860, 60, 555, 255);
  txtminutes.SetText("15");
  txtminutes.Move(2460, 0, 495, 315);
  lblMinutesAfter.SetCaption("minutes after previous event");
  lblMinutesAfter.Move(3000, 60, 2835, 255);

  Check1.SetCaption("Reminder");
  Check1.SetValue(forms::vbChecked);
  Check1.Move(240, 1860, 1215, 255);
  txtReminderDays.SetText("0");
  txtReminderDays.Move(1560, 1800, 495, 315);
  lblReminderDays.SetCaption("Days");
  lblReminderDays.Move(2100, 1860, 495, 255);
  txtReminderHrs.SetText("0");
  txtReminderHrs.Move(2640, 1800, 495, 315);
  lblReminderHrs.SetCaption("Hours");
  lblReminderHrs.Move(3180, 1860, 555, 255);
  txtReminderMin.SetText("15");
  txtReminderMin.Move(3780, 1800, 495, 315);
  lblReminderMin.SetCaption("Minutes before event.");
  lblReminderMin.Move(4320, 1860, 1935, 255);
  chkMarkerEvent.SetCaption("This is a marker event only. (Do not create appointment)");
  chkMarkerEvent.Move(240, 2280, 6000, 255);

  lblNotes.SetCaption("Notes:");
  lblNotes.Move(120, 2700, 1215, 255);
  txtNotes.SetMultiLine(true);
  txtNotes.SetMaxLength(kLongestStoredText);
  txtNotes.Move(1440, 2700, 6615, 1515);

  lblEmail.SetCaption("Email:");
  lblEmail.Move(120, 4380, 1215, 255);
  cboEmail.SetStyle(forms::vbComboDropdownList);
  cboEmail.AddItem("No");
  cboEmail.AddItem("Yes");
  cboEmail.Move(1440, 4320, 855, 315);
  txtTemplate.SetLocked(true);
  txtTemplate.Move(2400, 4320, 4935, 315);
  cmdBrowseTemplate.SetCaption("...");
  cmdBrowseTemplate.Move(7440, 4320, 615, 315);
  lblShowTemplatePath.SetCaption(kShowFullPath);
  lblShowTemplatePath.Move(2400, 4680, 1575, 255);
  basGlobals::SetLinkNormalColour(lblShowTemplatePath);

  cmdSave.SetCaption("&Save");
  cmdSave.Move(5640, 5520, 1095, 375);
  cmdCancel.SetCaption("&Cancel");
  cmdCancel.Move(6960, 5520, 1095, 375);

  // Each option button shows its own panel by number.
  optAllDayEvent.OnClick = [this] { ShowTimingPanel(1); };
  optExactTime.OnClick = [this] { ShowTimingPanel(2); };
  optDHM.OnClick = [this] { ShowTimingPanel(3); };
  cboEmail.OnClick = [this] { cboEmail_Click(); };
  Check1.OnClick = [this] { Check1_Click(); };
  cmdBrowseTemplate.OnClick = [this] { cmdBrowseTemplate_Click(); };
  lblShowTemplatePath.OnClick = [this] { lblShowTemplatePath_Click(); };
  lblShowTemplatePath.OnMouseMove = [this](std::int16_t, std::int16_t, float, float) {
    basGlobals::SetLinkHoverColour(lblShowTemplatePath);
  };
  cmdSave.OnClick = [this] { cmdSave_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };

  cboStartTime.OnLostFocus = [this] { CheckTimeBox(cboStartTime); };
  cboEndTime.OnLostFocus = [this] { CheckTimeBox(cboEndTime); };
  // The check against the first event runs only when the box holds an acceptable day count, since
  // && stops at the first false.
  Text1.OnLostFocus = [this] { CheckDayBox(Text1) && CheckDaysAfterFirst(Text1); };
  Text2.OnLostFocus = [this] { CheckDayBox(Text2) && CheckDaysAfterFirst(Text2); };
  txtNumDays.OnLostFocus = [this] { CheckDayBox(txtNumDays); };
  txtHours.OnLostFocus = [this] { CheckHoursBox(); };
  txtminutes.OnLostFocus = [this] { CheckMinutesBox(); };
  txtReminderDays.OnLostFocus = [this] { CheckReminderDaysBox(); };
  txtReminderHrs.OnLostFocus = [this] { CheckReminderHoursBox(); };
  txtReminderMin.OnLostFocus = [this] { CheckReminderMinutesBox(); };
}

void frmProcEvent::Form_Load() {
  // Both handlers are called directly so that the template and reminder boxes start enabled or
  // disabled to match "No" and the checked reminder.
  cboEmail.SetListIndex(0);
  cboEmail_Click();
  Check1_Click();
}

void frmProcEvent::Form_MouseMove(std::int16_t, std::int16_t, float, float) {
  basGlobals::SetLinkNormalColour(lblShowTemplatePath);
}

void frmProcEvent::ShowTimingPanel(vb::Integer kind) {
  // Example: a kind of 0 or 7 falls back to 1, all day.
  if (kind != 2 && kind != 3) kind = 1;
  const std::initializer_list<std::pair<vb::Integer, forms::PictureBox*>> panels = {
      {1, &pctAllDayEvent}, {2, &pctExactTime}, {3, &pctDaysHrsMin}};
  for (const auto& [panelKind, panel] : panels) {
    const bool chosen = panelKind == kind;
    panel->SetLeft(chosen ? kPanelLeft : kPanelOutOfSight);
    panel->SetVisible(chosen);
    panel->SetEnabled(chosen);
  }
}

// "No" (the first entry) has no template: its box and buttons rest; the picked ids stay.
void frmProcEvent::cboEmail_Click() {
  // Both "No" and no choice at all (ListIndex -1) disable the template controls.
  const bool email = cboEmail.ListIndex() > 0;
  txtTemplate.SetEnabled(email);
  cmdBrowseTemplate.SetEnabled(email);
  lblShowTemplatePath.SetEnabled(email);
}

void frmProcEvent::Check1_Click() {
  const bool reminder = Check1.Value() == forms::vbChecked;
  txtReminderMin.SetEnabled(reminder);
  txtReminderHrs.SetEnabled(reminder);
  txtReminderDays.SetEnabled(reminder);
}

void frmProcEvent::cmdBrowseTemplate_Click() {
  // The template window is loaded in its picking mode with this window as receiver. This window
  // hides while the modal picker runs and is shown modally again afterwards. The template is taken
  // only when both ids are set, which includes ids kept from an earlier pick.
  const std::shared_ptr<frmEmail> templates = EmailWindow();
  templates->Load();
  templates->cmdInsert.SetCaption("&Ok");
  templates->blnProcTemplate = true;
  templates->pickedTemplateReceiver = this;
  Hide();
  templates->Show(forms::vbModal);
  if (!strTemplateEntryId.empty() && !strTemplateStoreId.empty()) {
    modProcess::TakePickedTemplate(*this);
  }
  Show(forms::vbModal);
}

void frmProcEvent::ReceivePickedTemplate(const std::string& entryId, const std::string& storeId) {
  strTemplateEntryId = entryId;
  strTemplateStoreId = storeId;
}

void frmProcEvent::lblShowTemplatePath_Click() {
  // Switches by the caption: the box shows the full path while the caption offers to hide it, and
  // the subject otherwise. An empty box stays empty, though the caption still flips.
  const bool showPath = lblShowTemplatePath.Caption() == kShowFullPath;
  if (!txtTemplate.Text().empty()) {
    txtTemplate.SetText(showPath ? strTemplatePath : strTemplateSubject);
  }
  lblShowTemplatePath.SetCaption(showPath ? kHideFullPath : kShowFullPath);
}

void frmProcEvent::cmdCancel_Click() {
  // Unloading hands nothing to the back end, so the boxes' input is dropped.
  Unload();
}

std::shared_ptr<frmProcEvent> ProcEventWindow() {
  // Made on the first call and reused until ReleaseProcEventWindow drops it.
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmProcEvent>();
  return instance;
}

void ReleaseProcEventWindow() {
  Data().instance.reset();
}
