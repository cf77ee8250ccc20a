/*
 * Keeps the chosen row in listIndex_, beside the edit field edit_ and the rows items_. Text reads
 * the chosen row for a dropdown list and edit_ otherwise. Typing and code edits go through
 * ChangeText. Choosing a row writes edit_ directly and then fires Click.
 */
#include "platform/forms/combo_box.h"

#include <algorithm>

#include "platform/forms/characters.h"
#include "platform/forms/desktop_error.h"
#include "platform/forms/form.h"
#include "platform/vb/error.h"

namespace forms {

void ComboBox::TextEdited() {
  // Example: with row "Red" chosen, typing makes "Reds" and ListIndex becomes -1; typing back to
  // "Red" does not choose the row again.
  if (listIndex_ >= 0 && items_.Text(listIndex_) != edit_.Text()) {
    listIndex_ = -1;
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
  // A dropdown list with no row chosen reads as "".
  if (!Editable()) return listIndex_ >= 0 ? items_.Text(listIndex_) : "";
  return edit_.Text();
}

void ComboBox::SetText(std::string text) {
  Touch();
  if (!Editable()) {
    // With duplicate rows, the first match is chosen; SetListIndex runs Click only if the index
    // changes.
    for (int row = 0; row < items_.Count(); ++row) {
      if (items_.Text(row) == text) {
        SetListIndex(row);
        return;
      }
    }
    // Reached only when no row's text matches exactly.
    vb::Raise(383, "'Text' property is read-only", Name());
  }
  ChangeText([&text](EditableText& edit) { edit.SetText(std::move(text)); });
}

void ComboBox::ItemsCleared() {
  // Clearing the rows empties the edit field through the same path as an edit.
  ChangeText([](EditableText& edit) { edit.SetText({}); });
}

void ComboBox::SetListIndex(int index) {
  Touch();
  if (index < -1 || index >= items_.Count()) vb::Raise(380, "Invalid property value", Name());
  // The same index neither refills the field nor runs Click.
  if (index == listIndex_) return;
  listIndex_ = index;
  // Index -1 empties the field.
  edit_.SetText(index >= 0 ? items_.Text(index) : std::string());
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
    // Each character becomes its own key with code 0 and no shift, so key events run once per
    // character.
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
  if (index < 0 || index >= items_.Count()) {
    throw DesktopError("Cannot choose row " + std::to_string(index) + " of " + Parent().Name() +
                       "." + Name() + ": it has " + std::to_string(items_.Count()) + " rows");
  }
  TakeFocusFromPerson();
  state_.droppedDown = false;
  // Set directly rather than through SetListIndex, so picking the row already chosen still runs
  // Click.
  listIndex_ = index;
  edit_.SetText(items_.Text(index));
  Fire("Click", OnClick);
}

void ComboBox::TypeCharacter(char32_t character) {
  // Enter and Escape are never typed into the field, and a dropdown list takes no typing at all.
  if (!Editable() || character == U'\r' || character == U'\x1b') return;
  if (character == U'\b') {
    ChangeText([](EditableText& edit) { edit.DeleteBackward(); });
    return;
  }
  const std::string typed = FromCodePoint(character);
  ChangeText([&typed](EditableText& edit) { edit.ReplaceSelection(typed); });
}

void ComboBox::EditKey(int keyCode, int shift) {
  // Keys held with Ctrl or Alt are ignored entirely.
  if ((shift & (vbCtrlMask | vbAltMask)) != 0) return;
  // Keys the shared edit-field handling takes stop here. Up and Down move one row through
  // SetListIndex, so each step runs Click. Example: from -1, Down chooses row 0, while Up does
  // nothing.
  if (EditFieldKey(keyCode, Editable())) return;
  switch (keyCode) {
    case vbKeyUp:
      if (listIndex_ > 0) SetListIndex(listIndex_ - 1);
      break;
    case vbKeyDown:
      if (listIndex_ + 1 < items_.Count()) SetListIndex(listIndex_ + 1);
      break;
    default:
      break;
  }
}

// The design includes the rows and the style, as well as the base properties.
void ComboBox::SaveDesign() {
  TextEditingControl::SaveDesign();
  SaveItems();
  designed_ = state_;
}

void ComboBox::RestoreDesign() {
  TextEditingControl::RestoreDesign();
  RestoreItems();
  state_ = designed_;
}

}  // namespace forms
