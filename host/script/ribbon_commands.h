// The script commands for the add-in's ribbon in the window in front: click a control by its
// id (`ribbon CONTROL_ID`) and print the ribbon with its controls' states and its document
// (`print ribbon`).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/script/command_reach.h"
#include "host/script/addin_commands.h"

namespace host {

class ScriptRunner;

class RibbonCommands {
 public:
  // The session's ribbons are empty while no connected add-in serves one.
  RibbonCommands(ScriptRunner& runner, std::shared_ptr<AddinSession> addins)
      : runner_(runner), addins_(std::move(addins)) {}

  // ScriptRunner::CommandHandler: true when the line was one of these commands.
  bool operator()(const std::vector<std::string>& words);
  // What each of these commands reaches.
  static const CommandReaches& Reaches();

 private:
  ScriptRunner& runner_;
  std::shared_ptr<AddinSession> addins_;
};

}  // namespace host
