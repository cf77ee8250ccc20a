// The shell's open verb and HTML Help, played as recorders: what the person would see open
// is kept in the machine's list and in the transcript ("open" and "help" entries). HTML Help
// reads the help file it is asked for and shows a page only when the file holds it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/file_system.h"

namespace win {

// What ShellExecute returns: above 32 on success, 2 when the file is not found.
inline constexpr int kShellOpened = 42;
inline constexpr int kShellFileNotFound = 2;

// HtmlHelp commands.
inline constexpr int kHelpDisplayTopic = 0;
inline constexpr int kHelpDisplayContents = 1;

struct Opened {
  std::string kind;    // "open" or "help"
  std::string target;  // the URL, mailto: link, file or help file (with any "::/topic")
  int command = 0;     // HtmlHelp's command
  std::string topic;   // the help file's page shown: the topic asked for, or its start page
};

class Shell {
 public:
  explicit Shell(const FileSystem& files) : files_(files) {}

  // Opens a URL or mailto: link (any "scheme:" of two letters or more), or a file or folder
  // of the machine; a file or folder that is not there gives 2 and opens nothing.
  int ShellOpen(std::string_view target);
  // Opens a help file (the part of the text before any "::") at the topic after "::/", or at
  // the topic passed apart, or else at the file's start page, and records "FILE::/TOPIC".
  // Returns a nonzero window handle; 0 when the file is missing or no help file, or lacks the
  // topic: then nothing shows, and "missing FILE" (with the topic) is recorded for scripts.
  long HtmlHelp(std::string_view helpFile, int command, std::string_view topic = {});

  const std::vector<Opened>& OpenedSoFar() const { return opened_; }

 private:
  bool Exists(std::string_view path) const;

  const FileSystem& files_;
  std::vector<Opened> opened_;
};

}  // namespace win
