// The text a person edits in a text box or in a combo box's edit field: the text, the caret
// and the selection. Positions and lengths count characters, not bytes.
//
// A key costs the same however long the text: the length is kept from edit to edit, and the
// byte offset of the last position looked up (where the caret is) is remembered, so that an
// edit at the caret walks only the characters between the two.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace forms {

class EditableText {
 public:
  const std::string& Text() const { return text_; }
  // Replaces the whole text; the caret goes to the start, as it does for a new window text.
  void SetText(std::string text);
  int Length() const { return length_; }

  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  std::string SelText() const;
  // Raise error 380 for a negative value; a position past the end means the end. Setting the
  // start clears the selection.
  void SetSelStart(int start);
  void SetSelLength(int length);

  // Puts the text in place of the selection, or at the caret; the caret follows it.
  void ReplaceSelection(std::string_view text);
  // Backspace and Delete: remove the selection, else the character before or after the caret.
  void DeleteBackward();
  void DeleteForward();
  // Moves the caret and clears the selection.
  void MoveCaret(int position);

  // Counts the edits that changed the text, so that a caller can tell whether one did.
  std::uint64_t Changes() const { return changes_; }

  bool operator==(const EditableText& other) const {
    return text_ == other.text_ && selStart_ == other.selStart_ && selLength_ == other.selLength_;
  }

 private:
  // Byte offset of the character position; the end for a position past it.
  std::size_t Offset(int position) const;

  std::string text_;
  int length_ = 0;  // in characters
  int selStart_ = 0;
  int selLength_ = 0;
  std::uint64_t changes_ = 0;
  // The last position looked up and its byte offset.
  mutable int knownPosition_ = 0;
  mutable std::size_t knownOffset_ = 0;
};

}  // namespace forms
