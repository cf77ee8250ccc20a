/*
 * Keeps a list box's selected flags, TopIndex, MultiSelect and HorizontalExtent in state_, beside
 * the rows held by ItemListProperties. The Item... hooks keep one flag per row. SelectOnly clears
 * every flag and sets at most one; the none and extended modes use it. In simple mode code only
 * moves listIndex_, while a person's click toggles one flag. Click fires after a real change, from
 * code or from a person. SaveDesign and RestoreDesign copy state_ together with the rows.
 */
#include "platform/forms/list_box.h"

#include <algorithm>

#include "platform/forms/desktop_error.h"
#include "platform/forms/form.h"
#include "platform/vb/error.h"

namespace forms {

namespace {
[[noreturn]] void BadIndex(const std::string& name) {
  vb::Raise(381, "Invalid property array index", name);
}
}  // namespace

void ListBox::ItemAdded(int row) {
  // This runs after the row is in items_, so row is already resolved from -1. The new row starts
  // unselected.
  state_.selected.insert(state_.selected.begin() + row, false);
}

void ListBox::ItemRemoved(int row) {
  state_.selected.erase(state_.selected.begin() + row);
  // Keeps TopIndex on a row that still exists: with 5 rows and TopIndex 4, removing one row makes
  // TopIndex 3. An empty list gives 0.
  state_.topIndex = std::clamp(state_.topIndex, 0, std::max(items_.Count() - 1, 0));
}

void ListBox::ItemsCleared() {
  state_.selected.clear();
  state_.topIndex = 0;
}

void ListBox::SetListIndex(int index) {
  Touch();
  if (index < -1 || index >= items_.Count()) vb::Raise(380, "Invalid property value", Name());
  // Setting the current index again fires no Click.
  if (index == listIndex_) return;
  if (state_.multiSelect == vbMultiSelectSimple) {
    // In simple mode only the focus row moves, and the selected flags stay as they were.
    listIndex_ = index;
  } else {
    SelectOnly(index);
  }
  Fire("Click", OnClick);
}

std::string ListBox::Text() const {
  Touch();
  return listIndex_ >= 0 ? items_.Text(listIndex_) : std::string();
}

bool ListBox::Selected(int index) const {
  Touch();
  if (index < 0 || index >= items_.Count()) BadIndex(Name());
  return state_.selected[index];
}

void ListBox::SetSelected(int index, bool selected) {
  Touch();
  if (index < 0 || index >= items_.Count()) BadIndex(Name());
  // When the row already has that state, nothing changes and no Click runs.
  if (state_.selected[index] == selected) return;
  if (state_.multiSelect == vbMultiSelectNone) {
    // Without multiple selection, selecting a row deselects the others, and deselecting it leaves
    // no row chosen (-1).
    SelectOnly(selected ? index : -1);
  } else {
    state_.selected[index] = selected;
    listIndex_ = index;
  }
  Fire("Click", OnClick);
}

int ListBox::SelCount() const {
  Touch();
  return static_cast<int>(std::count(state_.selected.begin(), state_.selected.end(), true));
}

int ListBox::MultiSelect() const {
  Touch();
  return state_.multiSelect;
}

void ListBox::SetMultiSelect(int mode) {
  Touch();
  if (mode < vbMultiSelectNone || mode > vbMultiSelectExtended) {
    vb::Raise(380, "Invalid property value", Name());
  }
  state_.multiSelect = mode;
}

int ListBox::TopIndex() const {
  Touch();
  return state_.topIndex;
}

void ListBox::SetTopIndex(int index) {
  Touch();
  // The upper limit is at least 0, so an empty list still accepts TopIndex 0.
  if (index < 0 || index > std::max(items_.Count() - 1, 0)) {
    vb::Raise(380, "Invalid property value", Name());
  }
  state_.topIndex = index;
}

int ListBox::HorizontalExtent() const {
  Touch();
  return state_.horizontalExtent;
}

void ListBox::SetHorizontalExtent(int pixels) {
  Touch();
  state_.horizontalExtent = std::max(pixels, 0);
}

void ListBox::UserSelect(int index) {
  RequirePerson("select a row of");
  if (index < 0 || index >= items_.Count()) {
    throw DesktopError("Cannot select row " + std::to_string(index) + " of " + Parent().Name() +
                       "." + Name() + ": it has " + std::to_string(items_.Count()) + " rows");
  }
  TakeFocusFromPerson();
  if (state_.multiSelect == vbMultiSelectSimple) {
    // In simple mode a click toggles the clicked row. In the other modes it selects that row
    // alone.
    state_.selected[index] = !state_.selected[index];
    listIndex_ = index;
  } else {
    SelectOnly(index);
  }
  Fire("Click", OnClick);
}

void ListBox::UserDoubleClick(int index) {
  UserSelect(index);
  Fire("DblClick", OnDblClick);
}

void ListBox::EditKey(int keyCode, int shift) {
  // Ctrl and Alt combinations are ignored. Up and Down go through SetListIndex, so they follow the
  // mode and fire Click. With listIndex_ -1, Down picks row 0.
  if ((shift & (vbCtrlMask | vbAltMask)) != 0) return;
  if (keyCode == vbKeyUp && listIndex_ > 0) SetListIndex(listIndex_ - 1);
  if (keyCode == vbKeyDown && listIndex_ + 1 < items_.Count()) {
    SetListIndex(listIndex_ + 1);
  }
}

void ListBox::SelectOnly(int index) {
  std::fill(state_.selected.begin(), state_.selected.end(), false);
  if (index >= 0) state_.selected[index] = true;
  listIndex_ = index;
}

void ListBox::SaveDesign() {
  Control::SaveDesign();
  SaveItems();
  designed_ = state_;
}

void ListBox::RestoreDesign() {
  Control::RestoreDesign();
  RestoreItems();
  state_ = designed_;
}

}  // namespace forms
