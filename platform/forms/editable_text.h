// The text a person edits in a text box or in a combo box's edit field: the text, the caret
// and the selection. Positions and lengths count characters, not bytes.
#pragma once

#include <string>
#include <string_view>

namespace forms {

class EditableText {
 public:
  const std::string& Text() const { return text_; }
  // Replaces the whole text; the caret goes to the start, as it does for a new window text.
  void SetText(std::string text);
  int Length() const;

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

  bool operator==(const EditableText&) const = default;

 private:
  // Byte offset of the character position.
  std::size_t Offset(int position) const;

  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
};

}  // namespace forms
