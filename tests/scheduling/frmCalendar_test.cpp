// The date picker: its grid of 42 days for months starting on a Sunday and on a Saturday, the
// styles and tips of the cells, the navigation by "<", ">", the month spin and Today at and past
// the ends of the year list, and the three outcomes of ShowCalendar.
#include "scheduling/frmCalendar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/forms/forms.h"
#include "platform/vb/date.h"
#include "scheduling/basCalenderFrm.h"

namespace {

using basCalenderFrm::PickedDate;
using Captions = std::vector<std::string>;

// What a cell shows: its look, by the style it was given.
enum class Look { Passed, Selected, OtherMonth, ThisMonth, Unknown };

class CalendarTest : public addin_test::AddinTest {
 protected:
  // Fixes the clock at 10:30 on Wednesday 14 January 2026, so "today" is 14 January in every test.
  // January 2026 starts on a Thursday, so cells 1 to 4 hold 28 to 31 December and cell 18 holds
  // the 14th.
  CalendarTest() { vb::SetNow(vb::DateSerial(2026, 1, 14) + vb::TimeSerial(10, 30, 0)); }
  ~CalendarTest() override {
    // Unloads only when the window is still loaded, since several tests end with the picker
    // already closed, and then releases the window.
    if (window->IsLoaded()) window->Unload();
    ReleaseCalendarWindow();
  }

  // The picker shown modeless at the month of `date`, as ShowCalendar would set it up.
  void Open(const std::string& date) {
    // The date is set before Show because the tests expect the shown month and the Passed cell to
    // follow it, and this way the picker opens without ShowCalendar's modal wait.
    basCalenderFrm::SetPassedDate(date);
    window->Show();
  }
  // Captions of cells first to last, inclusive, numbered from 1 as the grid's 42 cells are.
  Captions CaptionsOf(int first, int last) {
    Captions captions;
    for (int number = first; number <= last; ++number) {
      captions.push_back(window->Cell(number).Caption());
    }
    return captions;
  }
  // Day numbers as text, first to last inclusive, so Days(1, 11) runs from "1" to "11".
  Captions Days(int first, int last) {
    Captions days;
    for (int day = first; day <= last; ++day) days.push_back(std::to_string(day));
    return days;
  }
  // Classifies a cell by the exact triple of back colour, fore colour and special effect. Any
  // other mix gives Unknown, so a wrongly styled cell never passes as one of the four looks.
  Look LookOf(int number) {
    const forms::StyledLabel& cell = window->Cell(number);
    const long back = cell.BackColor();
    const long fore = cell.ForeColor();
    const int effect = cell.SpecialEffect();
    if (back == 128 * 256 && fore == forms::vbHighlight && effect == 1) return Look::Passed;
    if (back == 255 && fore == forms::vbHighlight && effect == 2) return Look::Selected;
    if (back == forms::vbButtonFace && fore == forms::vbButtonShadow && effect == 1) {
      return Look::OtherMonth;
    }
    if (back == forms::vbButtonFace && fore == forms::vbHighlight && effect == 1) {
      return Look::ThisMonth;
    }
    return Look::Unknown;
  }
  // The month name and four-digit year, for example "March 2026".
  std::string Header() { return window->lblMthYr.Caption(); }
  // Presses "<" or ">" `times` times.
  void Previous(int times) {
    for (int i = 0; i < times; ++i) window->lblPreviousMonth.UserClick();
  }
  void Next(int times) {
    for (int i = 0; i < times; ++i) window->cmdNextMonth.UserClick();
  }

  // This is taken when the fixture is built, before the constructor body sets the clock.
  std::shared_ptr<frmCalendar> window = CalendarWindow();
};

TEST_F(CalendarTest, AMonthStartingOnASundayBeginsTheGridWithItsFirstDay) {
  // With 1 March on a Sunday there are no leading days. Cell n is March n up to 31, and cells 32
  // to 42 run on into April.
  Open("3/5/2026");  // 1 March 2026 is a Sunday
  EXPECT_EQ(Header(), "March 2026");
  EXPECT_EQ(CaptionsOf(1, 31), Days(1, 31));
  EXPECT_EQ(CaptionsOf(32, 42), Days(1, 11)) << "the rest from April";
  EXPECT_EQ(window->Cell(1).ToolTipText(), "Mar 1, 2026");
  EXPECT_EQ(window->Cell(42).ToolTipText(), "Apr 11, 2026");
  EXPECT_EQ(LookOf(1), Look::ThisMonth);
  // Cell 5 is 5 March, the passed date.
  EXPECT_EQ(LookOf(5), Look::Passed);
  EXPECT_EQ(LookOf(31), Look::ThisMonth);
  EXPECT_EQ(LookOf(32), Look::OtherMonth);

  // One step forward and two back land on February, so the grid is rebuilt by both buttons rather
  // than read from a fresh open.
  window->cmdNextMonth.UserClick();
  window->lblPreviousMonth.UserClick();
  window->lblPreviousMonth.UserClick();  // February 2026 starts on a Sunday too, 28 days
  EXPECT_EQ(Header(), "February 2026");
  // February 2026 fills cells 1 to 28, leaving 14 cells for 1 to 14 March.
  EXPECT_EQ(CaptionsOf(1, 28), Days(1, 28));
  EXPECT_EQ(CaptionsOf(29, 42), Days(1, 14));
}

TEST_F(CalendarTest, AThirtyOneDayMonthStartingOnASaturdayFillsCellsSevenToThirtySeven) {
  // Cells 1 to 6 take 26 to 31 July, so day d of August sits in cell d + 6: 15 August is in cell
  // 21 and 31 August in cell 37.
  Open("8/15/2026");  // 1 August 2026 is a Saturday
  EXPECT_EQ(Header(), "August 2026");
  EXPECT_EQ(CaptionsOf(1, 6), Days(26, 31)) << "the end of July";
  EXPECT_EQ(CaptionsOf(7, 37), Days(1, 31));
  EXPECT_EQ(CaptionsOf(38, 42), Days(1, 5)) << "the start of September";
  EXPECT_EQ(window->Cell(1).ToolTipText(), "Jul 26, 2026");
  EXPECT_EQ(window->Cell(21).ToolTipText(), "Aug 15, 2026");
  const std::vector<Look> expected = {Look::OtherMonth, Look::ThisMonth, Look::Passed,
                                      Look::ThisMonth, Look::OtherMonth};
  // These are the cells either side of both month boundaries, plus the passed day.
  const std::vector<Look> looks = {LookOf(6), LookOf(7), LookOf(21), LookOf(37), LookOf(38)};
  EXPECT_EQ(looks, expected);
}

TEST_F(CalendarTest, ThePassedDateKeepsItsLookAfterNavigatingAwayAndBackAndTheSelectionOutranksIt) {
  // Only the day counts for the mark, so 15 August is still cell 21.
  Open("8/15/2026 3:30 PM");  // the time is left out
  EXPECT_EQ(LookOf(21), Look::Passed);
  window->cmdNextMonth.UserClick();
  EXPECT_EQ(Header(), "September 2026");
  // September 2026 begins on a Tuesday and none of its 42 cells holds 15 August, so none may show
  // the passed look.
  for (int number = 1; number <= 42; ++number) EXPECT_NE(LookOf(number), Look::Passed) << number;
  window->lblPreviousMonth.UserClick();
  EXPECT_EQ(LookOf(21), Look::Passed);

  // The click hides the picker but leaves it loaded, so its cells can still be read.
  window->Cell(21).UserClick();
  EXPECT_FALSE(window->Visible()) << "a day click closes the picker";
  EXPECT_EQ(LookOf(21), Look::Selected);
}

TEST_F(CalendarTest, PreviousAndNextStepTheYearPastTheEndsOfTheYearList) {
  // The year list runs from ten years before the passed year to thirty after it, so 2008 gives
  // 1998 to 2038.
  Open("1/20/2008");  // years 1998 to 2038
  window->lblPreviousMonth.UserClick();
  EXPECT_EQ(Header(), "December 2007");
  // The spin counts months from 0, so December is 11.
  EXPECT_EQ(window->spb_Month.Value(), 11) << "the month spin follows";

  // Unloading makes the next Open load afresh. The ListIndex check below needs the list built for
  // 2008: the list for 2038 would run from 2028 to 2068 and contain 2039.
  Open("12/20/2038");
  window->Unload();
  Open("12/20/2008");  // the list ends at 2038
  // 360 presses are exactly 30 years, taking December 2008 to December 2038.
  Next(12 * 30);
  EXPECT_EQ(Header(), "December 2038");
  window->cmdNextMonth.UserClick();
  EXPECT_EQ(Header(), "January 2039");
  // -1 means no list entry is selected, yet the header and grid still move on.
  EXPECT_EQ(window->cbo_SelectYear.ListIndex(), -1) << "outside the year list";
  EXPECT_EQ(CaptionsOf(1, 7), (Captions{"26", "27", "28", "29", "30", "31", "1"}))
      << "the grid shows January 2039, which starts on a Saturday";
}

TEST_F(CalendarTest, TheMonthSpinWrapsTheYearAtTheEndsOfTheYearList) {
  Open("1/20/2008");  // years 1998 to 2038
  // From January 2008, spinning up gives February, and two spins down cross back over January into
  // December 2007.
  window->spb_Month.UserSpinUp();
  EXPECT_EQ(Header(), "February 2008");
  window->spb_Month.UserSpinDown();
  window->spb_Month.UserSpinDown();
  EXPECT_EQ(Header(), "December 2007") << "January wraps to December of the year before";
  EXPECT_EQ(window->spb_Month.Value(), 11);
  window->spb_Month.UserSpinUp();
  EXPECT_EQ(Header(), "January 2008");

  // 120 presses of "<" are ten years, back to the first listed year.
  Previous(12 * 10);
  EXPECT_EQ(Header(), "January 1998");
  // The spin goes to the last listed year here rather than to December 1997, and spb_Year follows
  // it.
  window->spb_Month.UserSpinDown();
  EXPECT_EQ(Header(), "December 2038") << "from the first listed year to the last";
  EXPECT_EQ(window->spb_Year.Value(), 2038);
  window->spb_Month.UserSpinUp();
  EXPECT_EQ(Header(), "January 1998") << "and from the last back to the first";
}

TEST_F(CalendarTest, TheMonthSpinBringsAYearOutsideTheListBackToTheFirstListedYear) {
  Open("12/20/2068");  // years 2058 to 2098
  // 361 presses take December 2068 to January 2099, past the list's end, and eleven more reach
  // December 2099.
  Next(12 * 30 + 1);
  Next(11);
  EXPECT_EQ(Header(), "December 2099");
  // Spinning up from December of an unlisted year lands on January of the first listed year, 2058,
  // not of 2100.
  window->spb_Month.UserSpinUp();
  EXPECT_EQ(Header(), "January 2058");

  // One "<" from January 2058 leaves the list at December 2057, and eleven more reach January
  // 2057.
  Previous(1);
  EXPECT_EQ(Header(), "December 2057");
  Previous(11);
  EXPECT_EQ(Header(), "January 2057");
  ASSERT_EQ(window->cbo_SelectYear.ListIndex(), -1);
  // Spinning down from January of an unlisted year gives December of 2058, the first listed year,
  // not of 2056.
  window->spb_Month.UserSpinDown();
  EXPECT_EQ(Header(), "December 2058") << "no year before it in the list: the first listed year";
}

TEST_F(CalendarTest, TodayShowsTheCurrentMonthAndKeepsThePickerOpen) {
  Open("8/15/2026");
  // The picker moves away to September first, so Today must bring the month back.
  window->spb_Month.UserSpinUp();
  window->cmd_GotoToday.UserClick();
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(Header(), "January 2026");
  // January is 0 on the month spin.
  EXPECT_EQ(window->spb_Month.Value(), 0);
  EXPECT_EQ(window->txt_SelectedDate.Text(), "") << "no day selected";
  // Today, 14 January, is in cell 18. Not being the passed date, 15 August, it keeps the plain
  // look.
  EXPECT_EQ(LookOf(18), Look::ThisMonth) << "today is not the passed date";
  EXPECT_EQ(window->Tag(), "");
}

TEST_F(CalendarTest, ABlankOrUnreadableDefaultOpensTheCurrentMonthWithTodayMarked) {
  // All four strings fall back to the current month: a blank, blanks only, a day February lacks,
  // and text that is no date.
  for (const char* date : {"", "   ", "2/30/2026", "soon"}) {
    // The action runs on the modal picker once it is shown. Closing it by the close box makes
    // ShowCalendar answer Empty.
    driver.Then([&](forms::Form&) {
      EXPECT_EQ(Header(), "January 2026") << date;
      EXPECT_EQ(LookOf(18), Look::Passed) << date << ": 14 January 2026 in cell 18";
      window->UserClose();
    });
    EXPECT_EQ(basCalenderFrm::ShowCalendar(date).kind, PickedDate::Empty);
  }
}

TEST_F(CalendarTest, ShowCalendarAnswersEmptyNullOrThePickedDay) {
  struct Case {
    const char* what;
    std::function<void()> act;
    PickedDate answer;
  };
  // Each case pairs a way of closing the picker with the answer expected. A picked day comes back
  // as text such as "15-Aug-2026".
  const std::vector<Case> cases = {
      {"close box", [&] { window->UserClose(); }, {PickedDate::Empty, ""}},
      {"Esc", [&] { forms::SendKeys("{ESC}", true); }, {PickedDate::Null, ""}},
      {"a day", [&] { window->Cell(21).UserClick(); }, {PickedDate::Picked, "15-Aug-2026"}},
      {"a day of the month before",
       [&] { window->Cell(1).UserClick(); },
       {PickedDate::Picked, "26-Jul-2026"}},
      {"a day after moving on",
       [&] {
         // One ">" moves to September 2026, which starts on a Tuesday, so cell 1 holds Sunday 30
         // August.
         window->cmdNextMonth.UserClick();
         window->Cell(1).UserClick();
       },
       {PickedDate::Picked, "30-Aug-2026"}},
  };
  for (const Case& c : cases) {
    driver.Then([&](forms::Form&) { c.act(); });
    EXPECT_EQ(basCalenderFrm::ShowCalendar("8/15/2026"), c.answer) << c.what;
    // Every outcome must leave the window unloaded and the queued action used up, so nothing leaks
    // into the next case.
    EXPECT_FALSE(window->IsLoaded()) << c.what << ": unloaded";
    EXPECT_EQ(driver.PendingActions(), 0u) << c.what;
  }
}

}  // namespace
