/*
 * Builds the NUL-separated filter text, copies a request into the dialog structure with fixed-size
 * NUL-padded buffers, runs the ANSI open or save dialog, and copies the answer back only when a
 * file was chosen.
 */
#include "shell/modBrowseForFile.h"

#include "platform/vb/error.h"
#include "platform/vb/text.h"

namespace modBrowseForFile {

std::string BuildFilter(const std::vector<std::string>& items) {
  if (items.empty()) return "";
  std::string filter;
  for (const std::string& item : items) {
    filter += item;
    filter += vb::vbNullChar;
  }
  // The extra NUL ends the list: {"All Files"} gives "All Files", NUL, NUL.
  filter += vb::vbNullChar;
  return filter;
}

std::string GetFolderPart(std::string_view text, std::string_view part) {
  // InStr is 1-based and gives 0 when absent, so Left gets -1 and raises; for "C:\a\b.txt" and
  // "b.txt", InStr is 6 and Left keeps "C:\a\".
  return vb::Left(text, vb::InStr(text, part) - 1);
}

win::OPENFILENAME FillOpenFileName(const FileDialogRequest& request) {
  win::OPENFILENAME dialog;
  dialog.lStructSize = 76;
  dialog.lpstrFilter = request.filter.empty() ? BuildFilter({"All Files"}) : request.filter;
  dialog.nFilterIndex = request.filterIndex;
  // A name that fills the whole buffer would leave the dialog no terminating NUL.
  if (vb::Len(request.fileName) > kLongestFileName) vb::Raise(vb::kInvalidProcedureCall);
  // Pads the name with NULs to the full buffer: a 10-character name gets 502, making 512.
  dialog.lpstrFile = request.fileName +
                     vb::StringOf(kFileBufferLength - vb::Len(request.fileName), vb::vbNullChar);
  dialog.nMaxFile = kFileBufferLength - 1;
  dialog.lpstrFileTitle = vb::StringOf(kFileBufferLength, vb::vbNullChar);
  dialog.nMaxFileTitle = kFileBufferLength - 1;
  dialog.lpstrInitialDir = request.initialFolder;
  dialog.lpstrTitle = request.title;
  dialog.Flags = request.flags;
  dialog.lpstrDefExt = request.defaultExtension;
  return dialog;
}

void CopyDialogResult(const win::OPENFILENAME& dialog, FileDialogRequest& request) {
  // Keeps the path up to and including its first NUL; a buffer with no NUL is taken whole.
  const std::size_t nul = dialog.lpstrFile.find('\0');
  request.chosenPath =
      nul == std::string::npos ? dialog.lpstrFile : dialog.lpstrFile.substr(0, nul + 1);
  request.chosenTitle = dialog.lpstrFileTitle;
  request.fileOffset = dialog.nFileOffset;
  request.extensionOffset = dialog.nFileExtension;
}

vb::Long ShowSaveDialog(FileDialogRequest& request) {
  win::OPENFILENAME dialog = FillOpenFileName(request);
  dialog.Flags |= win::OFN_HIDEREADONLY;
  const vb::Long result = win::GetSaveFileNameA(dialog);
  // A cancelled dialog leaves the request's earlier answer fields untouched.
  if (result != 0) CopyDialogResult(dialog, request);
  return result;
}

vb::Long ShowOpenDialog(FileDialogRequest& request) {
  win::OPENFILENAME dialog = FillOpenFileName(request);
  const vb::Long result = win::GetOpenFileNameA(dialog);
  if (result != 0) CopyDialogResult(dialog, request);
  return result;
}

}  // namespace modBrowseForFile
