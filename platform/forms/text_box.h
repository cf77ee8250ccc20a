// TextBox: text a person types into. Change fires whenever the text changes, whether code or
// typing changed it. Typed keys fire KeyDown, KeyPress and KeyUp; a KeyPress handler that sets
// keyAscii to 0 keeps the character out.
#pragma once

#include <string>

#include "platform/forms/text_editing_control.h"

namespace forms {

class TextBox : public TextEditingControl {
 public:
  using TextEditingControl::TextEditingControl;

  std::string Text() const;
  // The caret goes to the start.
  void SetText(std::string text);
  // Replaces the selection (or inserts at the caret).
  void SetSelText(std::string text);
  // A locked text box takes no typing (code can still change it).
  bool Locked() const;
  void SetLocked(bool locked);
  // The most characters a person can type in; 0 for no limit. Code is not held to it.
  int MaxLength() const;
  void SetMaxLength(int maxLength);
  bool MultiLine() const;
  void SetMultiLine(bool multiLine);

  // A person types the text: the focus moves here, then each character arrives as a key
  // (a line break as Enter) through the form, as if typed.
  void UserType(std::string_view text);

 protected:
  void SaveDesign() override;
  void RestoreDesign() override;
  void TypeCharacter(char32_t character) override;
  void EditKey(int keyCode, int shift) override;

 private:
  struct State {
    bool locked = false;
    int maxLength = 0;
    bool multiLine = false;
  };
  State state_;
  State designed_;
};

}  // namespace forms
