// Injected faults: every failure path of the add-in can be made to run.
#include <gtest/gtest.h>

#include "error_number.h"
#include "platform/outlook/errors.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/error.h"

namespace {

using test_support::ErrorNumberOf;
namespace memory = outlook::memory;

// Members build in declaration order: one Exchange mailbox, a Templates folder under its root with
// one mail, then the application's session.
class OutlookFaults : public ::testing::Test {
 protected:
  memory::Builder outlook;
  std::shared_ptr<memory::Store> mailbox = outlook.ExchangeMailbox();
  std::shared_ptr<memory::Folder> templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
  std::shared_ptr<memory::Item> mail = outlook.AddMail(templates, "Quote");
  std::shared_ptr<outlook::Namespace> session = outlook.App()->Session();
};

TEST_F(OutlookFaults, AnItemMemberFailsWithTheChosenErrorWhereverTheItemGoes) {
  // A lasting fault: each call of the named member raises this number and description until it is
  // cleared.
  mail->Faults().Inject("EntryID", -2147221241, "The message is encrypted.");
  try {
    mail->EntryID();
    // Reached only if EntryID returned normally; ADD_FAILURE records the failure and lets the test
    // go on.
    ADD_FAILURE() << "no error raised";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), -2147221241);
    EXPECT_EQ(error.Description(), "The message is encrypted.");
  }
  EXPECT_EQ(mail->Subject(), "Quote");  // the other members still work

  // Reading and writing share the name; a moved item takes its faults along.
  mail->Faults().Inject("Subject", 70);
  EXPECT_EQ(ErrorNumberOf([&] { mail->SetSubject("New"); }), 70);
  const auto moved = mail->Move(session->GetDefaultFolder(outlook::olFolderInbox));
  // The item Move returns still raises the Subject fault set before the move.
  EXPECT_EQ(ErrorNumberOf([&] { moved->Subject(); }), 70);
}

TEST_F(OutlookFaults, SaveMoveAndDeleteCanBeRefused) {
  mail->Faults().Inject("Save", 5);
  mail->Faults().Inject("Move", -2147352567);
  mail->Faults().Inject("Delete", 70);
  EXPECT_EQ(ErrorNumberOf([&] { mail->Save(); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] { mail->Move(session->GetDefaultFolder(outlook::olFolderInbox)); }),
            -2147352567);
  EXPECT_EQ(ErrorNumberOf([&] { mail->Delete(); }), 70);
  // Each refused call left the mail in place, so the folder still holds one item.
  EXPECT_EQ(templates->Items()->Count(), 1);

  // Only the Delete fault is removed; the Save and Move faults stay set.
  mail->Faults().Clear("Delete");
  mail->Delete();
  EXPECT_EQ(templates->Items()->Count(), 0);
}

TEST_F(OutlookFaults, AOnceOnlyFaultRefusesTheNextCallAlone) {
  // A once-only fault raises on the next Save and is then spent.
  mail->Faults().InjectOnce("Save", outlook::kItemChangedSinceOpened, "The object was changed.");
  try {
    mail->Save();
    ADD_FAILURE() << "no error raised";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), outlook::kItemChangedSinceOpened);
    EXPECT_EQ(error.Description(), "The object was changed.");
  }
  mail->SetSubject("Saved");
  mail->Save();
  // Outlook collections count from 1, so Item(1) is the only mail in the folder.
  EXPECT_EQ(templates->Items()->Item(1)->Subject(), "Saved");

  // A lasting fault of the same member takes the once-only one's place.
  mail->Faults().InjectOnce("Save", 5);
  mail->Faults().Inject("Save", 70);
  // Two calls both raising 70 show the once-only 5 was replaced, not left to fire first.
  EXPECT_EQ(ErrorNumberOf([&] { mail->Save(); }), 70);
  EXPECT_EQ(ErrorNumberOf([&] { mail->Save(); }), 70);
}

TEST_F(OutlookFaults, AFolderCanRefuseItsItemCountAndNewSubFolders) {
  // A dotted name aims the fault at a member of a child collection.
  templates->Faults().Inject("Items.Count", -2147024891, "You do not have permission.");
  templates->Faults().Inject("Folders.Add", -2147352567);
  const auto items = templates->Items();  // the collection itself is still handed out
  EXPECT_EQ(ErrorNumberOf([&] { items->Count(); }), -2147024891);
  // Only Count was faulted; Item on the same collection still works.
  EXPECT_EQ(ErrorNumberOf([&] { items->Item(1); }), 0);
  EXPECT_EQ(ErrorNumberOf([&] { templates->Folders()->Add("Sub"); }), -2147352567);
}

TEST_F(OutlookFaults, AStoreCanRefuseToOpenItsFoldersAndItems) {
  const auto shared = outlook.ExchangeMailbox("Mailbox - Team");
  const auto sharedTemplates = outlook.AddFolder(shared->RootFolder(), "Shared Templates");
  const auto sharedMail = outlook.AddMail(sharedTemplates, "Team quote");
  // Faults on the second store fire when a namespace lookup reaches that store.
  shared->Faults().Inject("GetFolderFromID", -2147221219,
                          "Network problems are preventing connection.");
  shared->Faults().Inject("GetItemFromID", -2147221219);

  EXPECT_EQ(ErrorNumberOf(
                [&] { session->GetFolderFromID(sharedTemplates->EntryID(), shared->StoreID()); }),
            -2147221219);
  // No store id is given, yet the search still reaches the faulted store.
  EXPECT_EQ(ErrorNumberOf([&] { session->GetItemFromID(sharedMail->EntryID()); }), -2147221219);
  // The other store is not affected.
  EXPECT_EQ(session->GetFolderFromID(templates->EntryID()), templates);
}

TEST_F(OutlookFaults, TheNamespaceAndTheApplicationCanFailTheirMembers) {
  // A fault set on the application's Mailbox is raised by the session's GetDefaultFolder.
  outlook.App()->Mailbox()->Faults().Inject("GetDefaultFolder", 5);
  outlook.App()->Faults().Inject("ActiveInspector", 91);
  EXPECT_EQ(ErrorNumberOf([&] { session->GetDefaultFolder(outlook::olFolderInbox); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] { outlook.App()->ActiveInspector(); }), 91);
  // ActiveExplorer has no fault, so it raises nothing.
  EXPECT_EQ(ErrorNumberOf([&] { outlook.App()->ActiveExplorer(); }), 0);
}

}  // namespace
