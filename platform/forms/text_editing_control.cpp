#include "platform/forms/text_editing_control.h"

namespace forms {

int TextEditingControl::SelStart() const {
  Touch();
  return edit_.SelStart();
}

void TextEditingControl::SetSelStart(int start) {
  Touch();
  edit_.SetSelStart(start);
}

int TextEditingControl::SelLength() const {
  Touch();
  return edit_.SelLength();
}

void TextEditingControl::SetSelLength(int length) {
  Touch();
  edit_.SetSelLength(length);
}

std::string TextEditingControl::SelText() const {
  Touch();
  return edit_.SelText();
}

void TextEditingControl::SaveDesign() {
  Control::SaveDesign();
  designedEdit_ = edit_;
}

void TextEditingControl::RestoreDesign() {
  Control::RestoreDesign();
  edit_ = designedEdit_;
}

}  // namespace forms
