// The files behind the template-use log: path parts, existence tests, making the log file and
// appending a line, as ANSI text with CR LF line ends.
#pragma once

#include <string>

namespace basGlobals {

// True when the folder holding the path's last part exists; false for an empty path.
bool blnFolderExist(const std::string& path);
// True when the path names an existing file or folder.
bool blnFileExist(const std::string& path);
// The path's last part after its last "\" (the whole text when it has none).
std::string FileNameFromPath(const std::string& path);

// Creates the log file holding only the header line (after a probe write); False, after the
// access message, when it cannot.
bool CreateLogFile(const std::string& path, const std::string& probeText);
// Appends the line and CR LF (a missing file is made). Shows the access message when it
// cannot.
void WriteToFile(const std::string& path, const std::string& line);

}  // namespace basGlobals
