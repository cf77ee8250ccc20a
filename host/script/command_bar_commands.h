// The script commands for Outlook's command bars and windows: click an entry of a bar of the
// window in front by its path of captions (`bar`), right-click the selected items and choose
// from their context menu (`context-menu`), print the bars of the window in front
// (`print bars`), open a further main window (`new-explorer`) and close the main window in
// front (`close`).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/script/command_reach.h"
#include "platform/outlook/memory/application.h"

namespace host {

class ScriptRunner;

class CommandBarCommands {
 public:
  CommandBarCommands(ScriptRunner& runner, std::shared_ptr<outlook::memory::Application> outlook)
      : runner_(runner), outlook_(std::move(outlook)) {}

  // ScriptRunner::CommandHandler: true when the line was one of these commands.
  bool operator()(const std::vector<std::string>& words);
  // What each of these commands reaches.
  static const CommandReaches& Reaches();

 private:
  void ClickBarEntry(const std::vector<std::string>& words);
  void ContextMenu(const std::vector<std::string>& words);
  void PrintBars(const std::vector<std::string>& words);
  void NewExplorer(const std::vector<std::string>& words);

  ScriptRunner& runner_;
  std::shared_ptr<outlook::memory::Application> outlook_;
};

}  // namespace host
