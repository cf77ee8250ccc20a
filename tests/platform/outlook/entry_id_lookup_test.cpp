// Opening folders and items by entry id after every kind of change to a store: each store keeps
// them by id, and what the namespace opens must be exactly what hangs from the stores' root
// folders.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "error_number.h"
#include "platform/outlook/errors.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/text.h"

namespace {

using test_support::ErrorNumberOf;
namespace memory = outlook::memory;

// Two stores with their default folders, a templates folder with a sub-folder, and a mail in
// each; and a bare store with no Deleted Items folder.
struct Mailboxes {
  // Members are initialized in declaration order, so the builder comes first and every later
  // member may use the ones above it: templates needs mailbox, sales needs templates, and the
  // session is taken last, after all stores exist.
  memory::Builder outlook;
  std::shared_ptr<memory::Store> mailbox = outlook.ExchangeMailbox();
  std::shared_ptr<memory::Store> personal =
      outlook.PersonalFolders("Personal Folders", "C:\\Users\\jsmith\\Personal.pst");
  std::shared_ptr<memory::Store> bare =
      outlook.EmptyStore("Public Folders", memory::StoreKind::PublicFolders);
  std::shared_ptr<memory::Folder> templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
  std::shared_ptr<memory::Folder> sales = outlook.AddFolder(templates, "Sales");
  std::shared_ptr<memory::Item> quote = outlook.AddMail(templates, "Quote");
  std::shared_ptr<memory::Item> offer = outlook.AddMail(sales, "Offer");
  std::shared_ptr<memory::Folder> archive = outlook.AddFolder(personal->RootFolder(), "Archive");
  std::shared_ptr<memory::Folder> shared = outlook.AddFolder(bare->RootFolder(), "Shared");
  std::shared_ptr<memory::Item> notice = outlook.AddMail(shared, "Notice");
  std::shared_ptr<outlook::Namespace> session = outlook.App()->GetNamespace("MAPI");

  // Gives the store's Deleted Items default folder; the cases call it only for the mailbox and the
  // personal store, never for the bare one.
  std::shared_ptr<memory::Folder> Bin(const memory::Store& store) const {
    return store.DefaultFolder(outlook::olFolderDeletedItems);
  }
  // Collection and Move/Copy calls hand back outlook::Item pointers; casting them back lets a
  // Lookup hold the in-memory object and compare it with what the namespace returns.
  static std::shared_ptr<memory::Item> AsMemory(const std::shared_ptr<outlook::Item>& item) {
    return std::dynamic_pointer_cast<memory::Item>(item);
  }
};

// One lookup and what it must give: the object, or nothing for kObjectNotFound. An empty store
// id searches every store.
struct Lookup {
  // The id passed to GetFolderFromID or GetItemFromID as it stands, so a case can test other
  // letter cases or a prefix of a real id.
  std::string entryId;
  std::string storeId;
  std::shared_ptr<memory::Item> item;      // for an item's id
  std::shared_ptr<memory::Folder> folder;  // for a folder's id
  // Picks GetFolderFromID over GetItemFromID; the matching pointer being null turns the lookup
  // into an expected kObjectNotFound.
  bool ofFolder = false;
};

// Aggregate order is entryId, storeId, item, folder, ofFolder, so these four helpers are the only
// places that must track the field order.
Lookup ItemIs(std::string entryId, std::string storeId, std::shared_ptr<memory::Item> item) {
  return {std::move(entryId), std::move(storeId), std::move(item), nullptr, false};
}
Lookup NoItem(std::string entryId, std::string storeId = {}) {
  return ItemIs(std::move(entryId), std::move(storeId), nullptr);
}
Lookup FolderIs(std::string entryId, std::string storeId, std::shared_ptr<memory::Folder> folder) {
  return {std::move(entryId), std::move(storeId), nullptr, std::move(folder), true};
}
Lookup NoFolder(std::string entryId, std::string storeId = {}) {
  return FolderIs(std::move(entryId), std::move(storeId), nullptr);
}

void ExpectLookup(const outlook::Namespace& session, const Lookup& lookup) {
  // Every expectation below reports the id and store id it was looking up, so a failure inside one
  // of many lookups of a case can be traced.
  SCOPED_TRACE("id " + lookup.entryId + " in store \"" + lookup.storeId + "\"");
  if (lookup.ofFolder) {
    if (lookup.folder == nullptr) {
      // ErrorNumberOf gives 0 when nothing is raised, so a lookup that wrongly succeeds fails here
      // as 0 against kObjectNotFound.
      EXPECT_EQ(ErrorNumberOf([&] { session.GetFolderFromID(lookup.entryId, lookup.storeId); }),
                outlook::kObjectNotFound);
    } else {
      // Comparing shared_ptrs compares the objects pointed at, so a different object with the same
      // id does not pass.
      EXPECT_EQ(session.GetFolderFromID(lookup.entryId, lookup.storeId), lookup.folder);
    }
  } else if (lookup.item == nullptr) {
    EXPECT_EQ(ErrorNumberOf([&] { session.GetItemFromID(lookup.entryId, lookup.storeId); }),
              outlook::kObjectNotFound);
  } else {
    EXPECT_EQ(session.GetItemFromID(lookup.entryId, lookup.storeId), lookup.item);
  }
}

// Every folder and item that hangs from a store's root opens by its id, with the store's id
// and without one.
void ExpectTreeOpensById(const outlook::Namespace& session, const memory::Folder& folder,
                         const std::string& storeId) {
  const std::string& id = folder.StoredEntryID();
  // Identity again: the address of the folder reached by walking the tree must be the object the
  // namespace opens.
  EXPECT_EQ(session.GetFolderFromID(id, storeId).get(), &folder) << folder.FolderPath();
  // Without a store id the namespace must search all stores and still land on this same folder.
  EXPECT_EQ(session.GetFolderFromID(id).get(), &folder) << folder.FolderPath();
  for (const auto& item : folder.Contents()) {
    EXPECT_EQ(session.GetItemFromID(item->StoredEntryID(), storeId), item) << folder.FolderPath();
    EXPECT_EQ(session.GetItemFromID(item->StoredEntryID()), item) << folder.FolderPath();
  }
  // Recurses depth-first, so every sub-folder and item below the root is checked with the root's
  // store id.
  for (const auto& sub : folder.SubFolders()) ExpectTreeOpensById(session, *sub, storeId);
}

struct Change {
  // Used as the SCOPED_TRACE label, so it names the case in any failure.
  const char* name;
  // Makes the change on fresh mailboxes and says what lookups must then give.
  std::function<std::vector<Lookup>(Mailboxes&)> make;
};

// Each case runs on its own fresh Mailboxes, so no change carries over to the next case.
const Change kChanges[] = {
    {"an item saved for the first time gets an id that opens it",
     [](Mailboxes& m) {
       const auto mail = Mailboxes::AsMemory(m.templates->Items()->Add());
       // Created but never saved, so its id must not open anything.
       const auto unsaved = m.outlook.App()->CreateItem(outlook::olMailItem);
       mail->Save();
       return std::vector{ItemIs(mail->EntryID(), m.mailbox->StoreID(), mail),
                          ItemIs(mail->EntryID(), {}, mail), NoItem(unsaved->EntryID())};
     }},
    {"ids match ignoring letter case, whatever the letters",
     [](Mailboxes& m) {
       // The next created object takes this id; the lookup below writes É and Σ in lower case and
       // the final letters in upper case, and the cut-short id must not match, so only the whole
       // id opens it.
       m.outlook.Mailbox()->UseEntryIDNext("ÉcoleΣ01ab");
       const auto folder = m.outlook.AddFolder(m.templates, "Given");
       return std::vector{FolderIs("écoleσ01AB", {}, folder),
                          ItemIs(vb::LCase(m.quote->EntryID()), {}, m.quote),
                          NoFolder("ÉcoleΣ01a")};
     }},
    {"a copy opens by its new id and the original by its own",
     [](Mailboxes& m) {
       // Copy leaves the original in place; both must open, each by its own id.
       const auto copy = Mailboxes::AsMemory(m.quote->Copy());
       return std::vector{ItemIs(copy->EntryID(), {}, copy),
                          ItemIs(m.quote->StoredEntryID(), {}, m.quote)};
     }},
    {"an item moved in its store opens by its new id only",
     [](Mailboxes& m) {
       // Read before the move so the old id can be checked after it.
       const std::string oldId = m.quote->StoredEntryID();
       const auto moved = Mailboxes::AsMemory(m.quote->Move(m.sales));
       return std::vector{ItemIs(moved->EntryID(), m.mailbox->StoreID(), moved), NoItem(oldId)};
     }},
    {"an item moved to another store opens there only",
     [](Mailboxes& m) {
       const std::string oldId = m.quote->StoredEntryID();
       const auto moved = Mailboxes::AsMemory(m.quote->Move(m.archive));
       // The store id limits the search: the right entry id with the mailbox's store id must not
       // open the moved item.
       return std::vector{ItemIs(moved->EntryID(), m.personal->StoreID(), moved),
                          ItemIs(moved->EntryID(), {}, moved),
                          NoItem(moved->EntryID(), m.mailbox->StoreID()), NoItem(oldId)};
     }},
    {"an unsaved item moved is saved into the destination",
     [](Mailboxes& m) {
       // Add gives an unsaved item; moving it must still give it an id that opens in the personal
       // store.
       const auto moved = Mailboxes::AsMemory(m.templates->Items()->Add()->Move(m.archive));
       return std::vector{ItemIs(moved->EntryID(), m.personal->StoreID(), moved)};
     }},
    {"an item deleted goes into Deleted Items under a new id",
     [](Mailboxes& m) {
       const std::string oldId = m.quote->StoredEntryID();
       m.quote->Delete();
       // at(0) throws if the bin is empty, so a delete that did not bin the item fails the case.
       const auto binned = m.Bin(*m.mailbox)->Contents().at(0);
       return std::vector{ItemIs(binned->StoredEntryID(), m.mailbox->StoreID(), binned),
                          NoItem(oldId)};
     }},
    {"an item deleted from Deleted Items is gone",
     [](Mailboxes& m) {
       m.quote->Delete();
       const auto binned = m.Bin(*m.mailbox)->Contents().at(0);
       const std::string binnedId = binned->StoredEntryID();
       // Deleting from Deleted Items removes the item for good.
       binned->Delete();
       return std::vector{NoItem(binnedId)};
     }},
    {"an item deleted where there is no Deleted Items is gone",
     [](Mailboxes& m) {
       // The bare store has no Deleted Items, so this delete is for good, checked with and without
       // its store id.
       m.notice->Delete();
       return std::vector{NoItem(m.notice->StoredEntryID()),
                          NoItem(m.notice->StoredEntryID(), m.bare->StoreID())};
     }},
    {"a new folder opens by its id",
     [](Mailboxes& m) {
       // Folders()->Add returns the outlook::Folder interface; the cast gives the in-memory folder
       // for comparison.
       const auto added = std::dynamic_pointer_cast<memory::Folder>(m.sales->Folders()->Add("New"));
       return std::vector{FolderIs(added->EntryID(), m.mailbox->StoreID(), added)};
     }},
    {"a folder deleted into Deleted Items keeps its id, and so do its contents",
     [](Mailboxes& m) {
       // The first delete only moves templates into the mailbox's Deleted Items.
       m.templates->Delete();
       return std::vector{FolderIs(m.templates->EntryID(), m.mailbox->StoreID(), m.templates),
                          FolderIs(m.sales->EntryID(), {}, m.sales),
                          ItemIs(m.offer->EntryID(), m.mailbox->StoreID(), m.offer)};
     }},
    {"a folder deleted for good takes its sub-folders and items with it",
     [](Mailboxes& m) {
       m.templates->Delete();
       // The second delete removes templates from Deleted Items, this time for good.
       m.templates->Delete();
       return std::vector{NoFolder(m.templates->StoredEntryID()),
                          NoFolder(m.sales->StoredEntryID()), NoItem(m.quote->StoredEntryID()),
                          NoItem(m.offer->StoredEntryID(), m.mailbox->StoreID())};
     }},
    {"a folder deleted where there is no Deleted Items is gone with its items",
     [](Mailboxes& m) {
       m.shared->Delete();
       return std::vector{NoFolder(m.shared->StoredEntryID()), NoItem(m.notice->StoredEntryID())};
     }},
    {"what is saved, copied or added inside a folder deleted for good cannot be opened",
     [](Mailboxes& m) {
       // Added before the delete and saved after it, through a pointer the test still holds.
       const auto unsaved = Mailboxes::AsMemory(m.sales->Items()->Add());
       m.templates->Delete();
       m.templates->Delete();
       unsaved->Save();
       const auto copy = Mailboxes::AsMemory(m.offer->Copy());
       // The builder still accepts a sub-folder under the detached sales folder, but nothing under
       // it may open, and the closing tree walk must not reach it either.
       const auto added = m.outlook.AddFolder(m.sales, "Late");
       const auto inAdded = m.outlook.AddMail(added, "Late mail");
       return std::vector{NoItem(unsaved->EntryID()), NoItem(copy->EntryID()),
                          NoFolder(added->StoredEntryID()), NoItem(inAdded->StoredEntryID())};
     }},
    {"a folder added inside one deleted for good opens once moved back into the store",
     [](Mailboxes& m) {
       m.templates->Delete();
       m.templates->Delete();
       const auto added = m.outlook.AddFolder(m.sales, "Rescued");
       const auto inAdded = m.outlook.AddMail(added, "Rescued mail");
       // Moving the folder into the personal store's tree gives it and its mail ids that open
       // there.
       added->MoveTo(m.archive);
       return std::vector{FolderIs(added->EntryID(), m.personal->StoreID(), added),
                          ItemIs(inAdded->EntryID(), m.personal->StoreID(), inAdded)};
     }},
    {"a folder moved in its store keeps its id and its contents theirs",
     [](Mailboxes& m) {
       // Stays in the mailbox, so the store id is unchanged and every id still opens.
       m.sales->MoveTo(m.mailbox->DefaultFolder(outlook::olFolderInbox));
       return std::vector{FolderIs(m.sales->EntryID(), m.mailbox->StoreID(), m.sales),
                          ItemIs(m.offer->EntryID(), m.mailbox->StoreID(), m.offer)};
     }},
    {"a folder moved to another store opens there only, with all it holds",
     [](Mailboxes& m) {
       // Moving templates takes sales, quote and offer with it into the personal store.
       m.templates->MoveTo(m.archive);
       const std::string personal = m.personal->StoreID();
       const std::string mailbox = m.mailbox->StoreID();
       return std::vector{FolderIs(m.templates->EntryID(), personal, m.templates),
                          FolderIs(m.sales->EntryID(), personal, m.sales),
                          FolderIs(m.sales->EntryID(), {}, m.sales),
                          ItemIs(m.quote->EntryID(), personal, m.quote),
                          ItemIs(m.offer->EntryID(), {}, m.offer),
                          NoFolder(m.templates->EntryID(), mailbox),
                          NoFolder(m.sales->EntryID(), mailbox),
                          NoItem(m.offer->EntryID(), mailbox)};
     }},
    {"a folder moved to another store and deleted there goes to that store's Deleted Items",
     [](Mailboxes& m) {
       // After this move offer is in the personal store, so its delete goes to the personal
       // store's Deleted Items.
       m.sales->MoveTo(m.archive);
       m.offer->Delete();
       m.sales->Delete();
       // Contents lists items only, so the first entry is the binned offer, not the binned sales
       // folder.
       const auto binned = m.Bin(*m.personal)->Contents().at(0);
       return std::vector{FolderIs(m.sales->EntryID(), m.personal->StoreID(), m.sales),
                          NoFolder(m.sales->EntryID(), m.mailbox->StoreID()),
                          ItemIs(binned->StoredEntryID(), m.personal->StoreID(), binned),
                          NoItem(m.offer->StoredEntryID())};
     }},
};

TEST(OutlookEntryIdLookup, OpensExactlyWhatHangsFromTheStoresAfterEachKindOfChange) {
  // Each case checks its listed lookups first, then that everything still attached to any store
  // opens by id.
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.name);
    Mailboxes m;
    for (const Lookup& lookup : change.make(m)) ExpectLookup(*m.session, lookup);
    // Includes the bare store, so its remaining tree is walked as well.
    for (const auto& store : m.outlook.Mailbox()->Stores()) {
      ExpectTreeOpensById(*m.session, *store->RootFolder(), store->StoreID());
    }
  }
}

TEST(OutlookEntryIdLookup, AStoreKeepsNothingAliveThatWasDeletedForGood) {
  Mailboxes m;
  // Weak pointers see whether anything besides the test still owns the deleted objects.
  std::weak_ptr<memory::Item> deletedItem = m.notice;
  std::weak_ptr<memory::Folder> deletedFolder = m.shared;
  // Read now, since notice is released below.
  const std::string itemId = m.notice->StoredEntryID();
  // The bare store has no Deleted Items, so this deletes shared and notice for good.
  m.shared->Delete();
  m.notice.reset();
  // With the test's own references dropped, expiry below means the store's id index holds no
  // owning reference.
  m.shared.reset();
  EXPECT_TRUE(deletedItem.expired());
  EXPECT_TRUE(deletedFolder.expired());
  ExpectLookup(*m.session, NoItem(itemId, m.bare->StoreID()));
}

}  // namespace
