// Where an item lives: saving it into its folder, moving, copying and deleting it, and its
// window.
#include <utility>

#include "platform/outlook/errors.h"
#include "platform/outlook/memory/application.h"
#include "platform/outlook/memory/editor/editor.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/memory/item.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/outlook/memory/session.h"
#include "platform/outlook/memory/store.h"
#include "platform/vb/error.h"

namespace outlook::memory {

void Item::Store() {
  const auto folder = folder_.lock();
  const auto session = session_.lock();
  const auto store = folder ? folder->OwningStore() : nullptr;
  // The check comes before any state changes, so a failed Store leaves the item new and outside
  // any folder.
  if (store == nullptr || session == nullptr) RaiseObjectNotFound();
  entryId_ = session->NewEntryID(*store);
  isNew_ = false;
  // The EntryID comes from the session for this store, and isNew_ is cleared before the folder
  // takes the item.
  folder->Insert(shared_from_this());
}

std::shared_ptr<Item> Item::MoveInto(const std::shared_ptr<memory::Folder>& destination) {
  auto moved = std::make_shared<Item>(content_.DeepCopy(), session_, destination);
  // The copy is stored first, so if storing fails, this item stays where it was and does not go
  // stale. Only a saved item was ever inserted, so only a saved item is removed from its source.
  moved->Store();
  if (const auto from = folder_.lock(); from && !isNew_) from->Remove(*this);
  gone_ = true;
  return moved;
}

void Item::Save() {
  Guard("Save");
  // Text typed in the open window is written into the content before storing, so the save includes
  // it.
  if (const auto editor = editor_.lock()) editor->Commit();
  if (isNew_) Store();
  changedSinceSave_ = false;
}

std::shared_ptr<outlook::Item> Item::Move(const std::shared_ptr<outlook::Folder>& destination) {
  Guard("Move");
  if (destination == nullptr) vb::Raise(vb::kObjectRequired);
  const auto target = std::dynamic_pointer_cast<memory::Folder>(destination);
  if (target == nullptr) vb::Raise(vb::kTypeMismatch);
  // The destination is checked as if an item were being added to it, so a fault injected on its
  // Items.Add stops the move.
  target->Guard("Items.Add");
  return MoveInto(target);
}

std::shared_ptr<outlook::Item> Item::Copy() {
  Guard("Copy");
  auto copy = std::make_shared<Item>(content_.DeepCopy(), session_, folder_);
  // A copy of an unsaved item stays unsaved and is aimed at the same folder.
  if (!isNew_) copy->Store();
  return copy;
}

void Item::Delete() {
  Guard("Delete");
  const auto folder = isNew_ ? nullptr : folder_.lock();
  const auto store = folder ? folder->OwningStore() : nullptr;
  const auto bin = store ? store->DefaultFolder(olFolderDeletedItems) : nullptr;
  // A saved item outside the deleted items folder moves there with a new EntryID. A new item, one
  // already inside that folder, or one whose store has no such folder is only removed and goes
  // stale.
  if (bin != nullptr && !folder->IsWithin(*bin)) {
    MoveInto(bin);
    return;
  }
  if (folder != nullptr) folder->Remove(*this);
  gone_ = true;
}

std::shared_ptr<Inspector> Item::Window() {
  const auto session = session_.lock();
  const auto application = session ? session->OwningApplication() : nullptr;
  if (application == nullptr) RaiseObjectNotFound();
  // The window list gives back the item's existing window, or makes a hidden one.
  return application->InspectorWindows()->For(shared_from_this());
}

std::shared_ptr<outlook::Inspector> Item::GetInspector() {
  Guard("GetInspector");
  return Window();
}

void Item::Display() {
  Guard("Display");
  Window()->Display();
}

}  // namespace outlook::memory
