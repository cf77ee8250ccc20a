#include "process/delete_process.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/items.h"

namespace {

// The process list window is not built yet: these tests cover the e-mail and the reports; the
// buttons and the list entry come with the window.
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

}  // namespace
