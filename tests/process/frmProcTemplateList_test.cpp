/*
 * Tests the window that lists the process mails from the process folder. Load fills a list box
 * whose row 0 is "<Add New>" and whose other rows hold a name padded to 500 characters, followed
 * by an "Index<n>EIndex" tag. The number n finds the mail's key in a table kept by
 * GetProcessEIDSID and SetProcessEIDSID. The tests check which buttons a selection enables, that
 * Delete asks once and removes mails from the bottom up, and that numbers stay with their mails
 * after a deletion. Most steps run through InList, which queues them until ShowProcessTemplateList
 * shows the window; QueueAnswer supplies the next message-box answer before the click that raises
 * it.
 */
#include "process/frmProcTemplateList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/outlook/constants.h"
#include "process/process_keys.h"
#include "process_windows_fixture.h"

namespace {

using process_windows_test::ProcessWindowsTest;
using Texts = std::vector<std::string>;

class ProcessListTest : public ProcessWindowsTest {
 protected:
  // Builds a key in the form the table stores: the entry ID, then the store ID, between the EID,
  // SID and ESID markers, as in "EIDAA,SIDBBESID" below.
  static std::string KeyOf(const std::shared_ptr<outlook::Item>& mail) {
    return "EID" + mail->EntryID() + ",SID" + mail->Parent()->StoreID() + "ESID";
  }
  // The key that the row's hidden number finds.
  std::string KeyOfRow(int row) const {
    // Reads the row's text, takes the number from its tag and looks that number up, so the tag and
    // the table are checked together.
    return list()->GetProcessEIDSID(modProcess::GetIndex(list()->lstSeqTemplates.List(row)));
  }
};

TEST_F(ProcessListTest, ListsTheMailsBySubjectNumberedInThatOrderSkippingOtherItems) {
  const auto support = MakeProcess("Support");
  outlook.AddItem(processFolder, outlook::olPost, "Announcement");
  const auto index = MakeProcess("Index of clients");
  const auto blank = MakeProcess("  ");
  const auto billing = MakeProcess("billing");

  list()->Load();

  forms::ListBox& entries = list()->lstSeqTemplates;
  ASSERT_EQ(entries.ListCount(), 5);
  EXPECT_EQ(entries.List(0), "<Add New>");
  // A blank subject sorts first and is shown under its stand-in name; the post takes no number.
  const std::vector<std::pair<std::string, std::shared_ptr<outlook::Item>>> expected = {
      {"[No process name given]", blank},
      {"billing", billing},
      {"Index of clients", index},
      {"Support", support}};
  // Rows sort by name without regard to case, so "billing" comes before "Index of clients". Row n
  // carries tag n, so numbers follow the sorted order and not the order in which the mails were
  // made.
  for (int row = 1; row <= 4; ++row) {
    SCOPED_TRACE(row);
    const std::string entry = entries.List(row);
    const std::string& name = expected[static_cast<std::size_t>(row - 1)].first;
    // The name is padded so that the tag always starts at character 500; "Index1EIndex" has 12
    // characters, so every entry is 512 long.
    EXPECT_EQ(entry.size(), 500 + std::string("Index1EIndex").size());
    EXPECT_EQ(entry.substr(0, name.size()), name);
    EXPECT_EQ(entry.substr(500), "Index" + std::to_string(row) + "EIndex");
    EXPECT_EQ(KeyOfRow(row), KeyOf(expected[static_cast<std::size_t>(row - 1)].second));
  }
  EXPECT_EQ(entries.ListIndex(), 0);
  EXPECT_TRUE(entries.Selected(0));
  EXPECT_GT(entries.HorizontalExtent(), 0);
  // Load leaves Delete on while processes exist, even with only "<Add New>" selected;
  // DisableEnableAddEdit, in the button table below, turns it off in that case.
  EXPECT_TRUE(list()->cmdAdd.Enabled());
  EXPECT_FALSE(list()->cmdEdit.Enabled());
  EXPECT_TRUE(list()->cmdDeleteProcess.Enabled());
}

TEST_F(ProcessListTest, AnEmptyFolderOffersOnlyANewProcess) {
  list()->Load();
  EXPECT_EQ(list()->lstSeqTemplates.ListCount(), 1);
  EXPECT_TRUE(list()->cmdAdd.Enabled());
  EXPECT_FALSE(list()->cmdEdit.Enabled());
  EXPECT_FALSE(list()->cmdDeleteProcess.Enabled());
}

TEST_F(ProcessListTest, TheKeyTableRefusesNumbersItNeverGave) {
  MakeProcess("Sales");
  list()->Load();
  // One mail gives the table one entry, number 1; 0, 2 and -1 all lie outside it and raise error
  // 9.
  for (const vb::Long number : {0, 2, -1}) {
    SCOPED_TRACE(number);
    try {
      list()->GetProcessEIDSID(number);
      ADD_FAILURE() << "no error";
    } catch (const vb::Error& error) {
      EXPECT_EQ(error.Number(), 9);
    }
  }
  // A new key is appended after the loaded one, and its number, 2, then finds it.
  EXPECT_EQ(list()->SetProcessEIDSID("EIDAA,SIDBBESID"), 2);
  EXPECT_EQ(list()->GetProcessEIDSID(2), "EIDAA,SIDBBESID");
}

// One row of the button table: how many processes the folder holds, the rows to select, the row to
// unselect (-1 for none), and the expected Edit and Delete states.
struct ButtonCase {
  std::string name;
  int processes;
  // Selected one after the other (each takes the focus), then `cleared` loses its selection
  // but keeps the focus.
  std::vector<int> selectedRows;
  int cleared;
  bool edit;
  bool remove;
};

TEST_F(ProcessListTest, ButtonStatesFollowTheSelectedProcessRows) {
  // Across these cases, Edit is on just where exactly one process row is selected and the focus is
  // on a process row. Delete is off with one selected process and the focus on "<Add New>", but
  // stays on when several are selected.
  const std::vector<ButtonCase> cases = {
      {"no process", 0, {0}, -1, false, false},
      {"nothing selected", 2, {1}, 1, false, false},
      {"only <Add New> selected", 2, {0}, -1, false, false},
      {"one process, focused on it", 2, {1}, -1, true, true},
      {"one process, focus on <Add New>", 2, {1, 0}, -1, false, false},
      {"one process, focus on an unselected row", 3, {1, 2}, 2, true, true},
      {"two processes", 3, {1, 2}, -1, false, true},
      {"three processes, focus on <Add New>", 3, {1, 2, 3, 0}, -1, false, true},
  };
  for (const ButtonCase& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case starts from an unloaded window and an empty folder. Items are deleted from the
    // last index down because each deletion shifts the later ones forward.
    list()->Unload();
    for (vb::Long index = processFolder->Items()->Count(); index >= 1; --index) {
      processFolder->Items()->Item(index)->Delete();
    }
    for (int process = 0; process < test.processes; ++process) {
      MakeProcess("Process " + std::to_string(process));
    }
    forms::ListBox& entries = list()->lstSeqTemplates;
    // Load selects row 0, so it is cleared first and the case alone decides the selection.
    entries.SetSelected(0, false);
    for (const int row : test.selectedRows) entries.SetSelected(row, true);
    if (test.cleared >= 0) entries.SetSelected(test.cleared, false);

    // Called directly, so the button states come from the selection alone and not from Load.
    list()->DisableEnableAddEdit();

    EXPECT_TRUE(list()->cmdAdd.Enabled());
    EXPECT_EQ(list()->cmdEdit.Enabled(), test.edit);
    EXPECT_EQ(list()->cmdDeleteProcess.Enabled(), test.remove);
  }
}

TEST_F(ProcessListTest, DeletingSeveralAsksOnceAndGoesFromTheBottomUp) {
  const auto alpha = MakeProcess("Alpha");
  const auto beta = MakeProcess("Beta");
  const auto gamma = MakeProcess("Gamma");
  Texts deletedInOrder;
  InList([&](frmProcTemplateList& window) {
    // Rows 1 and 3 are Alpha and Gamma; Beta in row 2 stays unselected.
    window.lstSeqTemplates.UserSelect(1);
    window.lstSeqTemplates.SetSelected(3, true);
    desktop->QueueAnswer("Yes");
    // One confirmation covers both rows; the answer was queued before the click that needs it.
    window.cmdDeleteProcess.UserClick();
    window.cmdOK.UserClick();
  });

  ShowProcessTemplateList();

  EXPECT_EQ(ProcessCount(), 1);
  EXPECT_EQ(processFolder->Items()->Item(1)->Subject(), "Beta");
  const auto deleted = mailbox->DefaultFolder(outlook::olFolderDeletedItems)->Items();
  ASSERT_EQ(deleted->Count(), 2);
  // The further one down the list went first.
  EXPECT_EQ(deleted->Item(1)->Subject(), "Gamma");
  EXPECT_EQ(deleted->Item(2)->Subject(), "Alpha");
  const Texts boxes = Recorded("msgbox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0],
            "[36] Delete Process: Are you sure you want to delete the following item(s)?");
}

TEST_F(ProcessListTest, AnsweringNoOrFocusingAddNewDeletesNothing) {
  MakeProcess("Alpha");
  MakeProcess("Beta");
  InList([&](frmProcTemplateList& window) {
    window.lstSeqTemplates.UserSelect(1);
    // The first click gets No, so both mails stay.
    desktop->QueueAnswer("No");
    window.cmdDeleteProcess.UserClick();
    // Processes selected, but the focus on "<Add New>": nothing, not even a question.
    window.lstSeqTemplates.SetSelected(2, true);
    window.lstSeqTemplates.SetSelected(0, true);
    window.cmdDeleteProcess.UserClick();
    // Only "<Add New>" selected, the focus on a process row: the question, and then nothing.
    // (The selection leaves Delete disabled; the handler is reached as if it were not.)
    window.lstSeqTemplates.UserSelect(0);
    // Selecting and then unselecting row 1 puts the focus on a process row while only "<Add New>"
    // stays selected.
    window.lstSeqTemplates.SetSelected(1, true);
    window.lstSeqTemplates.SetSelected(1, false);
    window.cmdDeleteProcess.SetEnabled(true);
    desktop->QueueAnswer("Yes");
    window.cmdDeleteProcess.UserClick();
    window.cmdOK.UserClick();
  });

  ShowProcessTemplateList();

  EXPECT_EQ(ProcessCount(), 2);
  // Two boxes: the first and third clicks ask, and the second asks nothing.
  EXPECT_EQ(Recorded("msgbox").size(), 2u);
}

TEST_F(ProcessListTest, AfterADeletionTheOtherRowsKeepTheirNumbersAndOpenTheirOwnProcess) {
  MakeProcess("Alpha");
  MakeProcess("Beta");
  MakeProcess("Gamma");
  std::string openedTitle;
  InList([&](frmProcTemplateList& window) {
    window.lstSeqTemplates.UserSelect(2);
    desktop->QueueAnswer("Yes");
    window.cmdDeleteProcess.UserClick();
    EXPECT_EQ(ListedNames(), (Texts{"Alpha", "Gamma"}));
    // Gamma, now in row 2, keeps the number 3 that Load gave it. The table is not renumbered, so
    // the double-click still finds Gamma.
    EXPECT_EQ(modProcess::GetIndex(window.lstSeqTemplates.List(2)), 3);
    window.lstSeqTemplates.UserDoubleClick(2);
  });
  InEditor([&](frmProcTemplate& window) {
    openedTitle = window.txtTitle.Text();
    window.cmdCancel.UserClick();
  });
  InList([](frmProcTemplateList& window) { window.cmdOK.UserClick(); });

  ShowProcessTemplateList();

  EXPECT_EQ(openedTitle, "Gamma");
  EXPECT_EQ(driver.PendingActions(), 0u);
}

// A name holding the word Index still finds its own number, so it opens and deletes like any.
TEST_F(ProcessListTest, ANameHoldingIndexOpensAndDeletesItsOwnProcess) {
  MakeProcess("Alpha");
  const auto index = MakeProcess("Index 7 of clients Index");
  std::string openedTitle;
  InList([&](frmProcTemplateList& window) {
    window.lstSeqTemplates.UserSelect(2);
    window.cmdEdit.UserClick();
  });
  InEditor([&](frmProcTemplate& window) {
    openedTitle = window.txtTitle.Text();
    window.cmdCancel.UserClick();
  });
  InList([](frmProcTemplateList& window) {
    // The row chosen before Edit is still selected after the editor closes, so Delete removes that
    // process.
    window.cmdDeleteProcess.UserClick();
    window.cmdOK.UserClick();
  });
  // Queued before the window is shown; the Delete click inside it takes this answer.
  desktop->QueueAnswer("Yes");

  ShowProcessTemplateList();

  EXPECT_EQ(openedTitle, "Index 7 of clients Index");
  EXPECT_EQ(ProcessCount(), 1);
  EXPECT_EQ(processFolder->Items()->Item(1)->Subject(), "Alpha");
}

TEST_F(ProcessListTest, EditWithNothingSelectedAsksForAProcess) {
  MakeProcess("Alpha");
  InList([](frmProcTemplateList& window) {
    window.lstSeqTemplates.SetSelected(0, false);
    // Edit is off with nothing selected, so it is enabled by hand to reach its handler.
    window.cmdEdit.SetEnabled(true);
    window.cmdEdit.UserClick();
    window.cmdOK.UserClick();
  });
  ShowProcessTemplateList();
  EXPECT_EQ(Recorded("msgbox"),
            (Texts{"[64] Invalid Process - Scribbet: Select a valid process to edit!"}));
}

// Enter in the list presses the default button, which closes the window.
TEST_F(ProcessListTest, EnterInTheListClosesTheWindow) {
  MakeProcess("Alpha");
  InList([](frmProcTemplateList& window) {
    window.lstSeqTemplates.UserSelect(1);
    // Row 1 is selected, yet Enter closes the list without opening the editor.
    forms::TheDesktop().SendKeys("{ENTER}");
  });
  ShowProcessTemplateList();
  EXPECT_FALSE(list()->IsLoaded());
  EXPECT_FALSE(editor()->IsLoaded());
}

}  // namespace
