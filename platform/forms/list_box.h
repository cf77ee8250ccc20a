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
#include "platform/forms/item_list.h"

namespace forms {

class ListBox : public Control {
 public:
  using Control::Control;

  void AddItem(std::string item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const;
  std::string List(int index) const;
  void SetList(int index, std::string text);
  long ItemData(int index) const;
  void SetItemData(int index, long data);
  // The row with the focus (the selected row without multiple selection); -1 for none.
  // Setting a value outside -1 to ListCount - 1 raises error 380.
  int ListIndex() const;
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

 private:
  struct State {
    ItemList items;
    std::vector<bool> selected;
    int listIndex = -1;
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
