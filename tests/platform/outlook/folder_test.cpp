/*
 * Checks the in-memory Outlook folder model built by memory::Builder: parent chains and folder
 * paths, the namespace's list of stores and its default folders, adding, moving, deleting and
 * finding folders by ID, and item numbering. Each test gets a fresh fixture with one Exchange
 * mailbox, a two-level chain of folders under its root, and the MAPI namespace of the same
 * builder's application. Results are compared with the shared_ptr the builder handed out, so the
 * model must return that same object for the same folder. Failures are checked by the number
 * ErrorNumberOf reads from what is thrown.
 */
#include "platform/outlook/folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "error_number.h"
#include "platform/outlook/errors.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/error.h"

namespace {

using test_support::ErrorNumberOf;
namespace memory = outlook::memory;

// Members are initialised in declaration order, so the builder exists before the mailbox, and each
// folder's parent already exists when the folder is added under it.
class OutlookFolders : public ::testing::Test {
 protected:
  memory::Builder outlook;
  std::shared_ptr<memory::Store> mailbox = outlook.ExchangeMailbox("Mailbox - Jane Smith");
  std::shared_ptr<memory::Folder> settings =
      outlook.AddFolder(mailbox->RootFolder(), "Corbell Settings");
  std::shared_ptr<memory::Folder> templates = outlook.AddFolder(settings, "Scribbet");
  std::shared_ptr<outlook::Namespace> session = outlook.App()->GetNamespace("MAPI");
};

TEST_F(OutlookFolders, ParentWalkEndsAtTheNamespaceAboveTheRootFolder) {
  std::vector<std::string> names;
  std::shared_ptr<outlook::Folder> folder = templates;
  outlook::FolderParent parent = folder->Parent();
  names.push_back(folder->Name());
  // The walk goes on while Parent() holds a Folder and stops at the first other alternative. The
  // assertions below require that alternative to be the session namespace, so the store's root
  // folder is the last name collected.
  while (const auto* above = std::get_if<std::shared_ptr<outlook::Folder>>(&parent)) {
    folder = *above;
    names.push_back(folder->Name());
    parent = folder->Parent();
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"Scribbet", "Corbell Settings", "Mailbox - Jane Smith"}));
  ASSERT_TRUE(std::holds_alternative<std::shared_ptr<outlook::Namespace>>(parent));
  EXPECT_EQ(std::get<std::shared_ptr<outlook::Namespace>>(parent), session);
  // A path is two backslashes, the root folder's name, then each folder below it after one
  // backslash. Every backslash is doubled in the C++ literal.
  EXPECT_EQ(templates->FolderPath(), "\\\\Mailbox - Jane Smith\\Corbell Settings\\Scribbet");
  // The root's own path is just the prefix and the store name, with no trailing separator.
  EXPECT_EQ(mailbox->RootFolder()->FolderPath(), "\\\\Mailbox - Jane Smith");
}

TEST_F(OutlookFolders, NamespaceShowsEachStoreByItsRootFolderAndTheDefaultFolders) {
  // This second store is added after the fixture's mailbox, so it is listed second in the
  // namespace's Folders, which counts from 1.
  outlook.PersonalFolders("Personal Folders",
                          "C:\\Users\\jsmith\\Documents\\Outlook\\Personal.pst");
  const auto roots = session->Folders();
  ASSERT_EQ(roots->Count(), 2);
  EXPECT_EQ(roots->Item(1)->Name(), "Mailbox - Jane Smith");
  EXPECT_EQ(roots->Item(2)->Name(), "Personal Folders");
  EXPECT_NE(roots->Item(1)->StoreID(), roots->Item(2)->StoreID());
  // An index one past the end raises kOutlookException; it does not return null.
  EXPECT_EQ(ErrorNumberOf([&] { roots->Item(3); }), outlook::kOutlookException);

  // The default folders are the first store's.
  EXPECT_EQ(session->GetDefaultFolder(outlook::olFolderInbox)->FolderPath(),
            "\\\\Mailbox - Jane Smith\\Inbox");
  // A calendar default folder reports appointments as its default item type, the same mapping that
  // Folders()->Add uses in the test below.
  EXPECT_EQ(session->GetDefaultFolder(outlook::olFolderCalendar)->DefaultItemType(),
            outlook::olAppointmentItem);
}

TEST_F(OutlookFolders, AStoreWithoutADefaultFolderRaisesNotFoundForIt) {
  // A separate builder starts from an empty store, so the only default folders are those added
  // with AddDefaultFolder.
  memory::Builder bare;
  auto store = bare.EmptyStore("Mailbox - Jane Smith", memory::StoreKind::ExchangeMailbox);
  bare.AddDefaultFolder(*store, outlook::olFolderInbox, "Inbox");
  // The fixture passes "MAPI" and this test passes "mapi", and both give a working namespace.
  const auto mapi = bare.App()->GetNamespace("mapi");
  EXPECT_EQ(mapi->GetDefaultFolder(outlook::olFolderInbox)->Name(), "Inbox");
  // Asking for a default kind the store lacks raises kObjectNotFound; it does not return null.
  EXPECT_EQ(ErrorNumberOf([&] { mapi->GetDefaultFolder(outlook::olFolderJunk); }),
            outlook::kObjectNotFound);
}

TEST_F(OutlookFolders, AddTakesTheParentsKindOrTheOneAskedForAndRefusesATakenName) {
  // Each case pairs the optional kind passed to Add with the item type and message class the new
  // folder should report. With no kind, the new folder takes the parent's kind, and the parent
  // here is a mail folder.
  struct Case {
    std::optional<outlook::OlDefaultFolders> type;
    outlook::OlItemType itemType;
    const char* messageClass;
  } cases[] = {{std::nullopt, outlook::olMailItem, "IPM.Note"},
               {outlook::olFolderCalendar, outlook::olAppointmentItem, "IPM.Appointment"},
               {outlook::olFolderTasks, outlook::olTaskItem, "IPM.Task"},
               {outlook::olFolderContacts, outlook::olContactItem, "IPM.Contact"},
               {outlook::olFolderNotes, outlook::olNoteItem, "IPM.StickyNote"},
               {outlook::olFolderInbox, outlook::olMailItem, "IPM.Note"}};
  int number = 0;
  for (const Case& c : cases) {
    // The pre-increment numbers the names from "Folder 1" to "Folder 6", so no two collide with
    // the taken-name rule, and the number also labels a failing case.
    const auto folder = templates->Folders()->Add("Folder " + std::to_string(++number), c.type);
    EXPECT_EQ(folder->DefaultItemType(), c.itemType) << number;
    EXPECT_EQ(folder->DefaultMessageClass(), c.messageClass) << number;
  }
  EXPECT_EQ(templates->Folders()->Count(), 6);

  try {
    // This name matches the existing child only when letter case is ignored, and that still counts
    // as taken.
    settings->Folders()->Add("SCRIBBET");
    // The line is reached only when Add returns. ADD_FAILURE records the failure without ending
    // the test.
    ADD_FAILURE() << "a taken name was accepted";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), outlook::kOutlookException);
    EXPECT_EQ(error.Description(), "Cannot create the folder.");
  }
  // The refused Add leaves the parent with its one original child.
  EXPECT_EQ(settings->Folders()->Count(), 1);
}

TEST_F(OutlookFolders, IdsFindAFolderThatWasRenamedOrMovedButNotOneDeletedForGood) {
  // Both IDs are read once, before any change. The lookups after the rename and the move show that
  // the IDs stay valid and lead to the folder wherever it now sits.
  const std::string entryId = templates->EntryID();
  const std::string storeId = templates->StoreID();
  EXPECT_EQ(session->GetFolderFromID(entryId, storeId), templates);
  // The store ID can be left out when looking up a folder.
  EXPECT_EQ(session->GetFolderFromID(entryId), templates);

  templates->SetName("Templates");
  EXPECT_EQ(session->GetFolderFromID(entryId, storeId)->FolderPath(),
            "\\\\Mailbox - Jane Smith\\Corbell Settings\\Templates");

  // Moving the folder takes it out of its old parent, which leaves that parent with no children.
  templates->MoveTo(session->GetDefaultFolder(outlook::olFolderInbox));
  EXPECT_EQ(session->GetFolderFromID(entryId, storeId)->FolderPath(),
            "\\\\Mailbox - Jane Smith\\Inbox\\Templates");
  EXPECT_EQ(settings->Folders()->Count(), 0);

  // Deleting moves it into Deleted Items; deleting it there removes it.
  templates->Delete();
  EXPECT_EQ(session->GetFolderFromID(entryId, storeId)->FolderPath(),
            "\\\\Mailbox - Jane Smith\\Deleted Items\\Templates");
  // The second Delete acts on the copy in Deleted Items and removes the folder for good. After
  // that, lookup by ID raises kObjectNotFound and any read through the old reference raises
  // kItemMovedOrDeleted.
  templates->Delete();
  EXPECT_EQ(ErrorNumberOf([&] { session->GetFolderFromID(entryId, storeId); }),
            outlook::kObjectNotFound);
  EXPECT_EQ(ErrorNumberOf([&] { templates->Name(); }), outlook::kItemMovedOrDeleted);
}

TEST_F(OutlookFolders, UnknownIdsAndAnotherStoresIdFindNothing) {
  // An entry ID is looked up only within the store that is given. A real folder's entry ID paired
  // with another store's ID finds nothing, and so do an unknown entry ID and an unknown store ID.
  const auto other = outlook.PersonalFolders("Personal Folders", "C:\\Users\\jsmith\\Personal.pst");
  EXPECT_EQ(ErrorNumberOf([&] { session->GetFolderFromID("00000000FFFF"); }),
            outlook::kObjectNotFound);
  EXPECT_EQ(
      ErrorNumberOf([&] { session->GetFolderFromID(templates->EntryID(), other->StoreID()); }),
      outlook::kObjectNotFound);
  EXPECT_EQ(ErrorNumberOf([&] { session->GetFolderFromID(templates->EntryID(), "0000BAD"); }),
            outlook::kObjectNotFound);
}

TEST_F(OutlookFolders, TheRootAndTheDefaultFoldersCannotBeDeleted) {
  // Both refusals raise kOutlookException, and nothing is moved into Deleted Items.
  EXPECT_EQ(ErrorNumberOf([&] { mailbox->RootFolder()->Delete(); }), outlook::kOutlookException);
  EXPECT_EQ(ErrorNumberOf([&] { session->GetDefaultFolder(outlook::olFolderInbox)->Delete(); }),
            outlook::kOutlookException);
}

TEST_F(OutlookFolders, ItemsAreNumberedFromOne) {
  outlook.AddMail(templates, "First");
  outlook.AddMail(templates, "Second");
  const auto items = templates->Items();
  ASSERT_EQ(items->Count(), 2);
  EXPECT_EQ(items->Item(1)->Subject(), "First");
  EXPECT_EQ(items->Item(2)->Subject(), "Second");
  // Index 0 and index Count()+1 both raise kOutlookException. Item never returns null for an index
  // out of range.
  EXPECT_EQ(ErrorNumberOf([&] { items->Item(0); }), outlook::kOutlookException);
  EXPECT_EQ(ErrorNumberOf([&] { items->Item(3); }), outlook::kOutlookException);
}

}  // namespace
