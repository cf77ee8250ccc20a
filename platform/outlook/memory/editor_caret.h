// Where the caret of the field being typed into stands, kept from key to key so that a typed
// key costs the same however long the field is: the visible characters before the caret and
// the byte offset where typed text goes. An edit only touches the text at the caret, so what
// lies before it reads as it did; a key adds characters at the end of that list or takes the
// last one away, and nothing is scanned again from the start.
//
// The spot is a function of the text and the caret position (editor_text.h): the editor
// places it afresh, with a scan of the whole field, whenever anything but a key moves the
// caret or changes the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outlook/memory/editor_text.h"

namespace outlook::memory {

class CaretSpot {
 public:
  // Scans the text for the caret at position; a position past the end means the end.
  void Place(std::string_view text, bool html, std::size_t position);
  void Forget() { placed_ = false; }
  bool Placed() const { return placed_; }
  bool Html() const { return html_; }

  // The visible characters before the caret.
  std::size_t Position() const { return before_.size(); }
  // Whether a blank typed here would vanish into white space or a line start before it.
  bool AtLineStartOrBlank() const;

  // Puts source (in the field's own form) into text at the caret, which moves after what of
  // it is seen. False, with the text untouched, when the caret is at the start or the text
  // around it might read differently afterwards (a stray "&" just before it that the new text
  // could make an entity of); the caller then edits by a scan of the whole field.
  bool Insert(std::string& text, std::string_view source);
  // Removes the character before the caret, with the same refusals as Insert.
  bool EraseBefore(std::string& text);

 private:
  // Whether an edit at offset could change how the text before it reads.
  // Whether an edit at the offset (inserting the source, or joining what is around an erased
  // character) leaves every character as it was counted.
  static bool JoinsCleanly(std::string_view text, std::size_t offset, std::string_view source);
  bool Unsettled(std::string_view text, std::size_t offset) const;

  bool placed_ = false;
  bool html_ = false;
  std::vector<VisibleCharacter> before_;
  std::size_t offset_ = 0;  // where typed text goes: just after the last of before_
};

}  // namespace outlook::memory
