/*
 * Checks the folder picker's tree against an in-memory Outlook: a root node with one node per
 * store, the loading of a folder's sub-folders only when it is expanded, their order, pictures and
 * tags, and what happens when a step fails. A small form stands in for the picker. Its expand hook
 * turns a node's key back into a folder and hands it to basPickFolder::AddRootChildren, so
 * Tree().UserExpand runs the same code a user's click would. Until a node is opened it holds one
 * child tagged dummy, which gives way to the real sub-folders when it is expanded; each of those
 * again gets a dummy child if it has sub-folders. Further tests cover the default-folder pictures,
 * the item-type picture table, key prefixes, whether a store's file is there, and how the
 * Redemption session is put into shell data.
 */
#include "engine/store_tree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "engine/rdo_session.h"
#include "engine/store_availability.h"
#include "platform/forms/forms.h"
#include "platform/outlook/memory/folder.h"
#include "platform/redemption/memory/rdo_session.h"
#include "platform/redemption/prog_ids.h"
#include "platform/vb/error.h"
#include "platform/win/machine.h"

namespace {

using NodePtr = std::shared_ptr<forms::Node>;

// The folder tree as the folder picker holds it, opening folders as the picker does.
class frmFolderTree : public forms::Form {
 public:
  // The picture list is filled before the tree is pointed at it, so the indices the picker gives
  // its nodes refer to loaded pictures. The OnExpand hook is what Tree().UserExpand reaches in the
  // tests below.
  frmFolderTree() {
    forms::Designing design(*this);
    basPickFolder::LoadFolderPictures(imglstImages);
    tvxOutlookFolders.SetImageList(&imglstImages);
    tvxOutlookFolders.OnExpand = [this](NodePtr node) { tvxOutlookFolders_Expand(node); };
  }

  forms::ImageList imglstImages{*this, "imglstImages"};
  forms::TreeView tvxOutlookFolders{*this, "tvxOutlookFolders"};

 private:
  // A node's key holds a folder's entry id before any underscore, so GetKeyPrefix gives back the
  // id. The folder is then looked up through the shell's Outlook application, not the fixture's,
  // which is why clearing shell::Data().gOutlookApp cuts the picker off.
  void tvxOutlookFolders_Expand(const NodePtr& node) {
    const std::string id = basPickFolder::GetKeyPrefix(node->Key());
    // The root stands for no folder: its store children all come from LoadRootAndStores, so
    // expanding it loads nothing.
    if (id == basPickFolder::kRootKey) return;
    const auto mapi = shell::Data().gOutlookApp->GetNamespace("MAPI");
    basPickFolder::AddRootChildren(node, mapi->GetFolderFromID(id), tvxOutlookFolders);
  }
};

// "text (picture) tag" for each child, in the order shown.
std::vector<std::string> Children(const NodePtr& node) {
  // Walks from the first child along its siblings, so the rows come in the tree's own order. For
  // example, a dummy child with picture 7 reads "Inbox (7) dummy".
  std::vector<std::string> rows;
  for (NodePtr child = node->Child(); child; child = child->Next()) {
    std::string row = child->Text() + " (" + std::to_string(child->Image()) + ")";
    // An untagged node gets no trailing space, so a mail folder reads "Inbox (8)" and not "Inbox
    // (8) ".
    if (!child->Tag().empty()) row += " " + child->Tag();
    rows.push_back(row);
  }
  return rows;
}

// The base fixture's mailbox gains a post folder at its top and a task folder under the Inbox,
// with one folder under that. A second store holds the cases that are checked by name, and a third
// store has no folders at all.
class StoreTreeTest : public addin_test::AddinTest {
 protected:
  StoreTreeTest() {
    bulletins = outlook.AddFolder(mailbox->RootFolder(), "Bulletins", outlook::olPostItem);
    projects = outlook.AddFolder(Default(outlook::olFolderInbox), "Projects", outlook::olTaskItem);
    outlook.AddFolder(projects, "Launch");
    archive = outlook.EmptyStore("Archive", outlook::memory::StoreKind::PersonalFolders,
                                 "C:\\Archive.pst");
    outlook.AddFolder(archive->RootFolder(), "Inbox");
    // A nested folder whose name differs from Deleted Items only in letter case; the tests expect
    // it to get only the plain picture.
    outlook.AddFolder(outlook.AddFolder(archive->RootFolder(), "2019"), "deleted items");
    outlook.AddFolder(archive->RootFolder(), "Deleted Items");
    // With no folders, this store's node gets no dummy child, so nothing can be expanded under it.
    outlook.EmptyStore("Empty Store", outlook::memory::StoreKind::PersonalFolders, "C:\\E.pst");
    form.Show();
  }
  // An expand handler that fails would only show in the transcript.
  void TearDown() override { EXPECT_TRUE(Recorded("error").empty()); }

  std::shared_ptr<outlook::memory::Folder> Default(outlook::OlDefaultFolders role) const {
    return mailbox->DefaultFolder(role);
  }
  forms::TreeView& Tree() { return form.tvxOutlookFolders; }
  // Folder nodes are keyed by the folder's entry id, and a store's node by its root folder's id,
  // so this finds either kind.
  NodePtr NodeOf(const std::shared_ptr<outlook::memory::Folder>& folder) {
    return Tree().Nodes().Item(folder->EntryID());
  }
  // The picker's first two levels, with the root open.
  NodePtr LoadStores() {
    // The picker's namespace comes from the fixture's Outlook here, while the expand hook uses the
    // shell's; both point at the same in-memory application.
    basPickFolder::LoadRootAndStores(Tree(), outlook.App()->GetNamespace("MAPI"));
    NodePtr root = Tree().Nodes().Item(basPickFolder::kRootKey);
    root->SetExpanded(true);
    return root;
  }

  frmFolderTree form;
  std::shared_ptr<outlook::memory::Folder> bulletins, projects;
  std::shared_ptr<outlook::memory::Store> archive;
};

// The stores are listed by name with picture 1 and tag NONMAIL. The dummy child takes the name and
// key of a sub-folder the store lists, not the first by name: the archive's is Inbox, though 2019
// sorts before it.
TEST_F(StoreTreeTest, TheRootHoldsOneNodePerStoreWithAPlaceholderForItsFolders) {
  NodePtr root = LoadStores();
  EXPECT_EQ(root->Text(), "Folders");
  EXPECT_EQ(root->Image(), basPickFolder::kPlainFolder);
  EXPECT_EQ(Children(root),
            (std::vector<std::string>{"Archive (1) NONMAIL", "Empty Store (1) NONMAIL",
                                      "Mailbox - Jane Smith (1) NONMAIL"}));
  NodePtr store = NodeOf(mailbox->RootFolder());
  EXPECT_EQ(Children(store), std::vector<std::string>{"Deleted Items (7) dummy"});
  EXPECT_EQ(store->Child()->Key(), Default(outlook::olFolderDeletedItems)->EntryID());
  EXPECT_EQ(Children(NodeOf(archive->RootFolder())), std::vector<std::string>{"Inbox (7) dummy"});
  // The node after the archive is the empty store, which gets no dummy child.
  EXPECT_EQ(NodeOf(archive->RootFolder())->Next()->Children(), 0) << "a store without folders";

  // Loading again starts afresh.
  LoadStores();
  // Six nodes: the root, three stores and the dummy children of the two stores that have folders,
  // so nothing from the first load is left behind.
  EXPECT_EQ(Tree().Nodes().Count(), 6);
}

// The twelve mailbox folders come sorted by name. Mail and post folders are untagged and show
// their default pictures, while the others are tagged NONMAIL with their kind's picture.
TEST_F(StoreTreeTest, ExpandingAStoreLoadsItsFoldersSortedWithPicturesAndTags) {
  LoadStores();
  Tree().UserExpand(NodeOf(mailbox->RootFolder()));

  EXPECT_EQ(
      Children(NodeOf(mailbox->RootFolder())),
      (std::vector<std::string>{"Bulletins (1)", "Calendar (2) NONMAIL", "Contacts (3) NONMAIL",
                                "Deleted Items (9)", "Drafts (10)", "Inbox (8)",
                                "Journal (4) NONMAIL", "Junk E-mail (11)", "Notes (5) NONMAIL",
                                "Outbox (12)", "Sent Items (13)", "Tasks (6) NONMAIL"}));
  // The placeholder of a folder with sub-folders shows its first sub-folder's kind.
  EXPECT_EQ(Children(NodeOf(Default(outlook::olFolderInbox))),
            std::vector<std::string>{"Projects (6) dummy"});

  // One level at a time: the Inbox opens to its own sub-folders, the placeholder's key now the
  // real folder's.
  Tree().UserExpand(NodeOf(Default(outlook::olFolderInbox)));
  // The real node keeps the picture its dummy showed and gains the NONMAIL tag of a task folder.
  EXPECT_EQ(Children(NodeOf(Default(outlook::olFolderInbox))),
            std::vector<std::string>{"Projects (6) NONMAIL"});
  EXPECT_EQ(Children(NodeOf(projects)), std::vector<std::string>{"Launch (1) dummy"});
  // 19 nodes: the root, 3 stores, the archive's dummy child, 12 mailbox folders, Projects, and
  // Launch's dummy child.
  EXPECT_EQ(Tree().Nodes().Count(), 19);
}

// Collapsing and expanding again must not add the folders a second time; the rows after the second
// expansion equal those after the first.
TEST_F(StoreTreeTest, ExpandingAgainNeverAddsChildrenTwice) {
  LoadStores();
  NodePtr store = NodeOf(mailbox->RootFolder());
  Tree().UserExpand(store);
  const std::vector<std::string> loaded = Children(store);
  store->SetExpanded(false);
  Tree().UserExpand(store);
  EXPECT_EQ(Children(store), loaded);

  // A folder whose only sub-folder is loaded keeps it, with or without a tag.
  NodePtr inbox = NodeOf(Default(outlook::olFolderInbox));
  Tree().UserExpand(inbox);
  // Each tag is checked in turn: a child tagged NONMAIL and an untagged child are both kept as
  // loaded, not taken for a dummy child and replaced.
  for (const std::string tag : {"NONMAIL", ""}) {
    inbox->Child()->SetTag(tag);
    basPickFolder::AddRootChildren(inbox, Default(outlook::olFolderInbox), Tree());
    EXPECT_EQ(Children(inbox).size(), 1u);
    EXPECT_EQ(inbox->Child()->Tag(), tag);
  }
}

// In a store that is not the default, Inbox gets the plain picture 1. Deleted Items still gets 9
// because it is matched by name, while the lower-case folder nested under 2019 does not.
TEST_F(StoreTreeTest, OnlyTheDefaultStoreHasDefaultPicturesButDeletedItemsIsByName) {
  LoadStores();
  Tree().UserExpand(NodeOf(archive->RootFolder()));
  EXPECT_EQ(Children(NodeOf(archive->RootFolder())),
            (std::vector<std::string>{"2019 (1)", "Deleted Items (9)", "Inbox (1)"}));
  EXPECT_EQ(Children(NodeOf(archive->RootFolder())->Child()),
            std::vector<std::string>{"deleted items (1) dummy"});
  // Expanding 2019 turns its dummy child into the real mail folder: the tag goes and picture 1
  // stays.
  Tree().UserExpand(NodeOf(archive->RootFolder())->Child());
  EXPECT_EQ(Children(NodeOf(archive->RootFolder())->Child()),
            std::vector<std::string>{"deleted items (1)"});
}

// With no Junk default folder, Junk E-mail falls back to picture 1, while Inbox and Sent Items at
// rows 5 and 10 keep theirs.
TEST_F(StoreTreeTest, WithoutAJunkFolderNothingTakesItsPicture) {
  mailbox->SetDefaultFolder(outlook::olFolderJunk, nullptr);
  LoadStores();
  Tree().UserExpand(NodeOf(mailbox->RootFolder()));
  const std::vector<std::string> rows = Children(NodeOf(mailbox->RootFolder()));
  EXPECT_EQ(rows[7], "Junk E-mail (1)");
  EXPECT_EQ(rows[5], "Inbox (8)");
  EXPECT_EQ(rows[10], "Sent Items (13)");
  EXPECT_EQ(basPickFolder::DefaultFolderImage(""), 0);
}

// Three faults are set before one expansion, and each one costs only its own folder or step.
TEST_F(StoreTreeTest, FailingStepsAreSkipped) {
  LoadStores();
  NodePtr store = NodeOf(mailbox->RootFolder());
  // A key already in the tree: that folder is left out, the others come.
  Tree().Nodes().Add(nullptr, forms::tvwLast, Default(outlook::olFolderDrafts)->EntryID(), "x");
  // A folder whose kind cannot be read counts as no mail folder.
  bulletins->Faults().Inject("DefaultItemType", 440);
  // A folder that cannot count its sub-folders still gets a placeholder when it has some.
  Default(outlook::olFolderInbox)->Faults().Inject("Folders.Count", 70);
  Tree().UserExpand(store);

  const std::vector<std::string> rows = Children(store);
  // 11 rows: the twelve folders less Drafts, whose key was already taken in the tree.
  EXPECT_EQ(rows.size(), 11u);
  // Picture 0 is one that no item type maps to in the table test below, so it comes only from the
  // failed read.
  EXPECT_EQ(rows[0], "Bulletins (0) NONMAIL");
  // With Drafts left out, Deleted Items and Inbox move up to rows 3 and 4 of the sorted list.
  EXPECT_EQ(rows[3], "Deleted Items (9)");
  EXPECT_EQ(rows[4], "Inbox (8)");
  EXPECT_EQ(Children(NodeOf(Default(outlook::olFolderInbox))),
            std::vector<std::string>{"Projects (6) dummy"});

  // A folder whose sub-folders cannot be listed loses its placeholder and shows nothing.
  NodePtr archiveStore = NodeOf(archive->RootFolder());
  // Listing the archive's folders fails, so its dummy child is removed and the node is left
  // closed, with nothing to expand.
  archive->RootFolder()->Faults().Inject("Folders", 440);
  EXPECT_NO_THROW(Tree().UserExpand(archiveStore));
  EXPECT_EQ(archiveStore->Children(), 0);
  EXPECT_FALSE(archiveStore->Expanded());
  // A null node or folder is tolerated without an exception.
  EXPECT_NO_THROW(basPickFolder::AddRootChildren(nullptr, nullptr, Tree()));
  EXPECT_NO_THROW(
      basPickFolder::AddRootChildren(NodeOf(Default(outlook::olFolderTasks)), nullptr, Tree()));
  // With no namespace, the tree is cleared and only the root is added.
  basPickFolder::LoadRootAndStores(Tree(), nullptr);
  EXPECT_EQ(Tree().Nodes().Count(), 1) << "the root alone";
}

// Each default folder of the default store maps to its picture. Calendar maps to 0, so it gets no
// special picture here, and the archive's root also gets 0.
TEST_F(StoreTreeTest, DefaultFolderImageNamesTheDefaultStoresSpecialFolders) {
  const struct {
    outlook::OlDefaultFolders role;
    int picture;
  } cases[] = {
      {outlook::olFolderInbox, 8},    {outlook::olFolderDeletedItems, 9},
      {outlook::olFolderDrafts, 10},  {outlook::olFolderJunk, 11},
      {outlook::olFolderOutbox, 12},  {outlook::olFolderSentMail, 13},
      {outlook::olFolderCalendar, 0},
  };
  for (const auto& c : cases) {
    // The role's number is printed with any failure, so the failing row can be found.
    SCOPED_TRACE(c.role);
    EXPECT_EQ(basPickFolder::DefaultFolderImage(Default(c.role)->EntryID()), c.picture);
  }
  EXPECT_EQ(basPickFolder::DefaultFolderImage(archive->RootFolder()->EntryID()), 0);
  // A default folder whose id cannot be read matches nothing; the others still do.
  Default(outlook::olFolderInbox)->Faults().Inject("EntryID", 440);
  // One default folder whose id cannot be read does not stop the lookup from matching Sent Items.
  EXPECT_EQ(basPickFolder::DefaultFolderImage(Default(outlook::olFolderSentMail)->EntryID()), 13);
  shell::Data().gOutlookApp = nullptr;
  // The lookup goes through the shell's Outlook application, so without it no id matches.
  EXPECT_EQ(basPickFolder::DefaultFolderImage(Default(outlook::olFolderDrafts)->EntryID()), 0);
}

// Item types 0 and 6 share picture 1, and so do 8 and values outside the range (-1, 100). Key
// prefixes are the text before the first underscore, the whole key when there is none, and empty
// when the key starts with an underscore.
TEST(StoreTreeRules, ImageForItemTypeAndGetKeyPrefix) {
  const std::pair<int, int> pictures[] = {{0, 1}, {6, 1}, {1, 2}, {2, 3}, {4, 4},  {5, 5},
                                          {3, 6}, {7, 7}, {9, 9}, {8, 1}, {-1, 1}, {100, 1}};
  for (const auto& [itemType, picture] : pictures) {
    EXPECT_EQ(basPickFolder::ImageForItemType(static_cast<std::int16_t>(itemType)), picture)
        << itemType;
  }
  const std::pair<const char*, const char*> keys[] = {
      {"0000ABCD_2", "0000ABCD"}, {"0000ABCD", "0000ABCD"}, {"", ""}, {"_x", ""}, {"a_b_c", "a"}};
  for (const auto& [key, prefix] : keys) EXPECT_EQ(basPickFolder::GetKeyPrefix(key), prefix) << key;
}

// Only the archive's file is written. A store at a path that is not there, a store with no path,
// and a store whose path cannot be read all count as unavailable. A path the file test fails on
// (it holds '|') counts as available, as do both Exchange kinds without any path.
TEST_F(StoreTreeTest, AStoreIsAvailableWhenItsFileIsThereOrItIsNoFile) {
  win::CurrentMachine().Files().WriteAll("C:\\Archive.pst", "pst");
  auto moved = outlook.EmptyStore("Moved", outlook::memory::StoreKind::PersonalFolders,
                                  "C:\\Gone\\Moved.pst");
  auto badName =
      outlook.EmptyStore("Bad", outlook::memory::StoreKind::PersonalFolders, "C:\\Bad|Name.pst");
  auto noPath = outlook.EmptyStore("No path", outlook::memory::StoreKind::PersonalFolders);
  auto unreadable = outlook.EmptyStore("Unreadable", outlook::memory::StoreKind::PersonalFolders,
                                       "C:\\Archive.pst");
  unreadable->Faults().Inject("PstPath", 70);
  auto delegate = outlook.EmptyStore("Delegate", outlook::memory::StoreKind::ExchangeDelegate);

  const struct {
    const char* name;
    std::shared_ptr<outlook::memory::Store> store;
    bool available;
  } cases[] = {
      {"Exchange mailbox", mailbox, true},    {"delegate mailbox", delegate, true},
      {"file present", archive, true},        {"file moved away", moved, false},
      {"file test fails", badName, true},     {"empty path", noPath, false},
      {"path unreadable", unreadable, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each memory store is wrapped as the Redemption store the picker receives.
    EXPECT_EQ(
        basPickFolder::IsStoreAvailable(std::make_shared<redemption::memory::RDOStore>(c.store)),
        c.available);
  }
  EXPECT_FALSE(basPickFolder::IsStoreAvailable(nullptr));
}

// The session reaches a folder by Outlook's entry id, which shows that it is attached to Outlook's
// MAPI session. The session is kept in shell data for later calls.
TEST_F(StoreTreeTest, TheRedemptionSessionSharesOutlooksMapiSession) {
  basPickFolder::InitializeRDOSession();
  const auto first = shell::Data().objRDOSession;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetFolderFromID(projects->EntryID())->Name(), "Projects");

  basPickFolder::InitializeRDOSession();
  // A second call replaces the session in shell data rather than reusing the first one.
  EXPECT_NE(shell::Data().objRDOSession, first) << "each call makes a fresh session";
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// The version is read from Outlook: under 9.x a refused MAPIOBJECT falls back to a logon and the
// session still works, without a message.
TEST_F(StoreTreeTest, TheRedemptionSessionLogsOnUnderOutlook2000Only) {
  // Outlook's MAPI session cannot be handed over: only Logon gets by.
  outlook.Mailbox()->Faults().Inject("MAPIOBJECT", -2147221231, "MAPI refused");
  outlook.App()->SetVersion("9.0.0.2416");
  basPickFolder::InitializeRDOSession();
  ASSERT_NE(shell::Data().objRDOSession, nullptr);
  EXPECT_EQ(shell::Data().objRDOSession->GetFolderFromID(projects->EntryID())->Name(), "Projects");
  EXPECT_TRUE(Recorded("msgbox").empty());

  outlook.App()->SetVersion("10.0.0.6515");
  basPickFolder::InitializeRDOSession();
  // The message box takes style 16 and names the method, the error number and its text.
  EXPECT_EQ(Recorded("msgbox"),
            std::vector<std::string>{
                "[16] InitializeRDOSession - Scribbet: Error -2147221231: MAPI refused"});
  // Left as the failing step left it: made, not attached.
  ASSERT_NE(shell::Data().objRDOSession, nullptr);
  // The session object exists but was never attached, so reaching its stores raises a vb::Error.
  EXPECT_THROW(shell::Data().objRDOSession->Stores(), vb::Error);
}

TEST_F(StoreTreeTest, TheRedemptionSessionThatCannotBeMadeIsReported) {
  // Creating the Redemption object fails with 429, so no session is stored and the failure is
  // shown once.
  redemption->InjectCreationFault(redemption::kRDOSession, 429);
  basPickFolder::InitializeRDOSession();
  EXPECT_EQ(shell::Data().objRDOSession, nullptr);
  EXPECT_EQ(Recorded("msgbox"),
            std::vector<std::string>{"[16] InitializeRDOSession - Scribbet: Error 429: ActiveX "
                                     "component can't create object"});

  // Without Outlook there is nothing to attach to.
  redemption->ClearCreationFaults();
  shell::Data().gOutlookApp = nullptr;
  basPickFolder::InitializeRDOSession();
  EXPECT_EQ(shell::Data().objRDOSession, nullptr);
  // The count stays at one: running without Outlook leaves the session null and adds no message of
  // its own.
  EXPECT_EQ(Recorded("msgbox").size(), 1u);
}

}  // namespace
