// ComboBox: a list with an edit field (Style vbComboDropdown or vbComboSimple) or a pick-only
// list (vbComboDropdownList). Click runs when ListIndex changes, from code too, and when a
// person picks a row; Change runs when the edit field's text changes, by code or typing, but
// not when picking a row fills it.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/constants.h"
#include "platform/forms/item_list_properties.h"
#include "platform/forms/text_editing_control.h"

namespace forms {

class ComboBox : public TextEditingControl, public ItemListProperties {
 public:
  using TextEditingControl::TextEditingControl;

  int Style() const;
  // Raises error 380 for a style other than 0, 1 or 2.
  void SetStyle(int style);

  // The edit field's text; for a dropdown list, the chosen row's text.
  std::string Text() const;
  // For a dropdown list the text must be a row's, which it then chooses; any other text
  // raises error 383.
  void SetText(std::string text);

  // The rows: AddItem, RemoveItem, Clear (which empties the edit field too), ListCount, List,
  // ItemData and ListIndex come from ItemListProperties. ListIndex is -1 when no row is
  // chosen; setting a value outside -1 to ListCount - 1 raises error 380.
  void SetListIndex(int index);

  // Whether the drop-down list is open.
  bool DroppedDown() const;
  void SetDroppedDown(bool open);

  // A person types into the edit field, as TextBox::UserType does.
  void UserType(std::string_view text);
  // A person opens the drop-down list.
  void UserDropDown();
  // A person picks the row from the list: it closes and Click runs.
  void UserSelect(int index);

 protected:
  void SaveDesign() override;
  void RestoreDesign() override;
  void TypeCharacter(char32_t character) override;
  void EditKey(int keyCode, int shift) override;
  // The chosen row is dropped when the text no longer is its text.
  void TextEdited() override;
  // ItemListProperties
  void TouchItems() const override { Touch(); }
  void ItemsCleared() override;

 private:
  struct State {
    int style = vbComboDropdown;
    bool droppedDown = false;
  };
  bool Editable() const { return state_.style != vbComboDropdownList; }
  State state_;
  State designed_;
};

}  // namespace forms
