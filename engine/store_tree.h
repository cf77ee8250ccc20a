// The store and folder tree that the folder picker shows, loaded one level at a time: a node
// whose folder has sub-folders holds one placeholder child (tag "dummy") until it is first
// expanded, so that the tree draws an expand mark.
//
// Node scheme: the root (key and text "Folders"); one node per store (its root folder's
// EntryID and Name, tag "NONMAIL"); one node per folder (EntryID and Name, tag "NONMAIL" unless
// it holds mail or posts). Pictures are indexes into the 13 pictures of LoadFolderPictures.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/image_list.h"
#include "platform/forms/tree_view.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/namespace.h"

namespace basPickFolder {

inline constexpr char kRootKey[] = "Folders";
inline constexpr char kNonMailTag[] = "NONMAIL";
inline constexpr char kPlaceholderTag[] = "dummy";

// The pictures of the tree, in the order of the image list.
enum FolderPicture : std::int16_t {
  kPlainFolder = 1,
  kCalendar = 2,
  kContactCard = 3,
  kJournal = 4,
  kNote = 5,
  kTask = 6,
  kMailbox = 7,
  kInbox = 8,
  kWasteBin = 9,
  kDrafts = 10,
  kJunk = 11,
  kOutbox = 12,
  kSent = 13,
};

// Fills the image list with the 13 folder pictures (resource names, keyed by the same names).
void LoadFolderPictures(forms::ImageList& images);

// The first two levels the picker shows when it loads: clears the tree, adds the root and,
// sorted under it, a node per store with a placeholder when the store has folders. Steps that
// fail are skipped.
void LoadRootAndStores(forms::TreeView& tree, const std::shared_ptr<outlook::Namespace>& mapi);

// Loads the sub-folders of the node being expanded, once: its placeholder gives way to a node
// per sub-folder (each with a placeholder of its own when it has sub-folders), sorted by name.
// A node whose children are loaded already is left as it is. Never raises: failing steps are
// skipped.
void AddRootChildren(const std::shared_ptr<forms::Node>& node,
                     const std::shared_ptr<outlook::Folder>& folder, forms::TreeView& tree);

// The folder id in a node key: the key up to its first "_", or all of it.
std::string GetKeyPrefix(const std::string& key);

// The picture for folders holding that kind of item (7 and 9 pass through as pictures).
std::int16_t ImageForItemType(std::int16_t itemType);

// 8 to 13 when the id is one of the default store's Inbox, Deleted Items, Drafts, Junk E-mail,
// Outbox or Sent Items; 0 otherwise. Never raises.
std::int16_t DefaultFolderImage(const std::string& entryId);

}  // namespace basPickFolder
