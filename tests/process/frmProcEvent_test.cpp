/*
 * Drives the process event dialog through queued steps on the process list, the process editor and
 * the dialog. It then checks the message boxes shown, where the focus lands, and what a fresh
 * clsProcess reads back from the process mail. Each test makes a process with MakeProcess and
 * queues InList, InEditor and InDialog actions in the order the windows open. It ends by
 * cancelling the editor and closing the list, then calls Run, which shows the list and checks that
 * every queued action ran. Table-driven cases name a box, a timing panel, a text and the box
 * expected, with SCOPED_TRACE naming the failing case.
 */
#include "process/frmProcEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/outlook/constants.h"
#include "process/process_event_template.h"
#include "process_windows_fixture.h"

namespace {

using process_windows_test::AllDay;
using process_windows_test::Mailing;
using process_windows_test::ProcessWindowsTest;
using Texts = std::vector<std::string>;

class EventEditorTest : public ProcessWindowsTest {
 protected:
  // Opens the list's first process, selects its event row `row` and adds an event.
  void AddToFirstProcessWithRowSelected(int row) {
    InList([](frmProcTemplateList& window) { window.lstSeqTemplates.UserDoubleClick(1); });
    InEditor([row](frmProcTemplate& window) {
      window.lstViewEvents.UserClick(window.lstViewEvents.ListItems().Item(row));
      window.cmdAddEvent.UserClick();
    });
  }
  // Closes in stacking order: the editor's Cancel, then the list's OK, which ends
  // ShowProcessTemplateList.
  void EndInEditorAndList() {
    InEditor([](frmProcTemplate& window) { window.cmdCancel.UserClick(); });
    InList([](frmProcTemplateList& window) { window.cmdOK.UserClick(); });
  }
  void Run() {
    ShowProcessTemplateList();
    EXPECT_EQ(driver.PendingActions(), 0u) << "the windows closed before every action ran";
  }
  // The stored event at that position of the process.
  clsProcess StoredEvent(const std::shared_ptr<outlook::Item>& mail, vb::Long position) {
    clsProcess process;
    process.BindProcessEmail(mail);
    EXPECT_TRUE(process.ProcessMailOpen());
    process.SetAbsolutePosition(std::to_string(position));
    return process;
  }
  // Adds one event per case of SaveCases in the open editor, each saved or refused.
  void RunSaveCases(bool firstEvent);
  // "(none)" matches the tables' marker for a text that passes.
  std::string LastBox() const {
    const Texts boxes = Recorded("msgbox");
    return boxes.empty() ? "(none)" : boxes.back();
  }
};

// How a case shows its box: the option whose panel holds it is chosen first.
enum class Panel { AllDay, ExactTime, DaysHoursMinutes };

struct LeaveCase {
  std::string box;
  Panel panel;
  std::string text;
  std::string box_shown;  // the message box, "(none)" when the text passes
};

// A lookup by name lets a table name any box on the dialog.
forms::Control& BoxNamed(frmProcEvent& window, const std::string& name) {
  return window.Controls(name);
}

void ChoosePanel(frmProcEvent& window, Panel panel) {
  switch (panel) {
    case Panel::AllDay:
      window.optAllDayEvent.UserClick();
      break;
    case Panel::ExactTime:
      window.optExactTime.UserClick();
      break;
    case Panel::DaysHoursMinutes:
      window.optDHM.UserClick();
      break;
  }
}

// Text boxes and combo boxes set their text differently. A control that is neither makes the
// reference cast throw std::bad_cast.
void SetBoxText(forms::Control& box, const std::string& text) {
  if (auto* textBox = dynamic_cast<forms::TextBox*>(&box)) {
    textBox->SetText(text);
  } else {
    dynamic_cast<forms::ComboBox&>(box).SetText(text);
  }
}

TEST_F(EventEditorTest, LeavingABoxChecksWhatItHolds) {
  const std::string days = "[64] Invalid format - Scribbet: Enter a Number for Days in Time!";
  const std::string daysRange =
      "[64] Invalid number - Scribbet: Enter a Number in range 0-2147483647 for Days in Time!";
  const std::string daysZero =
      "[64] Invalid number - Scribbet: Enter a Number greater than 0 for Days in Time!";
  const std::string time =
      "[64] Invalid Time - Scribbet: Time is invalid!\r\n\r\nPlease enter or select a valid time.";
  // Empty Text1 passes on leaving even though Save refuses it later. "0", "00" and " 0" all read
  // as zero and are refused for a later event, while txtNumDays accepts 0. 99999999999 and 70000
  // go past their ranges and are refused as numbers, not as bad formats.
  const std::vector<LeaveCase> cases = {
      {"Text1", Panel::AllDay, "", "(none)"},
      {"Text1", Panel::AllDay, "3", "(none)"},
      {"Text1", Panel::AllDay, "three", days},
      {"Text1", Panel::AllDay, "0", daysZero},
      {"Text1", Panel::AllDay, "00", daysZero},
      {"Text1", Panel::AllDay, " 0", daysZero},
      {"Text1", Panel::AllDay, "-1", daysRange},
      {"Text1", Panel::AllDay, "99999999999", daysRange},
      {"Text2", Panel::ExactTime, "0", daysZero},
      {"Text2", Panel::ExactTime, "x1", days},
      {"cboStartTime", Panel::ExactTime, "09:15 AM", "(none)"},
      {"cboStartTime", Panel::ExactTime, "25:00", time},
      {"cboEndTime", Panel::ExactTime, "", time},
      {"cboEndTime", Panel::ExactTime, "soon", time},
      {"txtNumDays", Panel::DaysHoursMinutes, "0", "(none)"},
      {"txtNumDays", Panel::DaysHoursMinutes, "-2", daysRange},
      {"txtHours", Panel::DaysHoursMinutes, "23", "(none)"},
      {"txtHours", Panel::DaysHoursMinutes, "24",
       "[64] Invalid number - Scribbet: Enter a Number in range 0-23 for hours in time!"},
      {"txtHours", Panel::DaysHoursMinutes, "70000",
       "[64] Invalid number - Scribbet: Enter a Number in range 0-23 for hours in time!"},
      {"txtHours", Panel::DaysHoursMinutes, "h",
       "[64] Invalid format - Scribbet: Enter a Number for hours in time!"},
      {"txtminutes", Panel::DaysHoursMinutes, "60",
       "[64] Invalid number - Scribbet: Enter a Number in range 0-59 for minutes in time!"},
      {"txtminutes", Panel::DaysHoursMinutes, "m",
       "[64] Invalid format - Scribbet: Enter a Number for minutes in Time!"},
      {"txtReminderDays", Panel::AllDay, "-1",
       "[64] Invalid number - Scribbet: Enter a Number in range 0-2147483647 for Reminder days!"},
      {"txtReminderDays", Panel::AllDay, "d",
       "[64] Invalid format - Scribbet: Enter a Number for Reminder days!"},
      {"txtReminderHrs", Panel::AllDay, "24",
       "[64] Invalid number - Scribbet: Enter a Number in range 0-23 for Reminder hours!"},
      {"txtReminderHrs", Panel::AllDay, "h",
       "[64] Invalid format - Scribbet: Enter a Number for Reminder hours!"},
      {"txtReminderMin", Panel::AllDay, "-5",
       "[64] Invalid number - Scribbet: Enter a Number in range 0-59 for Reminder minutes!"},
      {"txtReminderMin", Panel::AllDay, "", "(none)"},
  };
  // Row 2 is selected, so the new event comes after B and a zero wait is refused.
  MakeProcess("Sales", {AllDay("A"), AllDay("B", 1)});
  AddToFirstProcessWithRowSelected(2);
  InDialog([&](frmProcEvent& window) {
    for (const LeaveCase& test : cases) {
      SCOPED_TRACE(test.box + " \"" + test.text + "\"");
      // The transcript is cleared so that LastBox sees only this case's box.
      transcript::Current().Clear();
      ChoosePanel(window, test.panel);
      forms::Control& box = BoxNamed(window, test.box);
      // Focus goes into the box and then out to the subject, which runs the box's leave check.
      box.SetFocus();
      SetBoxText(box, test.text);
      window.txtSubject.SetFocus();
      EXPECT_EQ(LastBox(), test.box_shown);
      // A refused text keeps the focus in its box.
      EXPECT_EQ(window.ActiveControl(), test.box_shown == "(none)" ? &window.txtSubject : &box);
      // The box is reset to a text that passes and left again, so the next case can move the focus
      // freely. Combo boxes get a time, the others "1".
      SetBoxText(box, test.box.rfind("cbo", 0) == 0 ? "08:00 AM" : "1");
      window.txtSubject.SetFocus();
    }
    window.cmdCancel.UserClick();
  });
  EndInEditorAndList();
  Run();
}

// A click on Save takes the focus from the box first, whose own check may refuse its text: the
// person is told of that box once, whatever Save's checks find in it, and the box keeps the
// focus. Exact Time's "0" days, refused on leaving for a later event, is still saved.
struct ClickCase {
  std::string box;
  Panel panel;
  std::string text;
  std::string box_shown;
  bool saved;
};

TEST_F(EventEditorTest, OneClickOnSaveTellsOfARefusedBoxOnce) {
  const std::string daysRange =
      "[64] Invalid number - Scribbet: Enter a Number in range 0-2147483647 for Days in Time!";
  const std::string daysZero =
      "[64] Invalid number - Scribbet: Enter a Number greater than 0 for Days in Time!";
  const std::vector<ClickCase> cases = {
      {"Text1", Panel::AllDay, "-1", daysRange, false},
      {"Text1", Panel::AllDay, "0", daysZero, false},
      {"txtNumDays", Panel::DaysHoursMinutes, "-2", daysRange, false},
      {"txtHours", Panel::DaysHoursMinutes, "24",
       "[64] Invalid number - Scribbet: Enter a Number in range 0-23 for hours in time!", false},
      {"cboStartTime", Panel::ExactTime, "25:00",
       "[64] Invalid Time - Scribbet: Time is invalid!\r\n\r\nPlease enter or select a valid "
       "time.",
       false},
      {"txtReminderMin", Panel::AllDay, "-5",
       "[64] Invalid number - Scribbet: Enter a Number in range 0-59 for Reminder minutes!",
       false},
      {"Text2", Panel::ExactTime, "0", daysZero, true},
  };
  MakeProcess("Sales", {AllDay("A"), AllDay("B", 1)});
  InList([](frmProcTemplateList& window) { window.lstSeqTemplates.UserDoubleClick(1); });
  // Each case adds a fresh event with row 2 selected, so every one is a later event.
  for (const ClickCase& test : cases) {
    InEditor([](frmProcTemplate& window) {
      window.lstViewEvents.UserClick(window.lstViewEvents.ListItems().Item(2));
      window.cmdAddEvent.UserClick();
    });
    InDialog([test](frmProcEvent& window) {
      SCOPED_TRACE(test.box + " \"" + test.text + "\"");
      // The subject and Text1 are made valid, so the case's box is the only fault.
      window.txtSubject.SetText("Event");
      window.Text1.SetText("1");
      ChoosePanel(window, test.panel);
      forms::Control& box = BoxNamed(window, test.box);
      box.SetFocus();
      SetBoxText(box, test.text);
      // Cleared after the setup, so only boxes raised by the Save click are counted.
      transcript::Current().Clear();
      window.cmdSave.UserClick();
      // Exactly one box: the leave check's. Save's own checks add no second box for the same text.
      EXPECT_EQ(Recorded("msgbox"), Texts{test.box_shown});
      EXPECT_EQ(window.IsLoaded(), !test.saved);
      // A saved event closes the dialog, so there is nothing left to cancel.
      if (!window.IsLoaded()) return;
      EXPECT_EQ(window.ActiveControl(), &box);
      window.cmdCancel.UserClick();
    });
  }
  EndInEditorAndList();
  Run();
}

// The first event may wait 0 days: with row 1 selected in the editor "0" passes.
TEST_F(EventEditorTest, ZeroDaysPassesWhileTheFirstRowIsSelected) {
  MakeProcess("Sales", {AllDay("A"), AllDay("B", 1)});
  // Row 1 selected means the event is first, and the leave checks of Text1 and Text2 accept "0".
  AddToFirstProcessWithRowSelected(1);
  InDialog([&](frmProcEvent& window) {
    for (forms::TextBox* box : {&window.Text1, &window.Text2}) {
      ChoosePanel(window, box == &window.Text1 ? Panel::AllDay : Panel::ExactTime);
      box->SetFocus();
      box->SetText("0");
      window.txtSubject.SetFocus();
    }
    window.cmdCancel.UserClick();
  });
  EndInEditorAndList();
  Run();
  EXPECT_EQ(LastBox(), "(none)");
}

struct SaveCase {
  std::string name;
  std::function<void(frmProcEvent&)> arrange;
  std::string box_shown;  // "(none)" when the event is saved
  std::string focus;      // where the focus goes on a refusal
};

// `firstEvent` flips only the zero-wait cases. An empty Text2 under exact time is refused for a
// first event too.
std::vector<SaveCase> SaveCases(bool firstEvent) {
  const std::string noDays = "[64] Empty field - Scribbet: Enter a Number for Days in Time!";
  const std::string noTime = "[64] Empty fields - Scribbet: Enter value for Time!";
  const std::string noReminder =
      "[64] Empty fields - Scribbet: Enter a numeric value for Reminder!";
  // The arrange lambdas capture by value because they run after SaveCases has returned.
  const auto exact = [](std::string start, std::string end) {
    return [start, end](frmProcEvent& window) {
      window.optExactTime.UserClick();
      window.cboStartTime.SetText(start);
      window.cboEndTime.SetText(end);
    };
  };
  const auto dhm = [](std::string days, std::string hours, std::string minutes) {
    return [days, hours, minutes](frmProcEvent& window) {
      window.optDHM.UserClick();
      window.txtNumDays.SetText(days);
      window.txtHours.SetText(hours);
      window.txtminutes.SetText(minutes);
    };
  };
  const auto reminder = [](std::string days, std::string hours, std::string minutes) {
    return [days, hours, minutes](frmProcEvent& window) {
      window.txtReminderDays.SetText(days);
      window.txtReminderHrs.SetText(hours);
      window.txtReminderMin.SetText(minutes);
    };
  };
  const std::string saved = "(none)";
  // Each case leaves the earlier checks passing, so the box shown tells which check ran. 0.4
  // minutes counts as zero. One 0 with two empty boxes passes for days, hours and minutes and for
  // the reminder, while three empty boxes or three zeros are refused. 01:00 PM is later than 11:00
  // AM although "01" < "11" as text. 3000000000 is above 2147483647.
  return {
      {"blank subject, and no days either",
       [](frmProcEvent& window) {
         // The blank subject is refused first, before the empty days box.
         window.txtSubject.SetText("  ");
         window.Text1.SetText("");
       },
       "[64] Empty Field - Scribbet: The Subject field is empty!\r\nPlease enter the subject "
       "for the event.",
       "txtSubject"},
      {"all day, no days", [](frmProcEvent& window) { window.Text1.SetText(""); },
       firstEvent ? saved : noDays, "Text1"},
      {"all day, 0 days", [](frmProcEvent& window) { window.Text1.SetText("0"); },
       firstEvent ? saved : noDays, "Text1"},
      {"all day, 00 days", [](frmProcEvent& window) { window.Text1.SetText("00"); },
       firstEvent ? saved : noDays, "Text1"},
      {"exact time, no days",
       [](frmProcEvent& window) {
         window.optExactTime.UserClick();
         window.Text2.SetText("");
       },
       noDays, "Text2"},
      {"exact time, 0 days and equal times", exact("09:00 AM", "09:00 AM"), saved, ""},
      {"exact time, end before start", exact("08:30 AM", "08:00 AM"),
       "[64] Invalid Selection - Scribbet: The end date you entered occurs before the start "
       "date!",
       "cboStartTime"},
      {"exact time, 1 PM after 11 AM", exact("11:00 AM", "01:00 PM"), saved, ""},
      {"days hours minutes all empty", dhm("", "", ""), noTime, "txtNumDays"},
      {"days hours minutes all 0", dhm("0", "0", "0"), firstEvent ? saved : noTime, "txtNumDays"},
      {"days hours minutes 00, 0, 0.4", dhm("00", "0", "0.4"), firstEvent ? saved : noTime,
       "txtNumDays"},
      {"days hours minutes 0 and two empty", dhm("0", "", ""), saved, ""},
      {"reminder with three empty boxes", reminder("", "", ""), noReminder, "txtReminderDays"},
      {"reminder 0, 0, 0", reminder("0", "0", "0"), noReminder, "txtReminderDays"},
      {"reminder 0 and two empty", reminder("0", "", ""), saved, ""},
      {"e-mail without a template", [](frmProcEvent& window) { window.cboEmail.UserSelect(1); },
       "[64] Empty Template - Scribbet: Select a template!", "txtTemplate"},
      {"a day count too large to keep",
       [](frmProcEvent& window) { window.Text1.SetText("3000000000"); },
       "[64] Invalid number - Scribbet: Enter a Number in range 0-2147483647 for Days in Time!",
       "Text1"},
  };
}

// Every case starts the dialog from a valid subject and a one-day wait, and then applies its own
// arrangement.
void EventEditorTest::RunSaveCases(bool firstEvent) {
  for (const SaveCase& saveCase : SaveCases(firstEvent)) {
    InEditor([](frmProcTemplate& window) { window.cmdAddEvent.UserClick(); });
    InDialog([saveCase](frmProcEvent& window) {
      SCOPED_TRACE(saveCase.name);
      transcript::Current().Clear();
      window.txtSubject.SetText("Event");
      window.Text1.SetText("1");
      saveCase.arrange(window);
      window.cmdSave.UserClick();
      const Texts boxes = Recorded("msgbox");
      EXPECT_EQ(boxes.empty() ? "(none)" : boxes.back(), saveCase.box_shown);
      // A saved case unloads the dialog. A refused one stays visible with the focus on the named
      // box.
      if (saveCase.box_shown == "(none)") {
        EXPECT_FALSE(window.IsLoaded());
        return;
      }
      EXPECT_TRUE(window.Visible());
      ASSERT_NE(window.ActiveControl(), nullptr);
      EXPECT_EQ(window.ActiveControl()->Name(), saveCase.focus);
      window.cmdCancel.UserClick();
    });
  }
}

TEST_F(EventEditorTest, SaveChecksInOrderForALaterEvent) {
  const auto sales = MakeProcess("Sales", {AllDay("A")});
  InList([](frmProcTemplateList& window) { window.lstSeqTemplates.UserDoubleClick(1); });
  RunSaveCases(false);
  EndInEditorAndList();
  Run();
  // The first event plus the cases that passed.
  EXPECT_EQ(StoredEvent(sales, 1).Count(), 5);
}

// An event added to an empty process is its first: no offset is asked of it. Each case runs
// on a process of its own, so that every event is a first one.
TEST_F(EventEditorTest, SaveChecksInOrderForTheFirstEvent) {
  for (const SaveCase& saveCase : SaveCases(true)) {
    SCOPED_TRACE(saveCase.name);
    // The new process has no events, so the added event is its first.
    const auto process = MakeProcess("Empty");
    InList([](frmProcTemplateList& window) { window.lstSeqTemplates.UserDoubleClick(1); });
    InEditor([](frmProcTemplate& window) { window.cmdAddEvent.UserClick(); });
    InDialog([saveCase](frmProcEvent& window) {
      transcript::Current().Clear();
      window.txtSubject.SetText("Event");
      saveCase.arrange(window);
      window.cmdSave.UserClick();
      const Texts boxes = Recorded("msgbox");
      EXPECT_EQ(boxes.empty() ? "(none)" : boxes.back(), saveCase.box_shown);
      // A refused case leaves the dialog open, so it is cancelled to reach the editor step.
      if (window.IsLoaded()) window.cmdCancel.UserClick();
    });
    EndInEditorAndList();
    Run();
    // Deleting this process's mail leaves row 1 of the list for the next case's own new process.
    process->Delete();
  }
}

struct KindCase {
  std::string name;
  std::function<void(frmProcEvent&)> arrange;
  vb::Integer kind;
  vb::Long days;
  vb::Long hours;
  vb::Long minutes;
  std::string start;
  std::string end;
};

// Every box is filled; only the chosen kind's boxes reach the store.
TEST_F(EventEditorTest, TheValuesStoredForEachTimingKind) {
  // All day stores kind 1 with Text1's days. Exact time stores kind 2 with Text2's days and both
  // times. Days, hours and minutes stores kind 3 from its three boxes. Unused hours and minutes
  // are stored as 0 and unused times as "0".
  const std::vector<KindCase> cases = {
      {"all day", [](frmProcEvent& window) { window.optAllDayEvent.UserClick(); }, 1, 2, 0, 0, "0",
       "0"},
      {"exact time", [](frmProcEvent& window) { window.optExactTime.UserClick(); }, 2, 4, 0, 0,
       "09:00 AM", "10:30 AM"},
      {"days, hours and minutes", [](frmProcEvent& window) { window.optDHM.UserClick(); }, 3, 6, 4,
       45, "0", "0"},
  };
  const auto sales = MakeProcess("Sales", {AllDay("A")});
  InList([](frmProcTemplateList& window) { window.lstSeqTemplates.UserDoubleClick(1); });
  for (const KindCase& test : cases) {
    InEditor([](frmProcTemplate& window) { window.cmdAddEvent.UserClick(); });
    InDialog([test](frmProcEvent& window) {
      // The padded subject is stored as typed, while the padded notes are stored trimmed.
      window.txtSubject.SetText(" " + test.name + " ");
      // Halves go to the even number: 2.5 is 2, 4.5 is 4, 3.5 is 4.
      window.Text1.SetText("2.5");
      window.Text2.SetText("4");
      window.cboStartTime.SetText("09:00 AM");
      window.cboEndTime.SetText("10:30 AM");
      window.txtNumDays.SetText("6");
      window.txtHours.SetText("4.5");
      window.txtminutes.SetText("45");
      window.txtReminderDays.SetText("1");
      window.txtReminderHrs.SetText("");
      window.txtReminderMin.SetText("3.5");
      window.txtNotes.SetText("  call first  ");
      // The marker adds "[Marker Only]" to the editor row.
      window.chkMarkerEvent.UserClick();
      // The ids are set while cboEmail stays "No". They are still stored, and blnEmail stays
      // false.
      window.strTemplateEntryId = "00AA";
      window.strTemplateStoreId = "00BB";
      test.arrange(window);
      window.cmdSave.UserClick();
    });
  }
  // The reminder switched off stores zeros whatever the boxes hold.
  InEditor([](frmProcTemplate& window) { window.cmdAddEvent.UserClick(); });
  InDialog([](frmProcEvent& window) {
    window.txtSubject.SetText("No reminder");
    window.Text1.SetText("1");
    window.txtReminderDays.SetText("9");
    // Check1 turns the reminder off, so the 9 in its days box is not stored.
    window.Check1.UserClick();
    window.cmdSave.UserClick();
  });
  InEditor([&](frmProcTemplate&) {
    EXPECT_EQ(EventRows(), (Texts{"1 | False | A", "2 | False |  all day  [Marker Only]",
                                  "3 | False |  exact time  [Marker Only]",
                                  "4 | False |  days, hours and minutes  [Marker Only]",
                                  "5 | False | No reminder"}));
  });
  EndInEditorAndList();

  Run();

  for (std::size_t index = 0; index < cases.size(); ++index) {
    const KindCase& test = cases[index];
    SCOPED_TRACE(test.name);
    // Event A holds position 1, so case `index` is at position index + 2.
    const clsProcess event = StoredEvent(sales, static_cast<vb::Long>(index) + 2);
    EXPECT_EQ(event.lngEventNum, static_cast<vb::Long>(index) + 2);
    EXPECT_EQ(event.strSubject, " " + test.name + " ");
    EXPECT_EQ(event.intTime, test.kind);
    EXPECT_EQ(event.lngDays, test.days);
    EXPECT_EQ(event.lngHrs, test.hours);
    EXPECT_EQ(event.lngMin, test.minutes);
    EXPECT_EQ(event.strStartTime, test.start);
    EXPECT_EQ(event.strEndTime, test.end);
    EXPECT_TRUE(event.blnReminder);
    EXPECT_EQ(event.lngReminderDays(), 1);
    EXPECT_EQ(event.lngReminderHours(), 0);
    // The reminder minutes "3.5" round to 4, and the empty hours box is stored as 0.
    EXPECT_EQ(event.lngReminderMinutes(), 4);
    EXPECT_EQ(event.strENotes, "call first");
    EXPECT_FALSE(event.blnEmail);
    EXPECT_TRUE(event.blnMarkerEvent);
    EXPECT_EQ(event.strTemplateEntryId, "00AA");
    EXPECT_EQ(event.strTemplateStoreId, "00BB");
  }
  const clsProcess quiet = StoredEvent(sales, 5);
  EXPECT_FALSE(quiet.blnReminder);
  EXPECT_EQ(quiet.lngReminderDays(), 0);
  EXPECT_EQ(quiet.lngReminderMinutes(), 0);
}

TEST_F(EventEditorTest, EditFillsTheEditorFromTheEventAndStoresItAtItsPlace) {
  const auto sales = MakeProcess("Sales", {AllDay("Start"), AllDay("Follow", 3)});
  InList([](frmProcTemplateList& window) { window.lstSeqTemplates.UserDoubleClick(1); });
  InEditor([](frmProcTemplate& window) {
    // Row 2 is "Follow", made with 3 days.
    window.lstViewEvents.UserClick(window.lstViewEvents.ListItems().Item(2));
    window.cmdEditEvent.UserClick();
  });
  InDialog([](frmProcEvent& window) {
    EXPECT_EQ(window.txtSubject.Text(), "Follow");
    EXPECT_EQ(window.Text1.Text(), "3");
    EXPECT_TRUE(window.optAllDayEvent.Value());
    EXPECT_TRUE(window.pctAllDayEvent.Visible());
    EXPECT_FALSE(window.pctExactTime.Visible());
    // The reminder off shows its usual lead time, locked.
    EXPECT_EQ(window.Check1.Value(), forms::vbUnchecked);
    EXPECT_EQ(window.txtReminderMin.Text(), "15");
    EXPECT_FALSE(window.txtReminderMin.Enabled());
    EXPECT_EQ(window.cboEmail.Text(), "No");
    EXPECT_FALSE(window.cmdBrowseTemplate.Enabled());
    EXPECT_TRUE(window.Text1.Enabled());
    window.txtSubject.SetText("Follow up");
    window.cmdSave.UserClick();
  });
  InEditor([&](frmProcTemplate& window) {
    EXPECT_EQ(EventRows(), (Texts{"1 | False | Start", "2 | False | Follow up"}));
    // The first event's offset boxes are held at 0.
    window.lstViewEvents.UserClick(window.lstViewEvents.ListItems().Item(1));
    window.cmdEditEvent.UserClick();
  });
  InDialog([](frmProcEvent& window) {
    for (forms::TextBox* box :
         {&window.Text1, &window.Text2, &window.txtNumDays, &window.txtHours, &window.txtminutes}) {
      EXPECT_EQ(box->Text(), "0") << box->Name();
      EXPECT_FALSE(box->Enabled()) << box->Name();
    }
    window.cmdCancel.UserClick();
  });
  EndInEditorAndList();

  Run();

  // The number stays 2: Edit rewrote the event in place and did not append it.
  EXPECT_EQ(StoredEvent(sales, 2).strSubject, "Follow up");
  EXPECT_EQ(StoredEvent(sales, 2).lngEventNum, 2);
}

TEST_F(EventEditorTest, EditingAnEventWhoseTemplateIsGoneSaysSoAndKeepsItsIds) {
  // The ids name no item, so opening the event fails to find its template.
  MakeProcess("Sales", {Mailing("Mail it", 0, "00DEAD", "00BEEF")});
  InList([](frmProcTemplateList& window) { window.lstSeqTemplates.UserDoubleClick(1); });
  InEditor([](frmProcTemplate& window) { window.cmdEditEvent.UserClick(); });
  InDialog([](frmProcEvent& window) {
    EXPECT_EQ(window.cboEmail.Text(), "Yes");
    EXPECT_TRUE(window.cmdBrowseTemplate.Enabled());
    EXPECT_EQ(window.txtTemplate.Text(), "");
    // The dialog keeps the unresolved ids until another template is picked.
    EXPECT_EQ(window.strTemplateEntryId, "00DEAD");
    EXPECT_EQ(window.strTemplateStoreId, "00BEEF");
    window.cmdCancel.UserClick();
  });
  EndInEditorAndList();
  Run();
  // One box, raised when the dialog loaded the event.
  EXPECT_EQ(Recorded("msgbox"),
            (Texts{"[64] Email Not Found! - Scribbet: Cannot find the email associated with "
                   "this event.\r\nIt might be deleted or moved to another folder.\r\nPlease "
                   "select a template for this event."}));
}

TEST_F(EventEditorTest, EditingAnEventWithItsTemplateShowsItsSubjectAndFullPath) {
  const auto templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
  const auto offer = outlook.AddMail(templates, "Offer");
  MakeProcess("Sales", {Mailing("Mail it", 0, offer->EntryID(), templates->StoreID())});
  InList([](frmProcTemplateList& window) { window.lstSeqTemplates.UserDoubleClick(1); });
  InEditor([](frmProcTemplate& window) { window.cmdEditEvent.UserClick(); });
  InDialog([](frmProcEvent& window) {
    EXPECT_EQ(window.txtTemplate.Text(), "Offer");
    // Each click swaps the text between the subject and the full path, and the caption follows.
    window.lblShowTemplatePath.UserClick();
    EXPECT_EQ(window.txtTemplate.Text(), "\\Mailbox - Jane Smith\\Templates\\Offer");
    EXPECT_EQ(window.lblShowTemplatePath.Caption(), "Hide Full Path");
    window.lblShowTemplatePath.UserClick();
    EXPECT_EQ(window.txtTemplate.Text(), "Offer");
    window.cmdCancel.UserClick();
  });
  EndInEditorAndList();
  Run();
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// With rows but none selected the event's place is unknown: "0" days is not refused.
TEST_F(EventEditorTest, ZeroDaysPassesWithNoRowSelected) {
  MakeProcess("Sales", {AllDay("A"), AllDay("B", 1)});
  InList([](frmProcTemplateList& window) { window.lstSeqTemplates.UserDoubleClick(1); });
  InEditor([](frmProcTemplate& window) {
    // Clearing the selection leaves the event's place unknown, so the zero check is skipped.
    window.lstViewEvents.SetSelectedItem(nullptr);
    window.cmdAddEvent.UserClick();
  });
  InDialog([](frmProcEvent& window) {
    window.Text1.SetFocus();
    window.Text1.SetText("0");
    window.txtSubject.SetFocus();
    window.cmdCancel.UserClick();
  });
  EndInEditorAndList();
  Run();
  EXPECT_EQ(LastBox(), "(none)");
}

// Ids that find no item are told, and the editor keeps what it showed; an item that is neither
// a mail nor a post changes nothing.
TEST_F(EventEditorTest, PickedIdsThatFindNoTemplateChangeNothing) {
  const auto calendar = mailbox->DefaultFolder(outlook::olFolderCalendar);
  const auto meeting = outlook.AddItem(calendar, outlook::olAppointment, "Meeting");
  // Loaded directly, with no list or editor open.
  const std::shared_ptr<frmProcEvent> window = dialog();
  window->Load();
  window->txtTemplate.SetText("Offer");
  window->strTemplateSubject = "Offer";

  window->strTemplateEntryId = "00DEAD";
  window->strTemplateStoreId = "00BEEF";
  // These ids name no item and give the one box expected.
  modProcess::TakePickedTemplate(*window);
  window->strTemplateEntryId = meeting->EntryID();
  window->strTemplateStoreId = calendar->StoreID();
  // The appointment is found but is neither a mail nor a post, so it is dropped without a box.
  modProcess::TakePickedTemplate(*window);

  EXPECT_EQ(window->txtTemplate.Text(), "Offer");
  EXPECT_EQ(window->strTemplateSubject, "Offer");
  const Texts boxes = Recorded("msgbox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("[64] Email Not Found! - Scribbet: Cannot find the email", 0), 0u);
}

TEST_F(EventEditorTest, OpensWithItsDesignContents) {
  const std::shared_ptr<frmProcEvent> window = dialog();
  window->Load();
  // 48 entries, one per half hour from 12:00 AM. Index 17 is 17 × 30 minutes = 8:30 AM, index 24
  // is noon, and 47 is 11:30 PM.
  EXPECT_EQ(window->cboStartTime.ListCount(), 48);
  EXPECT_EQ(window->cboStartTime.List(0), "12:00 AM");
  EXPECT_EQ(window->cboStartTime.List(17), "08:30 AM");
  EXPECT_EQ(window->cboStartTime.List(24), "12:00 PM");
  EXPECT_EQ(window->cboStartTime.List(47), "11:30 PM");
  EXPECT_EQ(window->cboStartTime.Text(), "08:00 AM");
  EXPECT_EQ(window->cboEndTime.Text(), "08:30 AM");
  EXPECT_EQ(window->cboEmail.Text(), "No");
  EXPECT_FALSE(window->txtTemplate.Enabled());
  EXPECT_TRUE(window->txtReminderMin.Enabled());
  // 255 matches the subject and notes column limits checked in the clsProcess cursor tests.
  EXPECT_EQ(window->txtSubject.MaxLength(), 255);
  EXPECT_EQ(window->txtNotes.MaxLength(), 255);
  EXPECT_TRUE(window->pctAllDayEvent.Visible());
  EXPECT_FALSE(window->pctExactTime.Visible());
  EXPECT_FALSE(window->pctDaysHrsMin.Visible());
}

}  // namespace
