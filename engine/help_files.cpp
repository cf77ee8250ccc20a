// Opening the manual and the tutorial through HTML Help; its answer is not looked at.
#include "engine/help_files.h"

#include <string>

#include "platform/win/machine.h"

namespace basHTML {

namespace {

std::string InAppPath(std::string_view file) {
  return win::CurrentMachine().Profile().AppPath() + "\\" + std::string(file);
}

void OpenHelp(const std::string& target, int command) {
  win::CurrentMachine().Shell().HtmlHelp(target, command);
}

}  // namespace

void ShowManual() {
  OpenHelp(InAppPath(kManualFile), win::kHelpDisplayTopic);
}

void ShowTutorial() {
  OpenHelp(InAppPath(kTutorialFile), win::kHelpDisplayTopic);
}

void ShowManualTopic(std::string_view topic) {
  // The file's name in lower case, as the topic address has always spelled it.
  OpenHelp(
      win::CurrentMachine().Profile().AppPath() + "\\scribbet_manual.chm::/" + std::string(topic),
      win::kHelpDisplayContents);
}

}  // namespace basHTML
