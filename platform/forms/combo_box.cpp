#include "platform/forms/combo_box.h"

#include <algorithm>

#include "platform/forms/characters.h"
#include "platform/forms/desktop_error.h"
#include "platform/forms/form.h"
#include "platform/vb/error.h"

namespace forms {

void ComboBox::TextEdited() {
  if (state_.listIndex >= 0 && state_.items.Text(state_.listIndex) != edit_.Text()) {
    state_.listIndex = -1;
  }
}

int ComboBox::Style() const {
  Touch();
  return state_.style;
}

void ComboBox::SetStyle(int style) {
  Touch();
  if (style < vbComboDropdown || style > vbComboDropdownList) {
    vb::Raise(380, "Invalid property value", Name());
  }
  state_.style = style;
}

std::string ComboBox::Text() const {
  Touch();
  if (!Editable()) return state_.listIndex >= 0 ? state_.items.Text(state_.listIndex) : "";
  return edit_.Text();
}

void ComboBox::SetText(std::string text) {
  Touch();
  if (!Editable()) {
    for (int row = 0; row < state_.items.Count(); ++row) {
      if (state_.items.Text(row) == text) {
        SetListIndex(row);
        return;
      }
    }
    vb::Raise(383, "'Text' property is read-only", Name());
  }
  ChangeText([&text](EditableText& edit) { edit.SetText(std::move(text)); });
}

void ComboBox::AddItem(std::string item, int index) {
  Touch();
  state_.items.Add(std::move(item), index);
  if (index != -1 && index <= state_.listIndex) ++state_.listIndex;
}

void ComboBox::RemoveItem(int index) {
  Touch();
  state_.items.Remove(index);
  if (index == state_.listIndex) {
    state_.listIndex = -1;
  } else if (index < state_.listIndex) {
    --state_.listIndex;
  }
}

void ComboBox::Clear() {
  Touch();
  state_.items.Clear();
  state_.listIndex = -1;
  ChangeText([](EditableText& edit) { edit.SetText({}); });
}

int ComboBox::ListCount() const {
  Touch();
  return state_.items.Count();
}

std::string ComboBox::List(int index) const {
  Touch();
  return state_.items.Text(index);
}

void ComboBox::SetList(int index, std::string text) {
  Touch();
  state_.items.SetText(index, std::move(text));
}

long ComboBox::ItemData(int index) const {
  Touch();
  return state_.items.Data(index);
}

void ComboBox::SetItemData(int index, long data) {
  Touch();
  state_.items.SetData(index, data);
}

int ComboBox::ListIndex() const {
  Touch();
  return state_.listIndex;
}

void ComboBox::SetListIndex(int index) {
  Touch();
  if (index < -1 || index >= state_.items.Count()) vb::Raise(380, "Invalid property value", Name());
  if (index == state_.listIndex) return;
  state_.listIndex = index;
  edit_.SetText(index >= 0 ? state_.items.Text(index) : std::string());
  Fire("Click", OnClick);
}

bool ComboBox::DroppedDown() const {
  Touch();
  return state_.droppedDown;
}

void ComboBox::SetDroppedDown(bool open) {
  Touch();
  state_.droppedDown = open;
}

void ComboBox::UserType(std::string_view text) {
  RequirePerson("type into");
  TakeFocusFromPerson();
  for (const std::string& character : SplitCharacters(text)) {
    Parent().DeliverKey(Key{0, 0, character});
  }
}

void ComboBox::UserDropDown() {
  RequirePerson("open");
  TakeFocusFromPerson();
  state_.droppedDown = true;
}

void ComboBox::UserSelect(int index) {
  RequirePerson("choose from");
  if (index < 0 || index >= state_.items.Count()) {
    throw DesktopError("Cannot choose row " + std::to_string(index) + " of " + Parent().Name() +
                       "." + Name() + ": it has " + std::to_string(state_.items.Count()) + " rows");
  }
  TakeFocusFromPerson();
  state_.droppedDown = false;
  state_.listIndex = index;
  edit_.SetText(state_.items.Text(index));
  Fire("Click", OnClick);
}

void ComboBox::TypeCharacter(char32_t character) {
  if (!Editable() || character == U'\r' || character == U'\x1b') return;
  if (character == U'\b') {
    ChangeText([](EditableText& edit) { edit.DeleteBackward(); });
    return;
  }
  const std::string typed = FromCodePoint(character);
  ChangeText([&typed](EditableText& edit) { edit.ReplaceSelection(typed); });
}

void ComboBox::EditKey(int keyCode, int shift) {
  if ((shift & (vbCtrlMask | vbAltMask)) != 0) return;
  if (EditFieldKey(keyCode, Editable())) return;
  switch (keyCode) {
    case vbKeyUp:
      if (state_.listIndex > 0) SetListIndex(state_.listIndex - 1);
      break;
    case vbKeyDown:
      if (state_.listIndex + 1 < state_.items.Count()) SetListIndex(state_.listIndex + 1);
      break;
    default:
      break;
  }
}

void ComboBox::SaveDesign() {
  TextEditingControl::SaveDesign();
  designed_ = state_;
}

void ComboBox::RestoreDesign() {
  TextEditingControl::RestoreDesign();
  state_ = designed_;
}

}  // namespace forms
