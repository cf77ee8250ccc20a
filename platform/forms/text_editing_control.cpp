#include "platform/forms/text_editing_control.h"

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

}  // namespace forms
