/*
 * Tests the editor that opens from the process list, either for a new process through Add or for a
 * stored one through a row, and the save routine behind it. An event is stored when it is added or
 * deleted, so Cancel keeps it. A change to the event order stays in the window until Save or
 * another stored change writes it. Moves into or out of the first row bring up a warning, governed
 * by a title-section setting that counts as on unless it holds exactly "1". Save checks the title,
 * the first event's days and the name length before it makes anything, and the last tests call
 * SaveProcessSettings directly with the process folder renamed away.
 */
#include "process/frmProcTemplate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/outlook/constants.h"
#include "process/process_editing.h"
#include "process/process_warning.h"
#include "process_windows_fixture.h"
#include "shell/settings_catalogue.h"

namespace {

using process_windows_test::AllDay;
using process_windows_test::Event;
using process_windows_test::Mailing;
using process_windows_test::Marker;
using process_windows_test::ProcessWindowsTest;
using Texts = std::vector<std::string>;

class ProcessEditorTest : public ProcessWindowsTest {
 protected:
  // The person opens the list's row `row` in the editor.
  void OpenRow(int row) {
    // A double-click on a row opens that row's process in the editor, as the list's own handler
    // does.
    InList([row](frmProcTemplateList& window) { window.lstSeqTemplates.UserDoubleClick(row); });
  }
  void StartNewProcess(const std::string& title) {
    InList([](frmProcTemplateList& window) { window.cmdAdd.UserClick(); });
    InEditor([title](frmProcTemplate& window) { window.txtTitle.UserType(title); });
  }
  void CloseList() {
    InList([](frmProcTemplateList& window) { window.cmdOK.UserClick(); });
  }
  // Runs everything queued so far by showing the list, then checks that no queued step was left
  // waiting for a window that never appeared.
  void Run() {
    ShowProcessTemplateList();
    EXPECT_EQ(driver.PendingActions(), 0u) << "the windows closed before every action ran";
  }
  // Also checks that the folder holds exactly one process before returning it.
  std::shared_ptr<outlook::Item> OnlyProcess() const {
    EXPECT_EQ(ProcessCount(), 1);
    return processFolder->Items()->Item(1);
  }
  vb::Long DeletedCount() const {
    return mailbox->DefaultFolder(outlook::olFolderDeletedItems)->Items()->Count();
  }
  static std::shared_ptr<forms::ListItem> Row(frmProcTemplate& window, int index) {
    return window.lstViewEvents.ListItems().Item(index);
  }
  std::string WarningSetting() const {
    return settings::GetInTitleSection(settings::blnNotNotifyWarningAlterEvents, "<none>");
  }
};

TEST_F(ProcessEditorTest, ANewProcessGetsOneMailForAllItsEventsAndCancelKeepsIt) {
  StartNewProcess("Onboarding");
  AddEvent("Welcome call");
  AddEvent("Send pack", "2");
  InEditor([&](frmProcTemplate& window) {
    EXPECT_EQ(EventRows(), (Texts{"1 | False | Welcome call", "2 | False | Send pack"}));
    EXPECT_TRUE(window.cmdEditEvent.Enabled());
    EXPECT_TRUE(window.cmdDeleteEvent.Enabled());
    // Cancel closes the editor, but the process mail and both events were stored when the events
    // were added.
    window.cmdCancel.UserClick();
  });
  InList([&](frmProcTemplateList& window) {
    EXPECT_EQ(ListedNames(), (Texts{"Onboarding"}));
    // The new process's entry is in the list by the time the editor closes, carrying number 1.
    EXPECT_EQ(window.lstSeqTemplates.List(1).substr(500), "Index1EIndex");
    // Back on "<Add New>": only Add.
    EXPECT_TRUE(window.lstSeqTemplates.Selected(0));
    EXPECT_FALSE(window.cmdDeleteProcess.Enabled());
    EXPECT_FALSE(window.cmdEdit.Enabled());
    window.cmdOK.UserClick();
  });

  Run();

  const auto process = OnlyProcess();
  EXPECT_EQ(process->Subject(), "Onboarding");
  EXPECT_EQ(StoredEvents(process), (Texts{"1 Welcome call", "2 Send pack"}));
}

TEST_F(ProcessEditorTest, CancelDeletesANewProcessWhoseOnlyEventWasDeletedAgain) {
  StartNewProcess("Short-lived");
  AddEvent("Only event");
  InEditor([&](frmProcTemplate& window) {
    window.lstViewEvents.UserClick(Row(window, 1));
    desktop->QueueAnswer("Yes");
    window.cmdDeleteEvent.UserClick();
    EXPECT_TRUE(EventRows().empty());
    EXPECT_FALSE(window.cmdEditEvent.Enabled());
    EXPECT_FALSE(window.cmdDeleteEvent.Enabled());
    // With no event left, Cancel deletes the mail made for the first event, and that mail goes to
    // deleted items.
    window.cmdCancel.UserClick();
  });
  InList([&](frmProcTemplateList& window) {
    EXPECT_EQ(window.lstSeqTemplates.ListCount(), 1);
    window.cmdOK.UserClick();
  });

  Run();

  EXPECT_EQ(ProcessCount(), 0);
  EXPECT_EQ(DeletedCount(), 1);
}

TEST_F(ProcessEditorTest, SaveWithNoEventMakesTheProcessAndCloses) {
  StartNewProcess("  Renewals  ");
  InEditor([](frmProcTemplate& window) {
    window.txtNotes.UserType(" Yearly ");
    window.cmdSave.UserClick();
  });
  InList([&](frmProcTemplateList&) { EXPECT_EQ(ListedNames(), (Texts{"Renewals"})); });
  CloseList();

  Run();

  // Save trims the title and the notes: "  Renewals  " is stored as "Renewals" and " Yearly " as
  // "Yearly", and no event is needed.
  const auto process = OnlyProcess();
  EXPECT_EQ(process->Subject(), "Renewals");
  clsProcess stored;
  stored.BindProcessEmail(process);
  ASSERT_TRUE(stored.ProcessMailOpen());
  EXPECT_EQ(stored.strPNotes, "Yearly");
  EXPECT_EQ(stored.Count(), 0);
}

// The notes share the header row's column of 255 characters: the box takes no more, so a save
// never fails on them.
TEST_F(ProcessEditorTest, NotesStopAtWhatTheStoreKeeps) {
  StartNewProcess("Renewals");
  InEditor([](frmProcTemplate& window) {
    window.txtNotes.UserType(std::string(300, 'n'));
    EXPECT_EQ(window.txtNotes.Text().size(), 255u);
    window.cmdSave.UserClick();
  });
  CloseList();

  Run();

  clsProcess stored;
  stored.BindProcessEmail(OnlyProcess());
  ASSERT_TRUE(stored.ProcessMailOpen());
  EXPECT_EQ(stored.strPNotes, std::string(255, 'n'));
}

// The entry made with the first event carries the title of that moment; Save shows the saved
// one.
TEST_F(ProcessEditorTest, SaveRewritesANewProcessEntryWithTheSavedTitle) {
  StartNewProcess("Draft");
  AddEvent("First");
  InEditor([](frmProcTemplate& window) {
    window.txtTitle.SetText("Final name");
    window.cmdSave.UserClick();
  });
  InList([&](frmProcTemplateList& window) {
    // There is still one process row: Save rewrote the entry in place and kept its number 1
    // instead of adding a second entry.
    EXPECT_EQ(window.lstSeqTemplates.ListCount(), 2);
    EXPECT_EQ(window.lstSeqTemplates.List(1).substr(0, 10), "Final name");
    EXPECT_EQ(window.lstSeqTemplates.List(1).substr(500), "Index1EIndex");
  });
  CloseList();

  Run();

  EXPECT_EQ(OnlyProcess()->Subject(), "Final name");
}

// What one opening made is not the next opening's: its Cancel deletes nothing of the first,
// and its first event makes a process of its own.
TEST_F(ProcessEditorTest, AnEarlierOpeningsNewProcessPlaysNoPartInTheNext) {
  StartNewProcess("First");
  AddEvent("Kept");
  InEditor([](frmProcTemplate& window) { window.cmdCancel.UserClick(); });
  // An opening that adds nothing and is then cancelled must leave "First" alone.
  InList([](frmProcTemplateList& window) { window.cmdAdd.UserClick(); });
  InEditor([](frmProcTemplate& window) { window.cmdCancel.UserClick(); });
  StartNewProcess("Second");
  AddEvent("Own event");
  InEditor([](frmProcTemplate& window) { window.cmdCancel.UserClick(); });
  InList([&](frmProcTemplateList&) { EXPECT_EQ(ListedNames(), (Texts{"First", "Second"})); });
  CloseList();

  Run();

  ASSERT_EQ(ProcessCount(), 2);
  // Nothing went to deleted items, and each process holds only the event added in its own opening.
  EXPECT_EQ(DeletedCount(), 0);
  for (vb::Long index = 1; index <= 2; ++index) {
    const auto process = processFolder->Items()->Item(index);
    EXPECT_EQ(StoredEvents(process).size(), 1u) << process->Subject();
  }
}

TEST_F(ProcessEditorTest, OpeningAProcessListsItsEventsWithTheFirstSelected) {
  MakeProcess("Sales", {AllDay("Intro"), Marker("Call back", 2), Mailing("Quote", 1)});
  OpenRow(1);
  InEditor([&](frmProcTemplate& window) {
    EXPECT_EQ(window.txtTitle.Text(), "Sales");
    EXPECT_EQ(window.txtNotes.Text(), "Notes");
    EXPECT_EQ(EventRows(), (Texts{"1 | False | Intro", "2 | False | Call back [Marker Only]",
                                  "3 | True | Quote"}));
    // Opening selects row 1, so Up is off and Down is on. The Mailing event shows True in the
    // middle column, and the Marker event shows a suffix after its name.
    EXPECT_EQ(window.SelectedEventRow(), 1);
    EXPECT_FALSE(window.lstViewEvents.HideSelection());
    EXPECT_TRUE(window.cmdEditEvent.Enabled());
    EXPECT_TRUE(window.cmdDeleteEvent.Enabled());
    EXPECT_FALSE(window.cmdUpDown[0].Enabled());
    EXPECT_TRUE(window.cmdUpDown[1].Enabled());
    window.cmdCancel.UserClick();
  });
  CloseList();
  Run();
}

TEST_F(ProcessEditorTest, DeletingAnEventNumbersTheRowsAfresh) {
  const auto sales = MakeProcess("Sales", {AllDay("Intro"), AllDay("Call", 1), Marker("Check", 1)});
  OpenRow(1);
  InEditor([&](frmProcTemplate& window) {
    desktop->QueueAnswer("Yes");
    // No row is clicked, so the row selected on opening is the one deleted.
    window.cmdDeleteEvent.UserClick();
    EXPECT_EQ(EventRows(), (Texts{"1 | False | Call", "2 | False | Check [Marker Only]"}));
    EXPECT_EQ(window.SelectedEventRow(), 1);
    window.cmdCancel.UserClick();
  });
  CloseList();

  Run();

  EXPECT_EQ(Recorded("msgbox"),
            (Texts{"[36] Delete Event: Are you sure you want to delete the following event?\r\n"
                   "Event: Intro"}));
  // Cancel leaves the deletion in place because it was stored at once, and the stored numbers
  // start again from 1.
  EXPECT_EQ(StoredEvents(sales), (Texts{"1 Call", "2 Check"}));
}

struct MoveButtonCase {
  int rows;
  int selected;
  bool up;
  bool down;
};

TEST_F(ProcessEditorTest, UpAndDownFollowTheSelectedRow) {
  const std::vector<MoveButtonCase> cases = {
      {1, 1, false, false}, {3, 1, false, true}, {3, 2, true, true}, {3, 3, true, false}};
  for (const MoveButtonCase& test : cases) {
    std::vector<Event> events;
    for (int event = 1; event <= test.rows; ++event)
      events.push_back(AllDay("E" + std::to_string(event)));
    MakeProcess("Rows " + std::to_string(test.rows) + " at " + std::to_string(test.selected),
                events);
  }
  // The list sorts by name, and "Rows 1 at 1", "Rows 3 at 1", "Rows 3 at 2" and "Rows 3 at 3" sort
  // in case order, so case i sits in row i + 1.
  for (std::size_t index = 0; index < cases.size(); ++index) {
    const MoveButtonCase& test = cases[index];
    OpenRow(static_cast<int>(index) + 1);
    InEditor([test](frmProcTemplate& window) {
      SCOPED_TRACE(std::to_string(test.rows) + " rows, row " + std::to_string(test.selected));
      window.lstViewEvents.UserClick(Row(window, test.selected));
      EXPECT_EQ(window.cmdUpDown[0].Enabled(), test.up);
      EXPECT_EQ(window.cmdUpDown[1].Enabled(), test.down);
      window.cmdCancel.UserClick();
    });
  }
  CloseList();
  Run();
}

TEST_F(ProcessEditorTest, OnlyMovesInvolvingTheFirstRowWarnAndATickedBoxEndsTheWarnings) {
  MakeProcess("Sales", {AllDay("A"), AllDay("B", 1), AllDay("C", 1)});
  OpenRow(1);
  InEditor([&](frmProcTemplate& window) {
    // Between rows 2 and 3: the setting is not even read.
    window.lstViewEvents.UserClick(Row(window, 2));
    window.cmdUpDown[1].UserClick();
    EXPECT_EQ(EventRows(), (Texts{"1 | False | A", "2 | False | C", "3 | False | B"}));
    // The selection moves with the row, from row 2 to row 3.
    EXPECT_EQ(window.SelectedEventRow(), 3);
    EXPECT_EQ(WarningSetting(), "<none>");
    // Up on row 1 does nothing and warns of nothing.
    window.lstViewEvents.UserClick(Row(window, 1));
    // Up is off on row 1, so it is enabled by hand to reach its handler.
    window.cmdUpDown[0].SetEnabled(true);
    window.cmdUpDown[0].UserClick();
    EXPECT_EQ(EventRows()[0], "1 | False | A");
    // Row 1 down: the warning, after the setting was written as "0".
    window.cmdUpDown[1].UserClick();
  });
  // The warning window comes after the editor's steps; ticking its box and pressing OK writes "1".
  Then<frmWarnAlterEvents>([&](frmWarnAlterEvents& warning) {
    EXPECT_EQ(WarningSetting(), "0");
    EXPECT_EQ(warning.Caption(), "Changed order of events");
    EXPECT_EQ(warning.chkDoNotShowWarning.Value(), forms::vbUnchecked);
    warning.chkDoNotShowWarning.UserClick();
    warning.cmdOK.UserClick();
  });
  InEditor([&](frmProcTemplate& window) {
    EXPECT_EQ(WarningSetting(), "1");
    // The move itself went through regardless of the warning: C is now first.
    EXPECT_EQ(EventRows(), (Texts{"1 | False | C", "2 | False | A", "3 | False | B"}));
    // Back up into row 1: no warning any more.
    window.cmdUpDown[0].UserClick();
    EXPECT_EQ(EventRows(), (Texts{"1 | False | A", "2 | False | C", "3 | False | B"}));
    EXPECT_FALSE(WarnAlterEventsWindow()->IsLoaded());
    window.cmdCancel.UserClick();
  });
  CloseList();
  Run();
}

struct SettingCase {
  std::string stored;
  bool shown;
  std::string afterwards;
};

TEST_F(ProcessEditorTest, TheWarningSettingIsReadAsZeroUnlessItIsOne) {
  // Only the exact text "1" turns the warning off. An empty value, other words, a leading space
  // and "0" all show the warning, and each is written back as "0".
  const std::vector<SettingCase> cases = {{"", true, "0"},   {"yes", true, "0"},
                                          {" 1", true, "0"}, {"True", true, "0"},
                                          {"0", true, "0"},  {"1", false, "1"}};
  for (const SettingCase& test : cases) {
    SCOPED_TRACE("stored \"" + test.stored + "\"");
    settings::SaveInTitleSection(settings::blnNotNotifyWarningAlterEvents, test.stored);
    EXPECT_EQ(modProcess::ShowWarning(), test.shown);
    EXPECT_EQ(WarningSetting(), test.afterwards);
  }
}

TEST_F(ProcessEditorTest, ClosingTheWarningOtherwiseThanWithOkStoresNothing) {
  MakeProcess("Sales", {AllDay("A"), AllDay("B", 1)});
  OpenRow(1);
  InEditor([](frmProcTemplate& window) { window.cmdUpDown[1].UserClick(); });
  Then<frmWarnAlterEvents>([](frmWarnAlterEvents& warning) {
    warning.chkDoNotShowWarning.UserClick();
    // Closing the warning with the box ticked but without OK leaves the "0" that was written when
    // it was shown.
    warning.UserClose();
  });
  InEditor([](frmProcTemplate& window) { window.cmdCancel.UserClick(); });
  CloseList();
  Run();
  EXPECT_EQ(WarningSetting(), "0");
}

TEST_F(ProcessEditorTest, CancelDropsMovesThatNoLaterWriteStored) {
  const auto dropped = MakeProcess("Dropped", {AllDay("A"), AllDay("B", 1), AllDay("C", 1)});
  const auto kept = MakeProcess("Kept", {AllDay("A"), AllDay("B", 1), AllDay("C", 1)});
  OpenRow(1);
  InEditor([](frmProcTemplate& window) {
    window.lstViewEvents.UserClick(Row(window, 2));
    window.cmdUpDown[1].UserClick();
    window.cmdCancel.UserClick();
  });
  OpenRow(2);
  InEditor([](frmProcTemplate& window) {
    window.lstViewEvents.UserClick(Row(window, 2));
    window.cmdUpDown[1].UserClick();
  });
  // Adding an event stores the process, and the moved order with it, so the later Cancel keeps
  // both.
  AddEvent("D", "1");
  InEditor([](frmProcTemplate& window) { window.cmdCancel.UserClick(); });
  CloseList();

  Run();

  // The first process had only a move before Cancel, so its stored order is unchanged.
  EXPECT_EQ(StoredEvents(dropped), (Texts{"1 A", "2 B", "3 C"}));
  EXPECT_EQ(StoredEvents(kept), (Texts{"1 A", "2 C", "3 B", "4 D"}));
}

// With rows but none selected there is nothing to move, and nothing is asked.
TEST_F(ProcessEditorTest, UpAndDownWithNoSelectedRowDoNothing) {
  const auto sales = MakeProcess("Sales", {AllDay("A"), AllDay("B", 1)});
  OpenRow(1);
  InEditor([&](frmProcTemplate& window) {
    // The rows remain but none is selected; both buttons are enabled by hand so that both handlers
    // run.
    window.lstViewEvents.SetSelectedItem(nullptr);
    window.cmdUpDown[0].SetEnabled(true);
    window.cmdUpDown[1].SetEnabled(true);
    window.cmdUpDown[0].UserClick();
    window.cmdUpDown[1].UserClick();
    EXPECT_EQ(EventRows(), (Texts{"1 | False | A", "2 | False | B"}));
    // Nothing recomputes the buttons either, so Up stays enabled as it was set.
    EXPECT_TRUE(window.cmdUpDown[0].Enabled());
    window.cmdSave.UserClick();
  });
  CloseList();
  Run();
  // The setting was never read, so no warning was even considered.
  EXPECT_EQ(WarningSetting(), "<none>");
  EXPECT_EQ(StoredEvents(sales), (Texts{"1 A", "2 B"}));
}

// A Save refused for an offset on the first event stores nothing: neither the order of a move
// nor the title and notes; the editor stays open with what the person changed.
struct RefusedSaveCase {
  std::string name;
  std::vector<Event> events;
  int movedUp;  // the row moved up before Save; 0 for none
  // The rows the editor shows after the refusal.
  Texts rowsShown;
};

TEST_F(ProcessEditorTest, ASaveRefusedForTheFirstEventStoresNothing) {
  // Written as "1" so that moving a row into first place brings up no warning window.
  settings::SaveInTitleSection(settings::blnNotNotifyWarningAlterEvents, "1");
  const std::vector<RefusedSaveCase> cases = {
      {"a first event stored with an offset", {AllDay("Late start", 1)}, 0,
       {"1 | False | Late start"}},
      {"a later event moved up to the first place",
       {AllDay("First"), AllDay("Second", 2)},
       2,
       {"1 | False | Second", "2 | False | First"}},
  };
  // Each process and its body are kept so that the end of the test can show the store unchanged.
  std::vector<std::shared_ptr<outlook::Item>> processes;
  std::vector<std::string> bodies;
  for (const RefusedSaveCase& test : cases) {
    processes.push_back(MakeProcess(test.name, test.events));
    bodies.push_back(processes.back()->Body());
  }
  std::vector<std::string> entries;
  // The list entries are kept as well, to show that the refused Save rewrote none of them.
  InList([&](frmProcTemplateList& window) {
    for (int row = 1; row <= static_cast<int>(cases.size()); ++row) {
      entries.push_back(window.lstSeqTemplates.List(row));
    }
  });
  for (std::size_t index = 0; index < cases.size(); ++index) {
    const RefusedSaveCase& test = cases[index];
    OpenRow(static_cast<int>(index) + 1);
    InEditor([&, test](frmProcTemplate& window) {
      SCOPED_TRACE(test.name);
      // Cleared so that the message boxes checked belong to this case alone.
      transcript::Current().Clear();
      window.txtTitle.SetText("Renamed");
      window.txtNotes.SetText("Other notes");
      if (test.movedUp > 0) {
        window.lstViewEvents.UserClick(Row(window, test.movedUp));
        // Second, which has 2 days, moves into row 1, and Save then refuses it.
        window.cmdUpDown[0].UserClick();
      }
      window.cmdSave.UserClick();
      EXPECT_EQ(Recorded("msgbox"),
                (Texts{"[64] First event invalid - Scribbet: The first item in the sequence "
                       "must have Days After set to 0."}));
      EXPECT_TRUE(window.Visible());
      // After the refusal the first row is selected, and the moved order and the new title stay on
      // screen.
      EXPECT_EQ(window.SelectedEventRow(), 1);
      EXPECT_EQ(EventRows(), test.rowsShown);
      EXPECT_EQ(window.txtTitle.Text(), "Renamed");
      window.cmdCancel.UserClick();
    });
  }
  InList([&](frmProcTemplateList& window) {
    for (int row = 1; row <= static_cast<int>(cases.size()); ++row) {
      EXPECT_EQ(window.lstSeqTemplates.List(row), entries[static_cast<std::size_t>(row) - 1]);
    }
    window.cmdOK.UserClick();
  });

  Run();

  for (std::size_t index = 0; index < cases.size(); ++index) {
    SCOPED_TRACE(cases[index].name);
    // Rebuilds the order in which the events were made, numbered from 1, which the stored events
    // must still match.
    Texts order;
    for (const Event& event : cases[index].events) {
      order.push_back(std::to_string(order.size() + 1) + " " + event.subject);
    }
    EXPECT_EQ(StoredEvents(processes[index]), order);
    EXPECT_EQ(processes[index]->Subject(), cases[index].name);
    EXPECT_TRUE(processes[index]->Body() == bodies[index]) << "the stored process changed";
  }
}

// After a refused Save the person can put the order right and save: the title, the notes and
// the order of that moment are stored.
TEST_F(ProcessEditorTest, ASaveAfterARefusalStoresTheCorrectedProcess) {
  settings::SaveInTitleSection(settings::blnNotNotifyWarningAlterEvents, "1");
  const auto sales = MakeProcess("Sales", {AllDay("First"), AllDay("Second", 2), AllDay("Third", 1)});
  OpenRow(1);
  InEditor([&](frmProcTemplate& window) {
    window.txtTitle.SetText("Sales 2");
    window.txtNotes.SetText("Other notes");
    // Moving Second up puts it first with 2 days, so this Save is refused.
    window.lstViewEvents.UserClick(Row(window, 2));
    window.cmdUpDown[0].UserClick();
    window.cmdSave.UserClick();
    ASSERT_TRUE(window.Visible());
    // Second back down, then Third up above it.
    window.cmdUpDown[1].UserClick();
    window.lstViewEvents.UserClick(Row(window, 3));
    window.cmdUpDown[0].UserClick();
    EXPECT_EQ(EventRows(),
              (Texts{"1 | False | First", "2 | False | Third", "3 | False | Second"}));
    window.cmdSave.UserClick();
  });
  CloseList();

  Run();

  // The single box is the refusal; with the warning off, the moves bring up nothing.
  EXPECT_EQ(Recorded("msgbox").size(), 1u);
  EXPECT_EQ(sales->Subject(), "Sales 2");
  EXPECT_EQ(StoredEvents(sales), (Texts{"1 First", "2 Third", "3 Second"}));
  clsProcess stored;
  stored.BindProcessEmail(sales);
  ASSERT_TRUE(stored.ProcessMailOpen());
  EXPECT_EQ(stored.strPNotes, "Other notes");
  // Days stay with their events: Third, now in row 2, keeps 1, and Second, now in row 3, keeps 2.
  stored.SetAbsolutePosition("2");
  EXPECT_EQ(stored.lngDays, 1);
  stored.SetAbsolutePosition("3");
  EXPECT_EQ(stored.lngDays, 2);
}

TEST_F(ProcessEditorTest, SaveWithAnEmptyTitleAsksForOne) {
  StartNewProcess("   ");
  InEditor([](frmProcTemplate& window) {
    window.cmdSave.UserClick();
    // A title of blanks counts as empty, and the focus goes back to the title box.
    EXPECT_EQ(window.ActiveControl(), &window.txtTitle);
    window.cmdCancel.UserClick();
  });
  CloseList();
  Run();
  EXPECT_EQ(Recorded("msgbox"), (Texts{"[64] Empty Field! - Scribbet: The Title field is "
                                       "empty!\r\nPlease enter a title for the process."}));
  EXPECT_EQ(ProcessCount(), 0);
}

// Saving a new process without its folder makes nothing: no mail is left outside the folder.
TEST_F(ProcessEditorTest, SavingANewProcessWithoutTheFolderMakesNothing) {
  list()->Load();
  editor()->Load();
  // With the folder renamed, the save no longer finds it; the calls below show what it does then.
  processFolder->SetName("Moved away");
  bool created = false;
  std::string entryId;
  std::string storeId;
  vb::Long position = 0;

  // "<Add New>" as the key asks for a new process; the call fills in created, the two IDs and the
  // position.
  EXPECT_FALSE(modProcess::SaveProcessSettings("<Add New>", "", created, "Lost",
                                               *editor()->objProcess, entryId, storeId, position));

  EXPECT_FALSE(created);
  EXPECT_EQ(ProcessCount(), 0);
  // Neither the drafts folder nor the inbox received a mail.
  EXPECT_EQ(mailbox->DefaultFolder(outlook::olFolderDrafts)->Items()->Count(), 0);
  EXPECT_EQ(mailbox->DefaultFolder(outlook::olFolderInbox)->Items()->Count(), 0);
  EXPECT_EQ(list()->lstSeqTemplates.ListCount(), 1);
}

// A process that has its e-mail keeps name and notes; what needs the folder is reported.
TEST_F(ProcessEditorTest, SavingAStoredProcessWithoutTheFolderKeepsNameAndNotesAndSaysWhy) {
  const auto sales = MakeProcess("Sales");
  list()->Load();
  list()->lstSeqTemplates.SetListIndex(1);
  editor()->Load();
  processFolder->SetName("Moved away");
  bool created = false;
  std::string entryId;
  std::string storeId;
  vb::Long position = 0;

  // The key comes from the table, as the list would pass it.
  EXPECT_FALSE(modProcess::SaveProcessSettings(list()->GetProcessEIDSID(1), "Later notes", created,
                                               "Sales 2", *editor()->objProcess, entryId, storeId,
                                               position));

  // Although the call returns false, the mail's subject and its list entry, padded with spaces,
  // already carry the new name.
  EXPECT_EQ(sales->Subject(), "Sales 2");
  EXPECT_EQ(list()->lstSeqTemplates.List(1).substr(0, 8), "Sales 2 ");
  const Texts boxes = Recorded("msgbox");
  ASSERT_EQ(boxes.size(), 2u);
  // The first box starts with the folder message, and the second reports error 91 from
  // SaveProcessSettings.
  EXPECT_EQ(boxes[0].rfind("[16] Scribbet: Unable to load list from the folder ", 0), 0u);
  EXPECT_EQ(boxes[1],
            "[16] modProcess.SaveProcessSettings - Scribbet: Error 91: Object variable or With "
            "block variable not set");
}

// A name the list cannot pad is refused before the mail is made, so a second Save cannot make
// a second mail for the same process.
TEST_F(ProcessEditorTest, ANameLongerThanTheListCanShowIsRefusedBeforeAnythingIsMade) {
  list()->Load();
  editor()->Load();
  bool created = false;
  std::string entryId;
  std::string storeId;
  vb::Long position = 0;
  // 501 characters, one more than the 500 that the list pads names to.
  const std::string longName(501, 'n');

  // Two attempts show that the first refusal leaves nothing for the second to build on: created
  // stays false, and each attempt gives its own box.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(modProcess::SaveProcessSettings(
        "<Add New>", "", created, longName, *editor()->objProcess, entryId, storeId, position));
  }

  EXPECT_FALSE(created);
  EXPECT_EQ(ProcessCount(), 0);
  const Texts boxes = Recorded("msgbox");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].rfind("[48] Name Too Long - Scribbet: The process name is longer than the "
                           "500 characters",
                           0),
            0u)
      << boxes[0];
}

TEST_F(ProcessEditorTest, AnEmptyTitleGivesANewProcessTheStandInName) {
  list()->Load();
  editor()->Load();
  bool created = false;
  std::string entryId;
  std::string storeId;
  vb::Long position = 0;

  // An empty title with the notes "n" still saves and makes the process.
  EXPECT_TRUE(modProcess::SaveProcessSettings("<Add New>", "n", created, "", *editor()->objProcess,
                                              entryId, storeId, position));

  EXPECT_TRUE(created);
  // The position is 1, the only process row, and the returned entry ID is the new mail's.
  EXPECT_EQ(position, 1);
  EXPECT_EQ(OnlyProcess()->Subject(), "[No process name given]");
  EXPECT_EQ(OnlyProcess()->EntryID(), entryId);
  EXPECT_EQ(ListedNames(), (Texts{"[No"}));
}

}  // namespace
