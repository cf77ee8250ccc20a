#include "platform/forms/editable_text.h"

#include <algorithm>

#include "platform/forms/characters.h"
#include "platform/vb/error.h"

namespace forms {

void EditableText::SetText(std::string text) {
  text_ = std::move(text);
  selStart_ = 0;
  selLength_ = 0;
}

int EditableText::Length() const {
  return static_cast<int>(SplitCharacters(text_).size());
}

std::size_t EditableText::Offset(int position) const {
  std::size_t offset = 0;
  const std::vector<std::string> characters = SplitCharacters(text_);
  for (int i = 0; i < position && i < static_cast<int>(characters.size()); ++i) {
    offset += characters[i].size();
  }
  return offset;
}

std::string EditableText::SelText() const {
  std::size_t from = Offset(selStart_);
  return text_.substr(from, Offset(selStart_ + selLength_) - from);
}

void EditableText::SetSelStart(int start) {
  if (start < 0) vb::Raise(380, "Invalid property value", "SelStart");
  selStart_ = std::min(start, Length());
  selLength_ = 0;
}

void EditableText::SetSelLength(int length) {
  if (length < 0) vb::Raise(380, "Invalid property value", "SelLength");
  selLength_ = std::min(length, Length() - selStart_);
}

void EditableText::ReplaceSelection(std::string_view text) {
  std::size_t from = Offset(selStart_);
  text_.replace(from, Offset(selStart_ + selLength_) - from, text);
  selStart_ += static_cast<int>(SplitCharacters(text).size());
  selLength_ = 0;
}

void EditableText::DeleteBackward() {
  if (selLength_ == 0) {
    if (selStart_ == 0) return;
    --selStart_;
    selLength_ = 1;
  }
  ReplaceSelection({});
}

void EditableText::DeleteForward() {
  if (selLength_ == 0) {
    if (selStart_ >= Length()) return;
    selLength_ = 1;
  }
  ReplaceSelection({});
}

void EditableText::MoveCaret(int position) {
  selStart_ = std::clamp(position, 0, Length());
  selLength_ = 0;
}

}  // namespace forms
