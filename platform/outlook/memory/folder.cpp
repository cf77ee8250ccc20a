/*
 * Folders form a tree: each holds weak pointers to its store and parent and owns its sub-folders
 * and items. Every object-model member runs Guard first, which raises for a deleted folder and
 * then for an injected fault. Moving or deleting a folder takes its subtree out of the store's
 * entry-id index, unlinks it, relinks it and puts it back only where it still hangs from the
 * store's root. FolderList and ItemList read their folder afresh on each call, so they reflect
 * later changes.
 */
#include "platform/outlook/memory/folder.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/outlook/errors.h"
#include "platform/outlook/memory/item.h"
#include "platform/outlook/memory/item_kinds.h"
#include "platform/outlook/memory/session.h"
#include "platform/outlook/memory/store.h"
#include "platform/vb/error.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"

namespace outlook::memory {

namespace {

// A folder that is any of these eleven defaults of its store cannot be deleted.
bool IsDefaultFolderOf(const Store& store, const Folder& folder) {
  for (const OlDefaultFolders each :
       {olFolderDeletedItems, olFolderOutbox, olFolderSentMail, olFolderInbox, olFolderCalendar,
        olFolderContacts, olFolderJournal, olFolderNotes, olFolderTasks, olFolderDrafts,
        olFolderJunk}) {
    if (store.DefaultFolder(each).get() == &folder) return true;
  }
  return false;
}

// An empty reference raises object required; a folder of another implementation raises type
// mismatch.
std::shared_ptr<Folder> AsMemoryFolder(const std::shared_ptr<outlook::Folder>& folder) {
  if (folder == nullptr) vb::Raise(vb::kObjectRequired);
  auto memoryFolder = std::dynamic_pointer_cast<Folder>(folder);
  if (memoryFolder == nullptr) vb::Raise(vb::kTypeMismatch);
  return memoryFolder;
}

}  // namespace

Folder::Folder(std::weak_ptr<Store> store, std::weak_ptr<Folder> parent, std::string name,
               OlItemType type, std::string entryId)
    : store_(std::move(store)),
      parent_(std::move(parent)),
      name_(std::move(name)),
      type_(type),
      entryId_(std::move(entryId)) {}

// The deleted check comes first, so a deleted folder raises moved-or-deleted even where a fault is
// injected.
void Folder::Guard(std::string_view member) const {
  if (deleted_) RaiseItemMovedOrDeleted();
  faults_.Check(member);
}

std::string Folder::Name() const {
  Guard("Name");
  return name_;
}

void Folder::SetName(const std::string& name) {
  Guard("Name");
  name_ = name;
}

outlook::FolderParent Folder::Parent() const {
  Guard("Parent");
  // A top folder's parent is the session that owns its store, or an empty namespace once the store
  // is gone.
  if (auto parent = parent_.lock()) return std::shared_ptr<outlook::Folder>(parent);
  const auto store = store_.lock();
  return std::shared_ptr<outlook::Namespace>(store ? store->OwningSession() : nullptr);
}

std::shared_ptr<outlook::Folders> Folder::Folders() const {
  Guard("Folders");
  return std::make_shared<FolderList>(std::const_pointer_cast<Folder>(shared_from_this()));
}

std::shared_ptr<outlook::Items> Folder::Items() const {
  Guard("Items");
  return std::make_shared<ItemList>(std::const_pointer_cast<Folder>(shared_from_this()));
}

std::string Folder::EntryID() const {
  Guard("EntryID");
  return entryId_;
}

std::string Folder::StoreID() const {
  Guard("StoreID");
  const auto store = store_.lock();
  return store ? store->StoreID() : std::string();
}

OlItemType Folder::DefaultItemType() const {
  Guard("DefaultItemType");
  return type_;
}

std::string Folder::DefaultMessageClass() const {
  Guard("DefaultMessageClass");
  return MessageClassOf(type_);
}

// Walks up prepending each name: Inbox under Mailbox gives "\Mailbox\Inbox", returned with one
// more backslash in front.
std::string Folder::FolderPath() const {
  Guard("FolderPath");
  std::string path;
  for (const Folder* each = this; each != nullptr; each = each->parent_.lock().get()) {
    path.insert(0, "\\" + each->name_);
  }
  return "\\" + path;
}

void Folder::Delete() {
  Guard("Delete");
  const auto store = store_.lock();
  // A top folder (no parent) or a store default cannot be deleted.
  if (parent_.expired() || (store && IsDefaultFolderOf(*store, *this))) RaiseCannotDeleteFolder();
  const auto bin = store ? store->DefaultFolder(olFolderDeletedItems) : nullptr;
  // Outside the deleted items' folder the folder moves there; already inside it, or with no such
  // folder, it goes for good and its whole subtree is marked deleted. JoinIndex runs after
  // relinking because it adds only what now reaches the root.
  if (bin != nullptr && !IsWithin(*bin)) {
    LeaveIndex();
    Detach();
    parent_ = bin;
    bin->subFolders_.push_back(shared_from_this());
    JoinIndex();
    return;
  }
  LeaveIndex();
  Detach();
  ForEachInTree([](Folder& each) { each.deleted_ = true; });
}

void Folder::MoveTo(const std::shared_ptr<outlook::Folder>& destination) {
  Guard("MoveTo");
  const auto target = AsMemoryFolder(destination);
  // The target is guarded under "Folders.Add", so a fault injected there also stops the move.
  target->Guard("Folders.Add");
  // Moving a top folder, or moving a folder into itself or its own subtree, raises invalid
  // procedure call; a sibling name equal to this one, ignoring case, refuses the move.
  if (parent_.expired() || target->IsWithin(*this)) vb::Raise(vb::kInvalidProcedureCall);
  for (const auto& sibling : target->subFolders_) {
    if (vb::StrComp(sibling->name_, name_, vb::vbTextCompare) == 0) RaiseCannotCreateFolder();
  }
  // Holds the folder while Detach drops the parent's reference, which may be the last.
  const auto self = shared_from_this();
  LeaveIndex();
  Detach();
  parent_ = target;
  target->subFolders_.push_back(self);
  // The whole subtree takes the target's store, so JoinIndex indexes it in the store it moved
  // into.
  ForEachInTree([&](Folder& each) { each.store_ = target->store_; });
  JoinIndex();
}

void Folder::LeaveIndex() {
  if (const auto store = store_.lock()) store->Index().ForgetTree(*this);
}

void Folder::JoinIndex() {
  const auto store = store_.lock();
  if (store && IsInStoreTree()) store->Index().AddTree(shared_from_this());
}

bool Folder::IsInStoreTree() const {
  // A folder deleted for good still names its former parent, so the walk stops at it.
  const Folder* top = this;
  // The walk stops at a deleted folder or at the top; only a top that is the store's root counts,
  // so a subtree in a deleted tree is not indexed.
  std::shared_ptr<Folder> above;
  while (!top->deleted_ && (above = top->parent_.lock())) top = above.get();
  if (top->deleted_) return false;
  const auto store = store_.lock();
  return store != nullptr && store->RootFolder().get() == top;
}

void Folder::ForEachInTree(const std::function<void(Folder&)>& action) {
  action(*this);
  for (const auto& sub : subFolders_) sub->ForEachInTree(action);
}

void Folder::Detach() {
  if (const auto parent = parent_.lock()) {
    std::erase_if(parent->subFolders_, [this](const auto& each) { return each.get() == this; });
  }
}

std::shared_ptr<Folder> Folder::AddSubFolder(std::string name, OlItemType type) {
  const auto store = store_.lock();
  const auto session = store ? store->OwningSession() : nullptr;
  if (session == nullptr) RaiseCannotCreateFolder();
  // The session makes the new entry id, so a folder whose store or session is gone cannot have
  // sub-folders.
  auto folder = std::make_shared<Folder>(store_, weak_from_this(), std::move(name), type,
                                         session->NewEntryID(*store));
  subFolders_.push_back(folder);
  if (IsInStoreTree()) store->Index().Add(folder);
  return folder;
}

void Folder::Insert(std::shared_ptr<Item> item) {
  items_.push_back(item);
  const auto store = store_.lock();
  if (store && IsInStoreTree()) store->Index().Add(item);
}

void Folder::Remove(const Item& item) {
  std::erase_if(items_, [&](const auto& each) { return each.get() == &item; });
  // Forget takes out only an entry that is this very item, so a re-used id stays.
  if (const auto store = store_.lock()) store->Index().Forget(item);
}

// A folder counts as within itself: a.IsWithin(a) is true, which lets MoveTo refuse a move onto
// itself.
bool Folder::IsWithin(const Folder& other) const {
  for (const Folder* each = this; each != nullptr; each = each->parent_.lock().get()) {
    if (each == &other) return true;
  }
  return false;
}

vb::Long FolderList::Count() const {
  folder_->Guard("Folders.Count");
  return vb::LongFromSize(folder_->SubFolders().size());
}

std::shared_ptr<outlook::Folder> FolderList::Item(vb::Long index) const {
  folder_->Guard("Folders.Item");
  CheckIndex(index, vb::LongFromSize(folder_->SubFolders().size()));
  return folder_->SubFolders()[static_cast<std::size_t>(index - 1)];
}

std::shared_ptr<outlook::Folder> FolderList::Add(const std::string& name,
                                                 std::optional<OlDefaultFolders> type) {
  folder_->Guard("Folders.Add");
  // Names that are blank after trimming, such as "  ", or that contain a backslash, such as "a\b",
  // are refused, as is a sibling name ignoring case.
  if (vb::Trim(name).empty() || name.find('\\') != std::string::npos) RaiseCannotCreateFolder();
  for (const auto& sibling : folder_->SubFolders()) {
    if (vb::StrComp(sibling->Name(), name, vb::vbTextCompare) == 0) RaiseCannotCreateFolder();
  }
  // A given default-folder kind picks the item type; otherwise the new folder takes this folder's
  // type.
  const OlItemType itemType = type ? ItemTypeOfFolder(*type) : folder_->DefaultItemType();
  return folder_->AddSubFolder(name, itemType);
}

vb::Long ItemList::Count() const {
  folder_->Guard("Items.Count");
  return vb::LongFromSize(folder_->Contents().size());
}

std::shared_ptr<outlook::Item> ItemList::Item(vb::Long index) const {
  folder_->Guard("Items.Item");
  CheckIndex(index, vb::LongFromSize(folder_->Contents().size()));
  return folder_->Contents()[static_cast<std::size_t>(index - 1)];
}

std::shared_ptr<outlook::Item> ItemList::Add(std::optional<OlItemType> type) {
  folder_->Guard("Items.Add");
  // The item's kind comes from the given type or, without one, from the folder's default type; the
  // store's session makes the item for this folder.
  const OlObjectClass kind = KindOf(type.value_or(folder_->DefaultItemType()));
  const auto store = folder_->OwningStore();
  const auto session = store ? store->OwningSession() : nullptr;
  if (session == nullptr) RaiseObjectNotFound();
  return session->NewItem(kind, folder_);
}

}  // namespace outlook::memory
