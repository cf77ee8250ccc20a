/*
 * This is the modal date-picker window. A grid of kCells day labels sits under month navigation,
 * and lists and spin buttons hold the shown month and year. Form_Load fills the month and year
 * lists around the default date, then SetCalendarDate picks the month. UpdateCalendarDisplay
 * writes each cell's day, tooltip and date (into the cell's Tag), and ReFormat_DateLabels colours
 * the cells by copying the look of four template labels. While the window's Tag is non-empty, each
 * list Change and spin handler returns at once, so values set by another handler do not redraw
 * twice or loop. A clicked day goes into the hidden txt_SelectedDate and hides the window.
 * CalendarWindow makes one shared instance per module state, on first use.
 */
#include "scheduling/frmCalendar.h"

#include <optional>
#include <string>

#include "platform/forms/constants.h"
#include "platform/vb/date_parse.h"
#include "platform/vb/format.h"
#include "scheduling/basCalenderFrm.h"
#include "shell/instance_state.h"

namespace {

// Colours as RGB values (red + green * 256 + blue * 65536).
constexpr long kRed = 255;
constexpr long kGreen = 128 * 256;
constexpr long kWhite = 0xFFFFFF;
// Red 128, green 128, blue 255.
constexpr long kNavigationBlue = 128 + 128 * 256 + 255 * 65536;

enum SpecialEffect : int { kFlat = 0, kRaised = 1, kSunken = 2 };

// These are in the same units as Move. The cell in row r and column c sits at left kGridLeft + 360
// * c and top kGridTop + 360 * r.
constexpr int kCellSize = 360;
constexpr int kGridLeft = 120;
constexpr int kGridTop = 720;

struct State {
  std::shared_ptr<frmCalendar> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

void SetStyle(forms::StyledLabel& label, long back, long fore, int effect) {
  label.SetBackColor(back);
  label.SetForeColor(fore);
  label.SetSpecialEffect(effect);
}

// Only the back colour, fore colour and effect are copied, so a cell keeps its day caption and
// place.
void CopyStyle(const forms::StyledLabel& from, forms::StyledLabel& to) {
  SetStyle(to, from.BackColor(), from.ForeColor(), from.SpecialEffect());
}

void SetNavigationLook(forms::StyledLabel& label, const char* caption) {
  label.SetCaption(caption);
  label.SetBackColor(kNavigationBlue);
  label.SetForeColor(kWhite);
}

// For example, 7 gives "07", so the cells are named lbl_Cal01, lbl_Cal02 and so on.
std::string TwoDigits(int number) {
  return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

frmCalendar::frmCalendar() {
  forms::Designing design(*this);
  SetCaption("Select Date");
  // The inside is 2775 by 3300 twips, within the window's frame and title bar.
  Move(0, 0, 2865, 3705);

  cmd_GotoToday.SetCaption("Today");
  cmd_GotoToday.Move(840, 2880, 1080, 360);
  // One step beyond each end of the month index 0 to 11: reaching it wraps the month.
  spb_Month.SetMin(-1);
  spb_Month.SetMax(12);
  spb_Month.Move(720, 1080, 320, 480);
  SetNavigationLook(lblPreviousMonth, "<");
  lblPreviousMonth.Move(120, 120, 360, 240);
  SetNavigationLook(lblMthYr, "MONTH/YEAR");
  lblMthYr.Move(480, 120, 1800, 240);
  SetNavigationLook(cmdNextMonth, ">");
  cmdNextMonth.Move(2280, 120, 360, 240);

  const char* const weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  for (int k = 0; k < 7; ++k) {
    // The headings are named Label3 to Label9, in order from Sunday.
    auto heading = std::make_unique<forms::StyledLabel>(*this, "Label" + std::to_string(k + 3));
    heading->SetCaption(weekdays[k]);
    heading->SetForeColor(kRed);
    heading->Move(kGridLeft + kCellSize * k, 360, kCellSize, 280);
    weekdayHeadings.push_back(std::move(heading));
  }
  for (int number = 1; number <= kCells; ++number) {
    auto cell = std::make_unique<forms::StyledLabel>(*this, "lbl_Cal" + TwoDigits(number));
    // For example, cell 9 has row 8 / 7 = 1 and column 8 % 7 = 1, which is the second row under
    // "Mon".
    const int row = (number - 1) / 7;
    const int column = (number - 1) % 7;
    cell->Move(kGridLeft + kCellSize * column, kGridTop + kCellSize * row, kCellSize, kCellSize);
    SetStyle(*cell, forms::vbButtonFace, forms::vbHighlight, kRaised);
    // Each cell passes its own 1-based number, which DayCell_Click turns back into the cell
    // through Cell.
    cell->OnClick = [this, number] { DayCell_Click(number); };
    dayCells.push_back(std::move(cell));
  }

  cmdEsc.SetCancel(true);
  // As the cancel button it takes the Esc key. Placed at left -2000, it lies outside the window's
  // inside.
  cmdEsc.Move(-2000, 3000, 360, 240);
  spb_Year.SetVisible(false);
  txt_SelectedDate.SetVisible(false);

  // These four labels only carry the looks that ReFormat_DateLabels copies onto the cells: green
  // for the default date, red for the selected day, grey text for other months and the plain look
  // for this month.
  SetStyle(lbl_CrntDteTme, kGreen, forms::vbHighlight, kRaised);
  SetStyle(lbl_SelDte, kRed, forms::vbHighlight, kSunken);
  SetStyle(lbl_OtherMonthDte, forms::vbButtonFace, forms::vbButtonShadow, kRaised);
  SetStyle(lbl_ThisMonthGeneral, forms::vbButtonFace, forms::vbHighlight, kRaised);
  int templateLeft = 0;
  for (forms::StyledLabel* style :
       {&lbl_CrntDteTme, &lbl_SelDte, &lbl_OtherMonthDte, &lbl_ThisMonthGeneral}) {
    // They line up at top 3600, below the 3300-twip inside, so they are not seen.
    style->Move(templateLeft, 3600, kCellSize, kCellSize);
    templateLeft += kCellSize;
  }

  cmd_GotoToday.OnClick = [this] { cmd_GotoToday_Click(); };
  cmdEsc.OnClick = [this] { cmdEsc_Click(); };
  cmdNextMonth.OnClick = [this] { cmdNextMonth_Click(); };
  lblPreviousMonth.OnClick = [this] { lblPreviousMonth_Click(); };
  spb_Month.OnSpinUp = [this] { spb_Month_SpinUp(); };
  spb_Month.OnSpinDown = [this] { spb_Month_SpinDown(); };
  spb_Year.OnChange = [this] { spb_Year_Change(); };
  cbo_SelectMonth.OnChange = [this] { cbo_SelectMonth_Change(); };
  cbo_SelectYear.OnChange = [this] { cbo_SelectYear_Change(); };
}

forms::StyledLabel& frmCalendar::Cell(int number) const {
  // Numbers run from 1 to kCells. For 0 or anything past kCells, at() throws std::out_of_range.
  return *dayCells.at(static_cast<std::size_t>(number - 1));
}

void frmCalendar::SelectMe(forms::Label& /*objSelectedLabel*/) {}

int frmCalendar::ShownYear() const {
  // The shown year is the year list's text. std::stoi throws when that text is not a number.
  return std::stoi(cbo_SelectYear.Value());
}

void frmCalendar::Form_Load() {
  // The lists are plain members, which outlive an unload: a window starts with them empty.
  cbo_SelectMonth.Clear();
  cbo_SelectYear.Clear();
  // An unusable default date text is replaced by today's date, so the CDate calls below always get
  // a date.
  if (!vb::IsDate(basCalenderFrm::strPassedDate())) {
    basCalenderFrm::SetPassedDate(vb::CStr(vb::Today()));
  }
  // A non-empty Tag keeps the Change and spin handlers quiet while the lists are filled and set.
  SetTag(kLoading);
  const int passedYear = vb::Year(vb::CDate(basCalenderFrm::strPassedDate()));
  // The year list holds 41 years, and the month list gets names only for i from 1 to 12. For
  // example, with a default date in 2026 the years run from 2016 to 2056.
  for (int i = -10; i <= 30; ++i) {
    // Formatting the 15th of each month with "mmmm" yields its month name; only the month matters.
    if (i >= 1 && i <= 12) cbo_SelectMonth.AddItem(vb::Format(vb::DateSerial(2005, i, 15), "mmmm"));
    cbo_SelectYear.AddItem(std::to_string(passedYear + i));
  }
  // spb_Year runs one step past each end of the year list (2015 to 2057 for that example), so
  // spb_Year_Change can see either end and wrap.
  spb_Year.SetMax(std::stoi(cbo_SelectYear.List(cbo_SelectYear.ListCount() - 1)) + 1);
  spb_Year.SetMin(std::stoi(cbo_SelectYear.List(0)) - 1);
  SetCalendarDate(vb::CDate(basCalenderFrm::strPassedDate()));
  // The Tag is cleared only after the lists and spins are set. The grid is then drawn again with
  // the handlers active.
  SetTag("");
  UpdateCalendarDisplay();
  ReFormat_DateLabels();
}

// The close box only hides the window, marked as cancelled; ShowCalendar unloads it.
void frmCalendar::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode != forms::vbFormControlMenu) return;
  cancel = 1;
  SetTag(kCanceled);
  Hide();
}

void frmCalendar::SetCalendarDate(vb::Date date) {
  cbo_SelectMonth.SetListIndex(vb::Month(date) - 1);
  cbo_SelectYear.SetValue(std::to_string(vb::Year(date)));
  spb_Month.SetValue(cbo_SelectMonth.ListIndex());
  spb_Year.SetValue(ShownYear());
  // Clearing the selected day means ReFormat_DateLabels marks no day red after a jump to another
  // month.
  txt_SelectedDate.SetText("");
  UpdateCalendarDisplay();
  ReFormat_DateLabels();
}

void frmCalendar::UpdateCalendarDisplay() {
  const vb::Date first = vb::DateSerial(ShownYear(), cbo_SelectMonth.ListIndex() + 1, 1);
  // Cell 1 is the Sunday on or before the first day of the month.
  const int firstWeekday = vb::Weekday(first);
  for (int number = 1; number <= kCells; ++number) {
    const vb::Date date = first + static_cast<double>(number - firstWeekday);
    forms::StyledLabel& cell = Cell(number);
    cell.SetCaption(std::to_string(vb::Day(date)));
    cell.SetToolTipText(vb::Format(date, "mmm d, yyyy"));
    // The Tag holds the cell's date as text. ReFormat_DateLabels and DayCell_Click read it back.
    cell.SetTag(vb::CStr(date));
  }
}

void frmCalendar::ReFormat_DateLabels() {
  std::optional<vb::Date> selected;
  if (!txt_SelectedDate.Text().empty()) {
    selected = vb::DateValue(txt_SelectedDate.Text());
    // A selected day in another month, such as a greyed cell of the next month, moves the lists to
    // that month and redraws. The cell Tags read below are then those of the new month.
    if (vb::Month(*selected) != cbo_SelectMonth.ListIndex() + 1) {
      cbo_SelectMonth.SetListIndex(vb::Month(*selected) - 1);
      cbo_SelectYear.SetValue(std::to_string(vb::Year(*selected)));
      UpdateCalendarDisplay();
    }
  }
  // Only the date counts: a time in the default date text is left out.
  const vb::Date passed = vb::DateValue(basCalenderFrm::strPassedDate());
  for (int number = 1; number <= kCells; ++number) {
    forms::StyledLabel& cell = Cell(number);
    const vb::Date date = vb::CDate(cell.Tag());
    // A cell's look is chosen in this order: the selected day, then the default date, then any day
    // of the shown month, and otherwise a day of another month.
    if (selected && date == *selected) {
      CopyStyle(lbl_SelDte, cell);
    } else if (date == passed) {
      CopyStyle(lbl_CrntDteTme, cell);
    } else if (vb::Format(date, "mmmm") == cbo_SelectMonth.Value()) {
      CopyStyle(lbl_ThisMonthGeneral, cell);
    } else {
      CopyStyle(lbl_OtherMonthDte, cell);
    }
  }
  // For example, the caption reads "March 2026".
  lblMthYr.SetCaption(cbo_SelectMonth.Value() + " " + cbo_SelectYear.Value());
}

// Today shows the current month with no day selected; the picker stays open.
void frmCalendar::cmd_GotoToday_Click() {
  // Only the month and year of Now are used. The green mark still follows the default date.
  SetCalendarDate(vb::Now());
}

void frmCalendar::cmdEsc_Click() {
  // The window unloads without setting its Tag, which is how ShowCalendar tells Esc apart from the
  // close box.
  Unload();
}

// "<" and ">" step the year without limit, also out of the year list; the lists' Change
// handlers redraw.
void frmCalendar::cmdNextMonth_Click() {
  if (cbo_SelectMonth.ListIndex() == 11) {
    cbo_SelectMonth.SetListIndex(0);
    // The year is set as text, so a December step from the last listed year reaches a year outside
    // the list.
    cbo_SelectYear.SetValue(std::to_string(ShownYear() + 1));
  } else {
    cbo_SelectMonth.SetListIndex(cbo_SelectMonth.ListIndex() + 1);
  }
}

void frmCalendar::lblPreviousMonth_Click() {
  if (cbo_SelectMonth.ListIndex() == 0) {
    cbo_SelectMonth.SetListIndex(11);
    cbo_SelectYear.SetValue(std::to_string(ShownYear() - 1));
  } else {
    cbo_SelectMonth.SetListIndex(cbo_SelectMonth.ListIndex() - 1);
  }
}

void frmCalendar::cbo_SelectMonth_Change() {
  if (!Tag().empty()) return;
  // kUpdating keeps the spin handlers from acting when spb_Month's value is set below. That
  // setting keeps the month spin in step with the list.
  SetTag(kUpdating);
  UpdateCalendarDisplay();
  ReFormat_DateLabels();
  spb_Month.SetValue(cbo_SelectMonth.ListIndex());
  SetTag("");
}

void frmCalendar::cbo_SelectYear_Change() {
  if (!Tag().empty()) return;
  SetTag(kUpdating);
  UpdateCalendarDisplay();
  ReFormat_DateLabels();
  SetTag("");
}

// The month spin wraps December to January of the next year, and the last listed year to the
// first.
void frmCalendar::spb_Month_SpinUp() {
  if (!Tag().empty()) return;
  SetTag(kSpinButtonUpdate);
  // A value of Max (12), one past December, means the spin went up from December. It goes back to
  // 0, the list shows January, and the year moves on. From the last listed year, for example 2056
  // when spb_Year.Max() is 2057, the year goes to the first listed year.
  if (spb_Month.Value() == spb_Month.Max()) {
    spb_Month.SetValue(spb_Month.Min() + 1);
    cbo_SelectMonth.SetListIndex(0);
    if (ShownYear() == spb_Year.Max() - 1) {
      cbo_SelectYear.SetListIndex(0);
    } else {
      // A year outside the list (no entry chosen, -1) goes to the first listed year.
      cbo_SelectYear.SetListIndex(cbo_SelectYear.ListIndex() + 1);
    }
    spb_Year.SetValue(ShownYear());
  } else {
    // Between the ends, the spin value is the month's list index.
    cbo_SelectMonth.SetListIndex(static_cast<int>(spb_Month.Value()));
  }
  UpdateCalendarDisplay();
  ReFormat_DateLabels();
  SetTag("");
}

// The month spin wraps January to December of the year before, and the first listed year to
// the last.
void frmCalendar::spb_Month_SpinDown() {
  if (!Tag().empty()) return;
  SetTag(kSpinButtonUpdate);
  // A value of Min (-1) means the spin went down from January. It goes to 11, the list shows
  // December, and the year steps back.
  if (spb_Month.Value() == spb_Month.Min()) {
    spb_Month.SetValue(spb_Month.Max() - 1);
    cbo_SelectMonth.SetListIndex(11);
    // ListIndex is -1 when the shown year text is not in the list.
    const int yearIndex = cbo_SelectYear.ListIndex();
    if (yearIndex == 0) {
      cbo_SelectYear.SetListIndex(cbo_SelectYear.ListCount() - 1);
    } else if (yearIndex == -1) {
      // A year outside the list that "<" or ">" reached has no year before it in the list:
      // the picker goes to the first listed year.
      cbo_SelectYear.SetListIndex(0);
    } else {
      cbo_SelectYear.SetListIndex(yearIndex - 1);
    }
    spb_Year.SetValue(ShownYear());
  } else {
    cbo_SelectMonth.SetListIndex(static_cast<int>(spb_Month.Value()));
  }
  UpdateCalendarDisplay();
  ReFormat_DateLabels();
  SetTag("");
}

void frmCalendar::spb_Year_Change() {
  if (!Tag().empty()) return;
  SetTag(kSpinButtonUpdate);
  // For example, with a list from 2016 to 2056, reaching Min 2015 shows 2056 and reaching Max 2057
  // shows 2016. The spin is set back inside the range each time.
  if (spb_Year.Value() == spb_Year.Min()) {
    cbo_SelectYear.SetValue(std::to_string(spb_Year.Max() - 1));
    spb_Year.SetValue(spb_Year.Max() - 1);
  } else if (spb_Year.Value() == spb_Year.Max()) {
    cbo_SelectYear.SetValue(std::to_string(spb_Year.Min() + 1));
    spb_Year.SetValue(spb_Year.Min() + 1);
  } else {
    cbo_SelectYear.SetValue(std::to_string(spb_Year.Value()));
  }
  UpdateCalendarDisplay();
  ReFormat_DateLabels();
  SetTag("");
}

void frmCalendar::DayCell_Click(int number) {
  // The cell's date text becomes the selected date. ReFormat_DateLabels marks it red and moves to
  // its month if needed, and Hide ends the modal Show for the caller.
  txt_SelectedDate.SetText(Cell(number).Tag());
  ReFormat_DateLabels();
  Hide();
}

// The window is made on first call and kept in the module state, and each caller shares it through
// the returned pointer.
std::shared_ptr<frmCalendar> CalendarWindow() {
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmCalendar>();
  return instance;
}

void ReleaseCalendarWindow() {
  // This drops only the module's reference. The window is destroyed once no other holder remains.
  Data().instance.reset();
}
