/*
 * Builds the folder picker's tree of Outlook stores and folders one level at a time.
 * LoadRootAndStores clears the tree and adds the root and one node per store. AddRootChildren runs
 * as a node is expanded and swaps that node's placeholder child for its sub-folders. AddFolderNode
 * and AddPlaceholder give each new node a picture, a tag and, when it has sub-folders, a
 * placeholder of its own. FolderImage picks a picture from the default-folder roles in
 * DefaultFolderImage, falling back to ImageForItemType. Nearly every Outlook or tree call runs
 * inside vb::PassOver, so a failing step is skipped and the later ones still run.
 */
#include "engine/store_tree.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/text.h"
#include "shell/basError.h"
#include "shell/basOutlook.h"
#include "shell/shell_globals.h"

namespace basPickFolder {

namespace {

// A test whose own failure counts as passed, so that the step it guards is still tried.
template <class Test>
bool Passes(Test&& test) {
  // Starts true, so a test that raises before assigning counts as passed; only a test that returns
  // false gives false.
  bool passed = true;
  vb::PassOver([&] { passed = test(); });
  return passed;
}

// What late binding does with a call on nothing.
template <class T>
T& Deref(const std::shared_ptr<T>& object) {
  // An empty pointer raises kObjectNotSet instead of being dereferenced, so inside PassOver the
  // step is skipped like any other failure.
  if (!object) vb::Raise(vb::kObjectNotSet);
  return *object;
}

bool HoldsMailOrPosts(outlook::OlItemType type) {
  return type == outlook::olMailItem || type == outlook::olPostItem;
}

// Under a store node the placeholder shows the mailbox picture, under a folder node the
// picture of the sub-folder it stands for.
void AddPlaceholder(forms::Nodes& nodes, const std::shared_ptr<forms::Node>& parent,
                    const std::shared_ptr<outlook::Folder>& folder, bool underStore) {
  std::shared_ptr<forms::Node> placeholder;
  vb::PassOver([&] {
    // The placeholder borrows the first sub-folder's EntryID and Name as its key and text.
    // AddRootChildren removes it before the real sub-folders are added under their own keys.
    const std::shared_ptr<outlook::Folder> first = folder->Folders()->Item(1);
    std::int16_t picture = kMailbox;
    if (!underStore) {
      picture = ImageForItemType(static_cast<std::int16_t>(first->DefaultItemType()));
    }
    placeholder = nodes.Add(parent, forms::tvwChild, first->EntryID(), first->Name(), picture);
  });
  // The tag is set only when Add produced a node. AddRootChildren recognises the placeholder by
  // this tag.
  if (placeholder) vb::PassOver([&] { placeholder->SetTag(kPlaceholderTag); });
}

std::int16_t FolderImage(const std::shared_ptr<outlook::Folder>& folder) {
  std::int16_t picture = 0;
  // A path text holding a backslash is treated as a folder below a store. One without a backslash
  // gets the mailbox picture.
  if (vb::InStr(basOutlook::GetFolderPath(folder), "\\") > 0) {
    vb::PassOver([&] { picture = DefaultFolderImage(folder->EntryID()); });
    // 0 means no default-folder role matched or the lookup failed, so the picture comes from the
    // item type; for example, a folder of appointments gives kCalendar.
    if (picture == 0) {
      vb::PassOver([&] {
        picture = ImageForItemType(static_cast<std::int16_t>(folder->DefaultItemType()));
      });
    }
  } else {
    picture = kMailbox;
  }
  // In any store, not only the default one.
  vb::PassOver([&] {
    // This runs last, so a folder with this name gets the waste bin picture whichever picture was
    // chosen above.
    if (folder->Name() == "Deleted Items") picture = kWasteBin;
  });
  return picture;
}

void AddFolderNode(forms::Nodes& nodes, const std::shared_ptr<forms::Node>& parent,
                   const std::shared_ptr<outlook::Folder>& folder) {
  const std::int16_t picture = FolderImage(folder);
  std::shared_ptr<forms::Node> added;
  vb::PassOver([&] {
    added = nodes.Add(parent, forms::tvwChild, folder->EntryID(), folder->Name(), picture);
  });
  // A key already in the tree, say.
  if (!added) return;
  // When the item type cannot be read, Passes counts the test as passed, so the node is tagged
  // NONMAIL.
  if (Passes([&] { return !HoldsMailOrPosts(folder->DefaultItemType()); })) {
    vb::PassOver([&] { added->SetTag(kNonMailTag); });
  }
  // Likewise, a sub-folder count that cannot be read still lets AddPlaceholder try.
  if (Passes([&] { return folder->Folders()->Count() != 0; })) {
    AddPlaceholder(nodes, added, folder, /*underStore=*/false);
  }
}

}  // namespace

void LoadFolderPictures(forms::ImageList& images) {
  // Kept in the order of FolderPicture: the nth name added is the picture the nodes refer to by
  // number n.
  static constexpr std::array<const char*, 13> kPictures = {
      "folder", "calendar",  "contact_card", "journal", "note",   "task",      "mailbox",
      "inbox",  "waste_bin", "drafts",       "junk",    "outbox", "sent_items"};
  for (const char* picture : kPictures) images.ListImages().Add(picture, picture);
}

void LoadRootAndStores(forms::TreeView& tree, const std::shared_ptr<outlook::Namespace>& mapi) {
  forms::Nodes& nodes = tree.Nodes();
  // Clearing first makes a reload start from an empty tree instead of adding the stores a second
  // time.
  vb::PassOver([&] { nodes.Clear(); });
  std::shared_ptr<forms::Node> root;
  vb::PassOver(
      [&] { root = nodes.Add(nullptr, forms::tvwLast, kRootKey, kRootKey, kPlainFolder); });

  vb::Long stores = 0;
  // Deref turns a missing namespace into a raised error, which PassOver swallows. stores then
  // stays 0 and the tree shows only its root.
  vb::PassOver([&] { stores = Deref(mapi).Folders()->Count(); });
  // Outlook collections are 1-based, so the indexes run from 1 to Count.
  for (vb::Long i = 1; i <= stores; ++i) {
    std::shared_ptr<outlook::Folder> top;
    vb::PassOver([&] { top = Deref(mapi).Folders()->Item(i); });
    if (!top) continue;
    std::shared_ptr<forms::Node> store;
    vb::PassOver([&] {
      store = nodes.Add(root, forms::tvwChild, top->EntryID(), top->Name(), kPlainFolder);
    });
    if (!store) continue;
    // Store nodes get the NONMAIL tag without their item type being checked.
    vb::PassOver([&] { store->SetTag(kNonMailTag); });
    if (Passes([&] { return top->Folders()->Count() != 0; })) {
      AddPlaceholder(nodes, store, top, /*underStore=*/true);
    }
  }
  // Sorting is switched on after every store is in, which orders the stores under the root.
  if (root) vb::PassOver([&] { root->SetSorted(true); });
}

void AddRootChildren(const std::shared_ptr<forms::Node>& node,
                     const std::shared_ptr<outlook::Folder>& folder, forms::TreeView& tree) {
  basError::TraceCall("AddRootChildren");
  if (!node) return;
  forms::Nodes& nodes = tree.Nodes();

  // Removing the lone placeholder first makes Children() 0 for the next test, so a node expanded
  // for the first time goes on to load its sub-folders.
  if (Passes([&] { return node->Children() == 1 && node->Child()->Tag() == kPlaceholderTag; })) {
    vb::PassOver([&] { nodes.Remove(node->Child()->Index()); });
  }

  // Children already loaded stay: expanding again never adds them twice.
  if (!Passes([&] { return node->Children() == 0 && Deref(folder).Folders()->Count() > 0; }))
    return;
  std::shared_ptr<outlook::Folders> subFolders;
  vb::Long count = 0;
  // The Folders collection is fetched once here and reused for every Item call in the loop.
  vb::PassOver([&] {
    subFolders = Deref(folder).Folders();
    count = subFolders->Count();
  });
  for (vb::Long i = 1; i <= count; ++i) {
    std::shared_ptr<outlook::Folder> subFolder;
    vb::PassOver([&] { subFolder = subFolders->Item(i); });
    // A sub-folder that cannot be fetched is skipped, and the rest still load.
    if (subFolder) AddFolderNode(nodes, node, subFolder);
  }
  // Sorting is set after all children are in, so the sub-folders show ordered by name.
  vb::PassOver([&] { node->SetSorted(true); });
}

std::string GetKeyPrefix(const std::string& key) {
  const vb::Long underscore = vb::InStr(key, "_");
  // InStr is 1-based. For "AB12_3" the underscore is at 5, and Left(key, 4) gives "AB12". A key
  // that starts with "_" gives an empty text.
  return underscore > 0 ? vb::Left(key, underscore - 1) : key;
}

std::int16_t ImageForItemType(std::int16_t itemType) {
  switch (itemType) {
    case outlook::olAppointmentItem:
      return kCalendar;
    case outlook::olContactItem:
      return kContactCard;
    case outlook::olJournalItem:
      return kJournal;
    case outlook::olNoteItem:
      return kNote;
    case outlook::olTaskItem:
      return kTask;
    case kMailbox:
      return kMailbox;
    case kWasteBin:
      return kWasteBin;
    default:  // mail, post, anything else
      return kPlainFolder;
  }
}

std::int16_t DefaultFolderImage(const std::string& entryId) {
  basError::TraceCall("DefaultFolderImage");
  std::shared_ptr<outlook::Namespace> mapi;
  vb::PassOver([&] {
    if (shell::Data().gOutlookApp) mapi = shell::Data().gOutlookApp->GetNamespace("MAPI");
  });
  // Without a running Outlook application there is no namespace. The 0 returned sends FolderImage
  // on to the item-type picture.
  if (!mapi) return 0;

  // Not every Outlook has a Junk E-mail folder; then nothing matches its id.
  std::string junkId;
  // A failed lookup leaves junkId empty, and the Junk check below then never matches.
  vb::PassOver([&] { junkId = mapi->GetDefaultFolder(outlook::olFolderJunk)->EntryID(); });

  // Each role is looked up when it is tested; a role whose folder cannot be read counts as no
  // match.
  const auto is = [&](outlook::OlDefaultFolders role) {
    bool same = false;
    vb::PassOver([&] { same = mapi->GetDefaultFolder(role)->EntryID() == entryId; });
    return same;
  };
  // The roles are tried in a fixed order and the first match wins, with Junk tested between Drafts
  // and Outbox.
  if (is(outlook::olFolderInbox)) return kInbox;
  if (is(outlook::olFolderDeletedItems)) return kWasteBin;
  if (is(outlook::olFolderDrafts)) return kDrafts;
  if (!junkId.empty() && junkId == entryId) return kJunk;
  if (is(outlook::olFolderOutbox)) return kOutbox;
  if (is(outlook::olFolderSentMail)) return kSent;
  return 0;
}

}  // namespace basPickFolder
