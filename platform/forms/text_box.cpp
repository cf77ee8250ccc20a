/*
 * Adds the text box's own settings to the base's edit field: locked, maximum length and multiline,
 * which are saved and restored with the design state beside the base's text. Code edits go
 * straight through ChangeText and ignore these settings. A person's typing is split into
 * characters and sent through the form as keys. The TypeCharacter and EditKey overrides are where
 * the settings filter what typing may change.
 */
#include "platform/forms/text_box.h"

#include <algorithm>

#include "platform/forms/characters.h"
#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/vb/error.h"

namespace forms {

std::string TextBox::Text() const {
  Touch();
  return edit_.Text();
}

void TextBox::SetText(std::string text) {
  Touch();
  ChangeText([&text](EditableText& edit) { edit.SetText(std::move(text)); });
}

void TextBox::SetSelText(std::string text) {
  Touch();
  ChangeText([&text](EditableText& edit) { edit.ReplaceSelection(text); });
}

bool TextBox::Locked() const {
  Touch();
  return state_.locked;
}

void TextBox::SetLocked(bool locked) {
  Touch();
  state_.locked = locked;
}

int TextBox::MaxLength() const {
  Touch();
  return state_.maxLength;
}

void TextBox::SetMaxLength(int maxLength) {
  Touch();
  if (maxLength < 0) vb::Raise(380, "Invalid property value", Name());
  state_.maxLength = maxLength;
}

bool TextBox::MultiLine() const {
  Touch();
  return state_.multiLine;
}

void TextBox::SetMultiLine(bool multiLine) {
  Touch();
  state_.multiLine = multiLine;
}

void TextBox::SaveDesign() {
  TextEditingControl::SaveDesign();
  designed_ = state_;
}

void TextBox::RestoreDesign() {
  TextEditingControl::RestoreDesign();
  state_ = designed_;
}

void TextBox::UserType(std::string_view text) {
  RequirePerson("type into");
  TakeFocusFromPerson();
  for (const std::string& character : SplitCharacters(text)) {
    // A carriage return is dropped, so a CR LF pair arrives as a single Enter, just as a lone LF
    // does.
    if (character == "\r") continue;
    if (character == "\n") {
      Parent().DeliverKey(Key{vbKeyReturn, 0, {}});
    } else {
      Parent().DeliverKey(Key{0, 0, character});
    }
  }
}

void TextBox::TypeCharacter(char32_t character) {
  // The lock is checked first, so it stops Backspace and Enter too; Escape never edits.
  if (state_.locked || character == vbKeyEscape) return;
  if (character == vbKeyBack) {
    ChangeText([](EditableText& edit) { edit.DeleteBackward(); });
    return;
  }
  // Enter becomes a CR LF pair.
  std::string typed = character == vbKeyReturn ? std::string("\r\n") : FromCodePoint(character);
  // That pair is kept only in a multiline box.
  if (character == vbKeyReturn && !state_.multiLine) return;
  // The limit counts the text as it would be after the edit, with the selection replaced. With a
  // limit of 5, four characters with two selected and one more typed gives 3, so the character is
  // accepted.
  if (state_.maxLength > 0 &&
      edit_.Length() - edit_.SelLength() + CountCharacters(typed) > state_.maxLength) {
    return;
  }
  ChangeText([&typed](EditableText& edit) { edit.ReplaceSelection(typed); });
}

void TextBox::EditKey(int keyCode, int shift) {
  // Keys pressed with Ctrl or Alt held do nothing here.
  if ((shift & (vbCtrlMask | vbAltMask)) != 0) return;
  if (EditFieldKey(keyCode, !state_.locked)) return;
  switch (keyCode) {
    case vbKeyLeft:
      // With a selection, Left and Right collapse it to its start or to its end; without one they
      // move one character. A caret at 3 selecting 2 goes to 3 or to 5; a caret at 3 alone goes to
      // 2 or to 4.
      edit_.MoveCaret(edit_.SelStart() - (edit_.SelLength() > 0 ? 0 : 1));
      break;
    case vbKeyRight:
      edit_.MoveCaret(edit_.SelStart() + std::max(edit_.SelLength(), 1));
      break;
    default:
      break;
  }
}

}  // namespace forms
