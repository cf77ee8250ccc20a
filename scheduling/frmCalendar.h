// frmCalendar: the date picker, a small modal window titled "Select Date" showing one month as
// 42 day cells (six weeks, Sunday first). It is opened through basCalenderFrm::ShowCalendar,
// which reads the outcome from it and unloads it; see basCalenderFrm.h for the three outcomes.
//
// The window keeps its state in its controls: the shown month and year in two hidden lists, a
// spin button beside the grid that mirrors the month (one step beyond each end of 0 to 11, so
// that stepping past December or January wraps), a hidden one that mirrors the year, and the
// picked day in a hidden text box. The window's Tag guards the lists' and spin buttons' handlers
// while the controls update one another ("Loading", "Updating", "SpinButtonUpdate"), and marks
// a close by the close box ("Canceled").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/spin_button.h"
#include "platform/forms/styled_label.h"
#include "platform/forms/text_box.h"
#include "platform/vb/date.h"
#include "scheduling/picker_list.h"

class frmCalendar : public forms::Form {
 public:
  frmCalendar();

  static constexpr int kCells = 42;
  static constexpr char kLoading[] = "Loading";
  static constexpr char kUpdating[] = "Updating";
  static constexpr char kSpinButtonUpdate[] = "SpinButtonUpdate";
  static constexpr char kCanceled[] = "Canceled";

  forms::CommandButton cmd_GotoToday{*this, "cmd_GotoToday"};
  forms::SpinButton spb_Month{*this, "spb_Month"};
  forms::StyledLabel lblPreviousMonth{*this, "lblPreviousMonth"};
  forms::StyledLabel lblMthYr{*this, "lblMthYr"};
  forms::StyledLabel cmdNextMonth{*this, "cmdNextMonth"};
  // Label3 to Label9: "Sun" to "Sat".
  std::vector<std::unique_ptr<forms::StyledLabel>> weekdayHeadings;
  // lbl_Cal01 to lbl_Cal42.
  std::vector<std::unique_ptr<forms::StyledLabel>> dayCells;
  forms::CommandButton cmdEsc{*this, "cmdEsc"};
  forms::SpinButton spb_Year{*this, "spb_Year"};
  forms::TextBox txt_SelectedDate{*this, "txt_SelectedDate"};
  // The four cell styles, below the visible area.
  forms::StyledLabel lbl_CrntDteTme{*this, "lbl_CrntDteTme"};
  forms::StyledLabel lbl_SelDte{*this, "lbl_SelDte"};
  forms::StyledLabel lbl_OtherMonthDte{*this, "lbl_OtherMonthDte"};
  forms::StyledLabel lbl_ThisMonthGeneral{*this, "lbl_ThisMonthGeneral"};
  scheduling::PickerList cbo_SelectMonth;
  scheduling::PickerList cbo_SelectYear;

  // Cell 1 to 42.
  forms::StyledLabel& Cell(int number) const;

  // Lays out the grid of the shown month.
  void UpdateCalendarDisplay();
  // Restyles the grid and sets the header.
  void ReFormat_DateLabels();
  // Kept for callers that hand it a label; it does nothing.
  void SelectMe(forms::Label& objSelectedLabel);

 private:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

  void SetCalendarDate(vb::Date date);
  int ShownYear() const;
  void cmd_GotoToday_Click();
  void cmdEsc_Click();
  void cmdNextMonth_Click();
  void lblPreviousMonth_Click();
  void cbo_SelectMonth_Change();
  void cbo_SelectYear_Change();
  void spb_Month_SpinUp();
  void spb_Month_SpinDown();
  void spb_Year_Change();
  void DayCell_Click(int number);
};

// The add-in instance's one picker window, made on first use.
std::shared_ptr<frmCalendar> CalendarWindow();
void ReleaseCalendarWindow();
