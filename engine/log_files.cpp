// The log file's own file handling: existence tests and the two writers. The writers show
// the access message themselves, so a use of a template never fails on its log.
#include "engine/log_files.h"

#include <string>

#include "engine/template_log.h"
#include "platform/vb/error.h"
#include "platform/vb/msgbox.h"
#include "platform/win/ansi.h"
#include "platform/win/machine.h"
#include "shell/shell_globals.h"

namespace {

constexpr char kCrLf[] = "\r\n";

void ShowAccessDenied(const std::string& path) {
  vb::MsgBox("Unable to create or write to the file " + basGlobals::FileNameFromPath(path) + kCrLf +
                 kCrLf + "Access is denied." + kCrLf +
                 "Please check your permissions on the folder or file.",
             vb::vbExclamation, "Unable to create the file - " + shell::AppTitle());
}

std::string AnsiLine(const std::string& text) {
  return win::ToAnsi(text + kCrLf);
}

}  // namespace

namespace basGlobals {

bool blnFolderExist(const std::string& path) {
  if (path.empty()) return false;
  // The folder is everything before the last "\": the first occurrence of the last part
  // could lie in a folder name ("C:\a.csv\a.csv").
  const std::size_t lastSlash = path.rfind('\\');
  if (lastSlash == std::string::npos) return false;
  std::string folder = path.substr(0, lastSlash + 1);
  if (folder.size() > 1 && !folder.ends_with(":\\")) folder.pop_back();
  return win::CurrentMachine().Files().FolderExists(folder);
}

bool blnFileExist(const std::string& path) {
  const win::FileSystem& files = win::CurrentMachine().Files();
  return files.FileExists(path) || files.FolderExists(path);
}

std::string FileNameFromPath(const std::string& path) {
  const std::size_t lastSlash = path.rfind('\\');
  return lastSlash == std::string::npos ? path : path.substr(lastSlash + 1);
}

bool CreateLogFile(const std::string& path, const std::string& probeText) {
  win::FileSystem& files = win::CurrentMachine().Files();
  try {
    files.WriteAll(path, AnsiLine(probeText));
    files.Kill(path);
    files.WriteAll(path, AnsiLine(std::string(kLogHeader)));
    return true;
  } catch (const vb::Error&) {
    ShowAccessDenied(path);
    return false;
  }
}

void WriteToFile(const std::string& path, const std::string& line) {
  try {
    win::CurrentMachine().Files().Append(path, AnsiLine(line));
  } catch (const vb::Error&) {
    ShowAccessDenied(path);
  }
}

}  // namespace basGlobals
