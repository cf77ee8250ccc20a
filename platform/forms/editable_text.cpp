#include "platform/forms/editable_text.h"

#include <algorithm>
#include <cstdlib>

#include "platform/forms/characters.h"
#include "platform/vb/error.h"
#include "platform/vb/utf8.h"

namespace forms {

void EditableText::SetText(std::string text) {
  if (text != text_) ++changes_;
  text_ = std::move(text);
  length_ = CountCharacters(text_);
  selStart_ = 0;
  selLength_ = 0;
  knownPosition_ = 0;
  knownOffset_ = 0;
}

std::size_t EditableText::Offset(int position) const {
  position = std::clamp(position, 0, length_);
  // Walk from the nearest of the start, the end and the position looked up last.
  int from = 0;
  std::size_t offset = 0;
  if (std::abs(position - knownPosition_) < position) {
    from = knownPosition_;
    offset = knownOffset_;
  }
  if (length_ - position < std::abs(position - from)) {
    from = length_;
    offset = text_.size();
  }
  for (; from < position; ++from) offset += vb::DecodeUtf8(text_, offset).size;
  for (; from > position; --from) offset = PreviousCharacterStart(text_, offset);
  knownPosition_ = position;
  knownOffset_ = offset;
  return offset;
}

std::string EditableText::SelText() const {
  const std::size_t from = Offset(selStart_);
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
  const int start = std::min(selStart_, length_);
  const std::size_t from = Offset(start);
  const std::size_t to = Offset(selStart_ + selLength_);
  const int typed = CountCharacters(text);
  selStart_ += typed;
  selLength_ = 0;
  if (text_.compare(from, to - from, text) == 0) return;

  // Whether a byte starts a character rests on the three bytes before it and the two after, so
  // only the bytes from two before the edit to three after it can change the count.
  const std::size_t zone = from - std::min<std::size_t>(from, 2);
  const auto startsBefore = [&](std::size_t until) {
    return CountCharacterStarts(text_, zone, std::min(until, text_.size()));
  };
  const int oldBefore = startsBefore(from);
  const int oldZone = startsBefore(to + 3);
  text_.replace(from, to - from, text);
  ++changes_;
  const std::size_t end = from + text.size();
  const int newBefore = startsBefore(from);
  const int newZone = startsBefore(end + 3);
  length_ += newZone - oldZone;

  // The caret's offset is known when the new text joined none of its neighbours' bytes into a
  // character, nor they its own; else it is looked up afresh.
  const bool keptApart = newBefore == oldBefore &&
                         CountCharacterStarts(text_, from, end) == typed &&
                         (end == text_.size() || StartsCharacter(text_, end));
  knownPosition_ = keptApart ? start + typed : 0;
  knownOffset_ = keptApart ? end : 0;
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
