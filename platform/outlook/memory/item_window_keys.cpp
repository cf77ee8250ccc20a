// The item window on the desktop: its title, and what typed keys do in its editor. Enter breaks
// a line, Backspace erases, Tab and Shift+Tab move between the fields, Ctrl+V pastes the
// clipboard (its "HTML Format" fragment when it holds one, else its text).
#include <string>

#include "platform/forms/constants.h"
#include "platform/outlook/memory/item.h"
#include "platform/outlook/memory/item_kinds.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/win/machine.h"

namespace outlook::memory {

namespace {

// The number after `label` in the header of HTML clipboard data; -1 when missing.
long HeaderNumber(const std::string& data, const std::string& label) {
  std::size_t at = data.find(label);
  if (at == std::string::npos) return -1;
  at += label.size();
  long number = 0;
  bool any = false;
  while (at < data.size() && data[at] >= '0' && data[at] <= '9') {
    number = number * 10 + (data[at++] - '0');
    any = true;
  }
  return any ? number : -1;
}

// The fragment of HTML clipboard data, by the byte offsets of its header; "" when they are
// missing or point outside the data.
std::string HtmlFragment(const std::string& data) {
  long start = HeaderNumber(data, "StartFragment:");
  long end = HeaderNumber(data, "EndFragment:");
  if (start < 0 || end < start || static_cast<std::size_t>(end) > data.size()) return {};
  return data.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

void Paste(outlook::memory::Editor& editor) {
  win::Clipboard& clipboard = win::CurrentMachine().Clipboard();
  unsigned html = clipboard.RegisterFormat("HTML Format");
  if (clipboard.HasFormat(html)) {
    std::string fragment = HtmlFragment(clipboard.GetData(html));
    if (!fragment.empty()) return editor.PasteHtml(fragment);
  }
  editor.PasteText(clipboard.GetText());
}

}  // namespace

std::string Inspector::Title() const {
  const ItemContent& content = item_->Content();
  std::string subject = content.subject.empty() ? "Untitled" : content.subject;
  std::string kind = KindName(content.kind);
  if (!kind.empty()) kind[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(kind[0])));
  return subject + " - " + kind;
}

bool Inspector::Handles(const forms::Key& key) {
  if ((key.shift & forms::vbCtrlMask) != 0) return key.keyCode == forms::vbKeyV;
  return key.keyCode == forms::vbKeyReturn || key.keyCode == forms::vbKeyBack ||
         key.keyCode == forms::vbKeyTab || !key.text.empty();
}

void Inspector::DeliverKey(const forms::Key& key) {
  if (!Handles(key)) return;
  outlook::memory::Editor& editor = *editor_;
  const bool ctrl = (key.shift & forms::vbCtrlMask) != 0;
  const bool shift = (key.shift & forms::vbShiftMask) != 0;
  if (ctrl) {
    return Paste(editor);  // the one shortcut the stand-in knows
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
