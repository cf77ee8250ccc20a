// Pasting the desktop's clipboard into an item window's editor, as Ctrl+V in the window and
// Word's Selection.Paste do: the "HTML Format" fragment when the clipboard holds one, else its
// text.
#pragma once

#include <string>

namespace outlook::memory {

class Editor;

// The fragment of HTML clipboard data, by the byte offsets of its header; "" when they are
// missing or point outside the data.
std::string HtmlClipboardFragment(const std::string& data);

void PasteClipboard(Editor& editor);

}  // namespace outlook::memory
