/*
 * Each list property checks the rows through TouchItems, then forwards to the ItemList. After
 * every change to the rows it moves listIndex_ so that it still names the same row, and only then
 * calls the hook so the control can follow. SaveItems and RestoreItems copy the rows and
 * listIndex_ to and from the designed copies.
 */
#include "platform/forms/item_list_properties.h"

namespace forms {

void ItemListProperties::AddItem(std::string item, int index) {
  TouchItems();
  items_.Add(std::move(item), index);
  // items_.Add raises before this line, so a bad index leaves listIndex_ as it was. A row inserted
  // at or before the chosen row pushes it down: with listIndex_ 2, AddItem at 1 makes it 3. An
  // append leaves it alone.
  if (index != -1 && index <= listIndex_) ++listIndex_;
  // The hook gets the row's real place, so -1 becomes Count - 1, read after the insert.
  ItemAdded(index == -1 ? items_.Count() - 1 : index);
}

void ItemListProperties::RemoveItem(int index) {
  TouchItems();
  items_.Remove(index);
  // Removing the chosen row leaves no row chosen, and removing a row above it moves it up by one.
  if (index == listIndex_) {
    listIndex_ = -1;
  } else if (index < listIndex_) {
    --listIndex_;
  }
  ItemRemoved(index);
}

void ItemListProperties::Clear() {
  TouchItems();
  items_.Clear();
  listIndex_ = -1;
  ItemsCleared();
}

int ItemListProperties::ListCount() const {
  TouchItems();
  return items_.Count();
}

std::string ItemListProperties::List(int index) const {
  TouchItems();
  return items_.Text(index);
}

void ItemListProperties::SetList(int index, std::string text) {
  TouchItems();
  items_.SetText(index, std::move(text));
}

long ItemListProperties::ItemData(int index) const {
  TouchItems();
  return items_.Data(index);
}

void ItemListProperties::SetItemData(int index, long data) {
  TouchItems();
  items_.SetData(index, data);
}

int ItemListProperties::ListIndex() const {
  TouchItems();
  return listIndex_;
}

void ItemListProperties::SaveItems() {
  designedItems_ = items_;
  designedListIndex_ = listIndex_;
}

void ItemListProperties::RestoreItems() {
  items_ = designedItems_;
  listIndex_ = designedListIndex_;
}

}  // namespace forms
