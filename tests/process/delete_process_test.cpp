#include "process/delete_process.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/items.h"
#include "process/frmProcTemplateList.h"

namespace {

// Most tests run without the process list window loaded: the e-mail and the reports. The last
// ones open the list, whose row and buttons follow the deletion.
class DeleteProcessTest : public addin_test::AddinTest {
 protected:
  DeleteProcessTest() {
    processFolder = outlook.AddFolder(
        outlook.AddFolder(outlook.AddFolder(mailbox->RootFolder(), "Tessaly Settings"), "Scribbet"),
        "Process");
    sales = outlook.AddMail(processFolder, "Sales");
    outlook.AddMail(processFolder, "Support");
  }

  static std::string KeyOf(const std::shared_ptr<outlook::memory::Item>& mail) {
    return "EID" + mail->EntryID() + ",SID" + mail->Parent()->StoreID() + "ESID";
  }

  static vb::Long CountIn(const std::shared_ptr<outlook::memory::Folder>& folder) {
    return folder->Items()->Count();
  }

  std::shared_ptr<outlook::memory::Folder> DeletedItems() const {
    return mailbox->DefaultFolder(outlook::olFolderDeletedItems);
  }

  std::shared_ptr<outlook::memory::Folder> processFolder;
  std::shared_ptr<outlook::memory::Item> sales;
};

TEST_F(DeleteProcessTest, MovesTheProcessEmailToDeletedItemsAndAsksNothing) {
  modProcess::DeleteProcess(KeyOf(sales), 1);

  EXPECT_EQ(CountIn(processFolder), 1);
  EXPECT_EQ(CountIn(DeletedItems()), 1);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(DeleteProcessTest, EachCallDeletesOnlyTheEmailOfItsKey) {
  const std::shared_ptr<outlook::memory::Item> extra = outlook.AddMail(processFolder, "Extra");
  modProcess::DeleteProcess(KeyOf(extra), 3);
  modProcess::DeleteProcess(KeyOf(sales), 1);
  ASSERT_EQ(CountIn(processFolder), 1);
  EXPECT_EQ(processFolder->Items()->Item(1)->Subject(), "Support");
  EXPECT_EQ(CountIn(DeletedItems()), 2);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(DeleteProcessTest, AKeyThatNamesNoItemIsReportedAndDeletesNothing) {
  modProcess::DeleteProcess("EID00000000FFFF,SID" + processFolder->StoreID() + "ESID", 1);

  EXPECT_EQ(CountIn(processFolder), 2);
  EXPECT_EQ(CountIn(DeletedItems()), 0);
  const std::vector<std::string> reports = Recorded("msgbox");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].rfind("[16] modProcess.DeleteProcess - Scribbet: Error ", 0), 0u)
      << reports[0];
}

// The split reports the damaged key; the fetch with the ids it could not fill fails in turn.
TEST_F(DeleteProcessTest, ADamagedKeyIsReportedByTheSplitAndTheDeleteAndDeletesNothing) {
  modProcess::DeleteProcess("EID" + sales->EntryID() + "SID" + processFolder->StoreID(), 1);

  EXPECT_EQ(CountIn(processFolder), 2);
  const std::vector<std::string> reports = Recorded("msgbox");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].rfind("[16] modProcess.GetEntryIDStoreID - Scribbet: Error 5: ", 0), 0u)
      << reports[0];
  EXPECT_EQ(reports[1].rfind("[16] modProcess.DeleteProcess - Scribbet: Error ", 0), 0u)
      << reports[1];
}

// Without the process folder the e-mail is still found by its ids and deleted; what is left
// cannot be counted, which is reported after the person is told the folder is missing.
TEST_F(DeleteProcessTest, WithTheProcessFolderMissingTheEmailIsStillDeleted) {
  processFolder->SetName("Old processes");

  modProcess::DeleteProcess(KeyOf(sales), 1);

  EXPECT_EQ(CountIn(processFolder), 1);
  EXPECT_EQ(CountIn(DeletedItems()), 1);
  const std::vector<std::string> reports = Recorded("msgbox");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].rfind("[16] Scribbet: Unable to load list from the folder ", 0), 0u)
      << reports[0];
  EXPECT_EQ(reports[1],
            "[16] modProcess.DeleteProcess - Scribbet: Error 91: Object variable or "
            "With block variable not set");
}

struct ButtonsAfterDeletion {
  std::string name;
  bool deleteBoth;
  bool add;
  bool edit;
  bool remove;
};

// The last process gone: only Add is left. One of several gone: Delete stays, and Add and Edit
// keep what they had.
TEST_F(DeleteProcessTest, TheListLosesTheRowAndItsButtonsFollowWhatIsLeft) {
  const std::vector<ButtonsAfterDeletion> cases = {
      {"one of two", false, false, true, true},
      {"both", true, true, false, false},
  };
  for (const ButtonsAfterDeletion& test : cases) {
    SCOPED_TRACE(test.name);
    const auto list = ProcTemplateListWindow();
    list->Unload();
    while (CountIn(processFolder) < 2) outlook.AddMail(processFolder, "Extra");
    list->Load();
    list->cmdAdd.SetEnabled(false);
    list->cmdEdit.SetEnabled(true);
    list->cmdDeleteProcess.SetEnabled(false);
    const std::string lastKey = list->GetProcessEIDSID(2);

    modProcess::DeleteProcess(lastKey, 2);
    if (test.deleteBoth) modProcess::DeleteProcess(list->GetProcessEIDSID(1), 1);

    EXPECT_EQ(list->lstSeqTemplates.ListCount(), test.deleteBoth ? 1 : 2);
    EXPECT_EQ(list->cmdAdd.Enabled(), test.add);
    EXPECT_EQ(list->cmdEdit.Enabled(), test.edit);
    EXPECT_EQ(list->cmdDeleteProcess.Enabled(), test.remove);
    EXPECT_TRUE(Recorded("msgbox").empty());
  }
}

// A position the list does not have is reported after the e-mail has gone.
TEST_F(DeleteProcessTest, APositionOutsideTheListIsReportedAfterTheDeletion) {
  const auto list = ProcTemplateListWindow();
  list->Load();

  modProcess::DeleteProcess(KeyOf(sales), 7);

  EXPECT_EQ(CountIn(processFolder), 1);
  EXPECT_EQ(list->lstSeqTemplates.ListCount(), 3);
  const std::vector<std::string> reports = Recorded("msgbox");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].rfind("[16] modProcess.DeleteProcess - Scribbet: Error ", 0), 0u)
      << reports[0];
}

}  // namespace
