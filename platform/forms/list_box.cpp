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

void ListBox::AddItem(std::string item, int index) {
  Touch();
  state_.items.Add(std::move(item), index);
  int row = index == -1 ? state_.items.Count() - 1 : index;
  state_.selected.insert(state_.selected.begin() + row, false);
  if (index != -1 && index <= state_.listIndex) ++state_.listIndex;
}

void ListBox::RemoveItem(int index) {
  Touch();
  state_.items.Remove(index);
  state_.selected.erase(state_.selected.begin() + index);
  if (index == state_.listIndex) {
    state_.listIndex = -1;
  } else if (index < state_.listIndex) {
    --state_.listIndex;
  }
  state_.topIndex = std::clamp(state_.topIndex, 0, std::max(state_.items.Count() - 1, 0));
}

void ListBox::Clear() {
  Touch();
  state_.items.Clear();
  state_.selected.clear();
  state_.listIndex = -1;
  state_.topIndex = 0;
}

int ListBox::ListCount() const {
  Touch();
  return state_.items.Count();
}

std::string ListBox::List(int index) const {
  Touch();
  return state_.items.Text(index);
}

void ListBox::SetList(int index, std::string text) {
  Touch();
  state_.items.SetText(index, std::move(text));
}

long ListBox::ItemData(int index) const {
  Touch();
  return state_.items.Data(index);
}

void ListBox::SetItemData(int index, long data) {
  Touch();
  state_.items.SetData(index, data);
}

int ListBox::ListIndex() const {
  Touch();
  return state_.listIndex;
}

void ListBox::SetListIndex(int index) {
  Touch();
  if (index < -1 || index >= state_.items.Count()) vb::Raise(380, "Invalid property value", Name());
  if (index == state_.listIndex) return;
  if (state_.multiSelect == vbMultiSelectSimple) {
    state_.listIndex = index;
  } else {
    SelectOnly(index);
  }
  Fire("Click", OnClick);
}

std::string ListBox::Text() const {
  Touch();
  return state_.listIndex >= 0 ? state_.items.Text(state_.listIndex) : std::string();
}

bool ListBox::Selected(int index) const {
  Touch();
  if (index < 0 || index >= state_.items.Count()) BadIndex(Name());
  return state_.selected[index];
}

void ListBox::SetSelected(int index, bool selected) {
  Touch();
  if (index < 0 || index >= state_.items.Count()) BadIndex(Name());
  if (state_.selected[index] == selected) return;
  if (state_.multiSelect == vbMultiSelectNone) {
    SelectOnly(selected ? index : -1);
  } else {
    state_.selected[index] = selected;
    state_.listIndex = index;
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
  if (index < 0 || index > std::max(state_.items.Count() - 1, 0)) {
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
  if (index < 0 || index >= state_.items.Count()) {
    throw DesktopError("Cannot select row " + std::to_string(index) + " of " + Parent().Name() +
                       "." + Name() + ": it has " + std::to_string(state_.items.Count()) + " rows");
  }
  TakeFocusFromPerson();
  if (state_.multiSelect == vbMultiSelectSimple) {
    state_.selected[index] = !state_.selected[index];
    state_.listIndex = index;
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
  if ((shift & (vbCtrlMask | vbAltMask)) != 0) return;
  if (keyCode == vbKeyUp && state_.listIndex > 0) SetListIndex(state_.listIndex - 1);
  if (keyCode == vbKeyDown && state_.listIndex + 1 < state_.items.Count()) {
    SetListIndex(state_.listIndex + 1);
  }
}

void ListBox::SelectOnly(int index) {
  std::fill(state_.selected.begin(), state_.selected.end(), false);
  if (index >= 0) state_.selected[index] = true;
  state_.listIndex = index;
}

void ListBox::SaveDesign() {
  Control::SaveDesign();
  designed_ = state_;
}

void ListBox::RestoreDesign() {
  Control::RestoreDesign();
  state_ = designed_;
}

}  // namespace forms
