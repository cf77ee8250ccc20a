// The item-list properties a list box and a combo box share: AddItem, RemoveItem, Clear,
// ListCount, List, ItemData and ListIndex, kept once with the rows they work on.
//
// It is not a Control itself (a combo box already is one through its edit field), so the
// control that shows the rows lends it its Touch through TouchItems and keeps what it holds
// beside the rows (a list box's selection) in step through the Item... hooks. Choosing a row
// differs between the two, so SetListIndex stays with each control.
#pragma once

#include <string>

#include "platform/forms/item_list.h"

namespace forms {

class ItemListProperties {
 public:
  // Inserts the row before `index`, or appends it for -1; raises error 5 for an index past the
  // end.
  void AddItem(std::string item, int index = -1);
  // Raises error 5 for an index outside the rows.
  void RemoveItem(int index);
  void Clear();
  int ListCount() const;
  std::string List(int index) const;
  void SetList(int index, std::string text);
  long ItemData(int index) const;
  void SetItemData(int index, long data);
  // The chosen row; -1 for none.
  int ListIndex() const;

 protected:
  ItemListProperties() = default;
  ~ItemListProperties() = default;
  ItemListProperties(const ItemListProperties&) = delete;
  ItemListProperties& operator=(const ItemListProperties&) = delete;

  // Loads the control's form, as touching any of its properties does.
  virtual void TouchItems() const = 0;
  // Run once the rows (and ListIndex) have changed.
  virtual void ItemAdded(int /*row*/) {}
  virtual void ItemRemoved(int /*row*/) {}
  virtual void ItemsCleared() {}

  // The rows are part of the control's design: its SaveDesign and RestoreDesign call these.
  void SaveItems();
  void RestoreItems();

  ItemList items_;
  int listIndex_ = -1;

 private:
  ItemList designedItems_;
  int designedListIndex_ = -1;
};

}  // namespace forms
