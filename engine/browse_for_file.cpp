/*
 * Proposes the last part of the initial path as the file name, refusing a name longer than
 * kLongestFileName with a message. It fills a FileDialogRequest and shows the open or the save
 * dialog. A cancelled dialog gives "". Otherwise the chosen path is trimmed and its last character
 * dropped. A chosen file that does not exist yet is made through CreateLogFile before the path is
 * returned, and a failed creation gives "".
 */
#include "engine/browse_for_file.h"

#include <vector>

#include "engine/known_folders.h"
#include "engine/log_files.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/text.h"
#include "shell/modBrowseForFile.h"
#include "shell/shell_globals.h"

namespace modBrowseForFile {

namespace {

std::string DefaultLogPath() {
  return basWindowsFileRelated::GetSpecialFolderPath(basWindowsFileRelated::kCsidlPersonal) +
         "\\TemplatesLogFile.csv";
}

}  // namespace

std::string BrowseForFile(const std::string& initialPath, const std::string& title,
                          const std::string& filter, const std::string& defaultExtension,
                          bool openDialog) {
  const std::vector<std::string> parts = vb::Split(initialPath, "\\");
  // A path without a backslash proposes itself whole; an empty split proposes no name.
  const std::string fileName = parts.empty() ? std::string() : parts.back();
  // The dialog's buffer cannot hold a longer name: refuse it rather than fail inside.
  if (vb::Len(fileName) > kLongestFileName) {
    vb::MsgBox("The file name is too long. Please choose a shorter name.", vb::vbInformation,
               shell::AppTitle());
    return "";
  }

  FileDialogRequest request;
  request.title = title;
  // Only the exact default path (documents folder plus "\TemplatesLogFile.csv") is narrowed to its
  // folder part; any other path goes to the dialog as it stands.
  request.initialFolder =
      initialPath == DefaultLogPath() ? GetFolderPart(initialPath, fileName) : initialPath;
  request.filter = BuildFilter({filter});
  request.defaultExtension = defaultExtension;
  request.fileName = fileName;

  const vb::Long chosen = openDialog ? ShowOpenDialog(request) : ShowSaveDialog(request);
  if (chosen == 0) return "";
  // The chosen path ends with its NUL.
  std::string path = vb::Trim(request.chosenPath);
  path = vb::Left(path, vb::Len(path) - 1);

  // A path left empty after the NUL is dropped is returned as "" without trying to create a file.
  if (!path.empty() && !basGlobals::blnFileExist(path) &&
      !basGlobals::CreateLogFile(path, "Test")) {
    return "";  // CreateLogFile has told the person
  }
  return path;
}

}  // namespace modBrowseForFile
