// TextEditingControl: the base of the controls a person types text into (a text box, a combo
// box's edit field). It holds the text with its caret and selection, offers the selection
// members, and fires Change whenever an edit changes the text, whether code or typing made it.
#pragma once

#include <functional>
#include <string>

#include "platform/forms/control.h"
#include "platform/forms/editable_text.h"

namespace forms {

class TextEditingControl : public Control {
 public:
  using Control::Control;

  // Caret and selection, in characters. Setting a negative value raises error 380; a
  // position past the end means the end. Setting the start clears the selection.
  int SelStart() const { return Field().SelStart(); }
  void SetSelStart(int start);
  int SelLength() const { return Field().SelLength(); }
  void SetSelLength(int length);
  std::string SelText() const { return Field().SelText(); }

  std::function<void()> OnChange;

 protected:
  bool CanHaveFocus() const override { return true; }
  void SaveDesign() override;
  void RestoreDesign() override;

  // Applies an edit to the text; when the text changed, TextEdited runs, then Change fires.
  template <class Edit>
  void ChangeText(Edit edit) {
    const auto before = edit_.Changes();
    edit(edit_);
    if (edit_.Changes() == before) return;
    TextEdited();
    Fire("Change", OnChange);
  }
  // The keys every edit field treats alike: Delete (when the text may change), Home and End.
  // True when the key was one of them.
  bool EditFieldKey(int keyCode, bool editable);
  // For a control whose other state follows its text.
  virtual void TextEdited() {}

  EditableText edit_;

 private:
  // The edit field, once Touch has loaded the form.
  const EditableText& Field() const {
    Touch();
    return edit_;
  }

  EditableText designedEdit_;
};

}  // namespace forms
