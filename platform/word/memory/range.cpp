/*
 * Reads and writes a Word range as positions in the visible characters of the item window's body.
 * Every member asks the document for its editor again, so each call sees the body as it is at that
 * moment. Text and Copy only read, so they go through Editor; SetText and Select change the
 * selection, so they go through Body, which first moves the focus to the body.
 */
#include "platform/word/memory/range.h"

#include <algorithm>

#include "platform/outlook/memory/editor/visible_characters.h"
#include "platform/win/machine.h"
#include "platform/word/memory/document.h"

namespace word::memory {

using outlook::memory::EditorField;

// Positions index the visible characters, where each entry is one character or a whole "\r\n" line
// break. Both ends are clamped to the count: with 10 characters, a range from 8 to 20 gives
// characters 8 and 9, and a start at or past the end gives empty text.
std::string Range::Characters(const char* member, const std::string& lineBreak) const {
  const auto editor = document_->Editor(member);
  const auto characters = outlook::memory::VisibleCharacters(editor->Text(EditorField::Body),
                                                             editor->IsHtml(EditorField::Body));
  // The count is capped at 0x7FFFFFFF so that it fits a vb::Long.
  const auto count = static_cast<vb::Long>(std::min<std::size_t>(characters.size(), 0x7FFFFFFF));
  std::string text;
  for (vb::Long i = std::min(start_, count); i < std::min(end_, count); ++i) {
    const std::string& each = characters[static_cast<std::size_t>(i)].text;
    text += each == "\r\n" ? lineBreak : each;
  }
  return text;
}

std::string Range::Text() const {
  // Word reports each line break as its paragraph mark "\r", while Copy keeps "\r\n" for the
  // clipboard.
  return Characters("Text", "\r");
}

void Range::SetText(const std::string& text) {
  const auto editor = document_->Body("SetText");
  const auto count = static_cast<vb::Long>(std::min<std::size_t>(
      outlook::memory::VisibleCharacters(editor->Text(EditorField::Body),
                                         editor->IsHtml(EditorField::Body))
          .size(),
      0x7FFFFFFF));
  const vb::Long start = std::min(start_, count);
  // The clamped span becomes the editor's selection, so the typing below replaces it. An empty
  // span types at the start.
  editor->Select(start, std::min(end_, count) - start);
  // Word's paragraph marks become the editor's line breaks.
  std::string typed;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a lone "\r" is widened. For "\r\n", the '\r' is copied here and the '\n' is copied on
    // the next pass, so "a\rb\r\nc" becomes "a\r\nb\r\nc".
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) {
      typed += "\r\n";
    } else {
      typed += text[i];
    }
  }
  editor->Type(typed);
}

void Range::Select() {
  document_->Body("Select")->Select(start_, end_ - start_);
}

void Range::Copy() const {
  const std::string text = Characters("Copy", "\r\n");
  win::Clipboard& clipboard = win::CurrentMachine().Clipboard();
  clipboard.Clear();
  clipboard.SetText(text);
}

}  // namespace word::memory
