// The open and save file dialogs, driven by a small request record: the request fills the
// dialog structure, the dialog runs, and a choice is copied back into the request.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/integer_types.h"
#include "platform/win/file_dialogs.h"

namespace modBrowseForFile {

// The dialog's file buffer holds this many characters; the dialog may fill one fewer, and the
// file-title buffer is as large.
inline constexpr vb::Long kFileBufferLength = 512;
// The longest proposed file name: the buffer keeps room for its terminating NUL.
inline constexpr vb::Long kLongestFileName = kFileBufferLength - 1;

struct FileDialogRequest {
  std::string filter;  // description NUL pattern NUL ... NUL (BuildFilter)
  vb::Long filterIndex = 0;
  std::string initialFolder;
  std::string fileName;  // proposed in the dialog
  std::string title;
  std::string defaultExtension;
  vb::Long flags = 0;
  // What the dialog answered, when the person chose a file:
  std::string chosenPath;   // up to and including its terminating NUL
  std::string chosenTitle;  // the file-title buffer as the dialog left it
  vb::Integer fileOffset = 0;
  vb::Integer extensionOffset = 0;
};

// Every item followed by a NUL, then one more NUL; "" for an empty list.
std::string BuildFilter(const std::vector<std::string>& items);

// The text before the first occurrence of `part` (letter case counts): for a path and its last
// part, the folder with its trailing "\". Raises error 5 when `part` does not occur.
std::string GetFolderPart(std::string_view text, std::string_view part);

// The dialog structure for the request, without an owner window. Raises error 5 when the
// proposed file name is longer than kLongestFileName.
win::OPENFILENAME FillOpenFileName(const FileDialogRequest& request);
void CopyDialogResult(const win::OPENFILENAME& dialog, FileDialogRequest& request);

// Show the dialog for the request; nonzero when the person chose a file, which is then in the
// request.
vb::Long ShowSaveDialog(FileDialogRequest& request);
vb::Long ShowOpenDialog(FileDialogRequest& request);

}  // namespace modBrowseForFile
