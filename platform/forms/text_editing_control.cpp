/*
 * Holds the selection setters, the design snapshot and the keys every edit field shares. The
 * snapshot copies the whole edit field, caret and selection included. Restoring assigns it
 * directly rather than through ChangeText, so no Change fires.
 */
#include "platform/forms/text_editing_control.h"

#include "platform/forms/constants.h"

namespace forms {

void TextEditingControl::SetSelStart(int start) {
  Touch();
  edit_.SetSelStart(start);
}

void TextEditingControl::SetSelLength(int length) {
  Touch();
  edit_.SetSelLength(length);
}

void TextEditingControl::SaveDesign() {
  Control::SaveDesign();
  designedEdit_ = edit_;
}

void TextEditingControl::RestoreDesign() {
  Control::RestoreDesign();
  edit_ = designedEdit_;
}

bool TextEditingControl::EditFieldKey(int keyCode, bool editable) {
  switch (keyCode) {
    // Delete is claimed even when the text may not change, so callers stop handling it. Home and
    // End move the caret whatever the lock.
    case vbKeyDelete:
      if (editable) ChangeText([](EditableText& edit) { edit.DeleteForward(); });
      return true;
    case vbKeyHome:
      edit_.MoveCaret(0);
      return true;
    case vbKeyEnd:
      edit_.MoveCaret(edit_.Length());
      return true;
    default:
      return false;
  }
}

}  // namespace forms
