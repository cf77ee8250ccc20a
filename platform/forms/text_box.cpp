#include "platform/forms/text_box.h"

#include <algorithm>

#include "platform/forms/characters.h"
#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/vb/error.h"

namespace forms {

template <class Edit>
void TextBox::Change(Edit edit) {
  const std::string before = state_.edit.Text();
  edit(state_.edit);
  if (state_.edit.Text() != before) Fire("Change", OnChange);
}

std::string TextBox::Text() const {
  Touch();
  return state_.edit.Text();
}

void TextBox::SetText(std::string text) {
  Touch();
  Change([&text](EditableText& edit) { edit.SetText(std::move(text)); });
}

int TextBox::SelStart() const {
  Touch();
  return state_.edit.SelStart();
}

void TextBox::SetSelStart(int start) {
  Touch();
  state_.edit.SetSelStart(start);
}

int TextBox::SelLength() const {
  Touch();
  return state_.edit.SelLength();
}

void TextBox::SetSelLength(int length) {
  Touch();
  state_.edit.SetSelLength(length);
}

std::string TextBox::SelText() const {
  Touch();
  return state_.edit.SelText();
}

void TextBox::SetSelText(std::string text) {
  Touch();
  Change([&text](EditableText& edit) { edit.ReplaceSelection(text); });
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
  Control::SaveDesign();
  designed_ = state_;
}

void TextBox::RestoreDesign() {
  Control::RestoreDesign();
  state_ = designed_;
}

void TextBox::UserType(std::string_view text) {
  RequirePerson("type into");
  TakeFocusFromPerson();
  for (const std::string& character : SplitCharacters(text)) {
    if (character == "\r") continue;
    if (character == "\n") {
      Parent().DeliverKey(Key{vbKeyReturn, 0, {}});
    } else {
      Parent().DeliverKey(Key{0, 0, character});
    }
  }
}

void TextBox::TypeCharacter(char32_t character) {
  if (state_.locked || character == vbKeyEscape) return;
  if (character == vbKeyBack) {
    Change([](EditableText& edit) { edit.DeleteBackward(); });
    return;
  }
  std::string typed = character == vbKeyReturn ? std::string("\r\n") : FromCodePoint(character);
  if (character == vbKeyReturn && !state_.multiLine) return;
  if (state_.maxLength > 0 && state_.edit.Length() - state_.edit.SelLength() +
                                      static_cast<int>(SplitCharacters(typed).size()) >
                                  state_.maxLength) {
    return;
  }
  Change([&typed](EditableText& edit) { edit.ReplaceSelection(typed); });
}

void TextBox::EditKey(int keyCode, int shift) {
  if ((shift & (vbCtrlMask | vbAltMask)) != 0) return;
  switch (keyCode) {
    case vbKeyDelete:
      if (!state_.locked) Change([](EditableText& edit) { edit.DeleteForward(); });
      break;
    case vbKeyLeft:
      state_.edit.MoveCaret(state_.edit.SelStart() - (state_.edit.SelLength() > 0 ? 0 : 1));
      break;
    case vbKeyRight:
      state_.edit.MoveCaret(state_.edit.SelStart() + std::max(state_.edit.SelLength(), 1));
      break;
    case vbKeyHome:
      state_.edit.MoveCaret(0);
      break;
    case vbKeyEnd:
      state_.edit.MoveCaret(state_.edit.Length());
      break;
    default:
      break;
  }
}

}  // namespace forms
