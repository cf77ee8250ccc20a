// Choosing the template-use log file in a file dialog. It lives beside the log's own files:
// a chosen file that does not exist yet is made at once, with its header line.
#pragma once

#include <string>

namespace modBrowseForFile {

// Shows the save dialog (the open dialog when `openDialog`) proposing the last part of
// `initialPath`. The dialog opens in the documents folder when `initialPath` is the default
// log path, otherwise in `initialPath` itself. `filter` is a list from BuildFilter. Returns
// the chosen path, or "" when the person cancels, when the proposed name is too long for the
// dialog (after a message), or when the chosen log file cannot be created (after
// CreateLogFile's message).
std::string BrowseForFile(const std::string& initialPath, const std::string& title,
                          const std::string& filter, const std::string& defaultExtension,
                          bool openDialog);

}  // namespace modBrowseForFile
