// ListBox: rows a person selects. With MultiSelect vbMultiSelectNone one row at most is
// selected (ListIndex); vbMultiSelectSimple lets each click toggle a row; with
// vbMultiSelectExtended a plain click selects that row alone. Click runs when code changes
// ListIndex or a row's Selected state, and whenever a person clicks a row; DblClick after a
// person's double click.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/constants.h"
#include "platform/forms/control.h"
#include "platform/forms/item_list_properties.h"

namespace forms {

class ListBox : public Control, public ItemListProperties {
 public:
  using Control::Control;

  // The rows: AddItem, RemoveItem, Clear, ListCount, List, ItemData and ListIndex come from
  // ItemListProperties. ListIndex is the row with the focus (the selected row without multiple
  // selection), -1 for none; setting a value outside -1 to ListCount - 1 raises error 380.
  void SetListIndex(int index);
  // The text of the ListIndex row; "" for none.
  std::string Text() const;
  // Raise error 381 for an index outside the rows.
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelCount() const;
  int MultiSelect() const;
  // Raises error 380 for a mode other than 0, 1 or 2.
  void SetMultiSelect(int mode);
  // The first row in view.
  int TopIndex() const;
  void SetTopIndex(int index);
  // How far the rows can scroll sideways, in pixels; 0 for no horizontal scroll bar.
  int HorizontalExtent() const;
  void SetHorizontalExtent(int pixels);

  std::function<void()> OnDblClick;

  // A person clicks the row.
  void UserSelect(int index);
  // A person double-clicks the row: the click, then DblClick.
  void UserDoubleClick(int index);

 protected:
  bool CanHaveFocus() const override { return true; }
  void SaveDesign() override;
  void RestoreDesign() override;
  void EditKey(int keyCode, int shift) override;
  // ItemListProperties: the selection and TopIndex follow the rows.
  void TouchItems() const override { Touch(); }
  void ItemAdded(int row) override;
  void ItemRemoved(int row) override;
  void ItemsCleared() override;

 private:
  struct State {
    std::vector<bool> selected;  // one for each row
    int topIndex = 0;
    int multiSelect = vbMultiSelectNone;
    int horizontalExtent = 0;
  };
  // Selects the row alone (none for -1).
  void SelectOnly(int index);

  State state_;
  State designed_;
};

}  // namespace forms
