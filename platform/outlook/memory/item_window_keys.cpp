// The item window on the desktop: its title, and what typed keys do in its editor. Enter breaks
// a line, Backspace erases, Tab and Shift+Tab move between the fields, Ctrl+V pastes the
// clipboard (its "HTML Format" fragment when it holds one, else its text).
#include <string>

#include "platform/forms/constants.h"
#include "platform/outlook/memory/clipboard_paste.h"
#include "platform/outlook/memory/item.h"
#include "platform/outlook/memory/item_kinds.h"
#include "platform/outlook/memory/item_window.h"

namespace outlook::memory {

std::string Inspector::Title() const {
  const ItemContent& content = item_->Content();
  std::string subject = content.subject.empty() ? "Untitled" : content.subject;
  std::string kind = KindName(content.kind);
  if (!kind.empty()) kind[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(kind[0])));
  return subject + " - " + kind;
}

bool Inspector::Handles(const forms::Key& key) {
  // A key that types a character with Ctrl held is AltGr's (Ctrl+Alt): it types like any other.
  if (!key.text.empty()) return true;
  if ((key.shift & forms::vbCtrlMask) != 0) return key.keyCode == forms::vbKeyV;
  return key.keyCode == forms::vbKeyReturn || key.keyCode == forms::vbKeyBack ||
         key.keyCode == forms::vbKeyTab || !key.text.empty();
}

void Inspector::DeliverKey(const forms::Key& key) {
  if (!Handles(key)) return;
  outlook::memory::Editor& editor = *editor_;
  const bool ctrl = (key.shift & forms::vbCtrlMask) != 0;
  const bool shift = (key.shift & forms::vbShiftMask) != 0;
  if (ctrl && key.text.empty()) {
    return PasteClipboard(editor);  // the one shortcut the stand-in knows
  }
  switch (key.keyCode) {
    case forms::vbKeyReturn:
      return editor.Type("\r\n");
    case forms::vbKeyBack:
      return editor.Backspace();
    case forms::vbKeyTab:
      return shift ? editor.FocusPrevious() : editor.FocusNext();
    default:
      if (!key.text.empty()) editor.Type(key.text);
  }
}

}  // namespace outlook::memory
