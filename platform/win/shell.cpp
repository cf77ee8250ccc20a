#include "platform/win/shell.h"

#include "platform/transcript/transcript.h"

namespace win {

namespace {

// A URL starts with a scheme of two or more letters (one letter is a drive) and a colon.
bool IsUrl(std::string_view target) {
  const std::size_t colon = target.find(':');
  if (colon == std::string_view::npos || colon < 2) return false;
  for (std::size_t i = 0; i < colon; ++i) {
    const char c = target[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool allowed =
        letter || (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
    if (!allowed) return false;
  }
  return true;
}

std::string CommandText(int command) {
  switch (command) {
    case kHelpDisplayTopic:
      return "topic";
    case kHelpDisplayContents:
      return "contents";
    default:
      return "command " + std::to_string(command);
  }
}

}  // namespace

bool Shell::Exists(std::string_view path) const {
  return files_.FileExists(path) || files_.FolderExists(path);
}

int Shell::ShellOpen(std::string_view target) {
  if (!IsUrl(target) && !Exists(target)) return kShellFileNotFound;
  opened_.push_back(Opened{"open", std::string(target), 0, {}});
  transcript::Record("open", std::string(target));
  return kShellOpened;
}

long Shell::HtmlHelp(std::string_view helpFile, int command, std::string_view topic) {
  if (!files_.FileExists(helpFile.substr(0, helpFile.find("::")))) return 0;
  opened_.push_back(Opened{"help", std::string(helpFile), command, std::string(topic)});
  std::string text = std::string(helpFile) + " (" + CommandText(command) + ")";
  if (!topic.empty()) text += " " + std::string(topic);
  transcript::Record("help", text);
  return 1;
}

}  // namespace win
