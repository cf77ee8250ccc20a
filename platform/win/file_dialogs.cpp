#include "platform/win/file_dialogs.h"

#include <string_view>
#include <utility>

#include "platform/transcript/transcript.h"
#include "platform/vb/text.h"
#include "platform/win/machine.h"

namespace win {

namespace {

// The filter list as read: its NUL separators shown as "|", the closing NULs left out.
std::string ReadableFilter(std::string_view filter) {
  while (!filter.empty() && filter.back() == '\0') filter.remove_suffix(1);
  std::string shown(filter);
  for (char& c : shown) {
    if (c == '\0') c = '|';
  }
  return shown;
}

// The text of a buffer up to its first NUL.
std::string_view UpToNul(std::string_view buffer) {
  return buffer.substr(0, buffer.find('\0'));
}

// Writes the text and its NUL at the start of the buffer and keeps the rest of the padding.
void WriteIntoBuffer(std::string& buffer, std::string_view text) {
  std::string written(text);
  written += '\0';
  if (buffer.size() > written.size()) written += buffer.substr(written.size());
  buffer = std::move(written);
}

}  // namespace

void FileDialogs::QueueChoice(std::string path) {
  answers_.emplace_back(std::move(path));
}

void FileDialogs::QueueCancel() {
  answers_.emplace_back(std::nullopt);
}

vb::Long FileDialogs::GetSaveFileName(OPENFILENAME& dialog) {
  return Show("save", dialog);
}

vb::Long FileDialogs::GetOpenFileName(OPENFILENAME& dialog) {
  return Show("open", dialog);
}

vb::Long FileDialogs::Show(const char* kind, OPENFILENAME& dialog) {
  lastShown_ = dialog;
  transcript::Record("file-dialog", std::string(kind) + " \"" + dialog.lpstrTitle + "\" in \"" +
                                        dialog.lpstrInitialDir + "\" proposing \"" +
                                        std::string(UpToNul(dialog.lpstrFile)) + "\", filter \"" +
                                        ReadableFilter(dialog.lpstrFilter) +
                                        "\", default extension \"" + dialog.lpstrDefExt + "\"");
  std::optional<std::string> answer;
  if (!answers_.empty()) {
    answer = std::move(answers_.front());
    answers_.pop_front();
  }
  if (!answer) {
    transcript::Record("file-dialog", "cancelled");
    return 0;
  }

  std::string path = std::move(*answer);
  const std::size_t nameStart = path.rfind('\\') == std::string::npos ? 0 : path.rfind('\\') + 1;
  if (!dialog.lpstrDefExt.empty() && path.find('.', nameStart) == std::string::npos) {
    path += "." + dialog.lpstrDefExt;
  }
  // The path and its NUL must fit the buffer the caller offers.
  if (vb::Len(path) + 1 > dialog.nMaxFile) {
    transcript::Record("file-dialog", "\"" + path + "\" does not fit the file buffer");
    return 0;
  }

  const std::string_view name = std::string_view(path).substr(nameStart);
  WriteIntoBuffer(dialog.lpstrFile, path);
  if (vb::Len(name) + 1 <= dialog.nMaxFileTitle) WriteIntoBuffer(dialog.lpstrFileTitle, name);
  dialog.nFileOffset = static_cast<vb::Integer>(vb::Len(path.substr(0, nameStart)));
  const std::size_t dot = name.rfind('.');
  // Without an extension the offset points at the terminating NUL.
  dialog.nFileExtension = static_cast<vb::Integer>(
      dot == std::string_view::npos ? vb::Len(path) : vb::Len(path.substr(0, nameStart + dot + 1)));
  transcript::Record("file-dialog", "chose \"" + path + "\"");
  return 1;
}

vb::Long GetSaveFileNameA(OPENFILENAME& dialog) {
  return CurrentMachine().FileDialogs().GetSaveFileName(dialog);
}

vb::Long GetOpenFileNameA(OPENFILENAME& dialog) {
  return CurrentMachine().FileDialogs().GetOpenFileName(dialog);
}

}  // namespace win
