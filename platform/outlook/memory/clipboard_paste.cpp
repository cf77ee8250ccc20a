/*
 * Pastes the desktop clipboard into an editor: the "HTML Format" data's header gives the byte
 * offsets StartFragment and EndFragment, and the text between them is pasted as HTML; when there
 * is no such data, or the fragment comes out empty, the clipboard's plain text is pasted instead.
 */
#include "platform/outlook/memory/clipboard_paste.h"

#include "platform/outlook/memory/editor/editor.h"
#include "platform/win/machine.h"

namespace outlook::memory {

namespace {

// The number after `label` in the header of HTML clipboard data; -1 when missing or beyond
// the data, however many digits it has.
long HeaderNumber(const std::string& data, const std::string& label) {
  std::size_t at = data.find(label);
  if (at == std::string::npos) return -1;
  at += label.size();
  const auto largest = static_cast<long>(data.size());
  long number = 0;
  bool any = false;
  while (at < data.size() && data[at] >= '0' && data[at] <= '9') {
    // Once past the data's size the number stops growing, so long digit runs cannot overflow: with
    // 100 bytes, "99999999999" stops at 999 and gives -1.
    if (number <= largest) number = number * 10 + (data[at] - '0');
    ++at;
    any = true;
  }
  return any && number <= largest ? number : -1;
}

}  // namespace

std::string HtmlClipboardFragment(const std::string& data) {
  long start = HeaderNumber(data, "StartFragment:");
  long end = HeaderNumber(data, "EndFragment:");
  // An end before the start or past the data gives "", and equal offsets give an empty fragment
  // too.
  if (start < 0 || end < start || static_cast<std::size_t>(end) > data.size()) return {};
  return data.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

void PasteClipboard(Editor& editor) {
  win::Clipboard& clipboard = win::CurrentMachine().Clipboard();
  unsigned html = clipboard.RegisterFormat("HTML Format");
  if (clipboard.HasFormat(html)) {
    std::string fragment = HtmlClipboardFragment(clipboard.GetData(html));
    // An empty fragment falls through to the text.
    if (!fragment.empty()) return editor.PasteHtml(fragment);
  }
  editor.PasteText(clipboard.GetText());
}

}  // namespace outlook::memory
