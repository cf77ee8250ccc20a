// The script commands for the add-in's ribbon in the window in front: click a control by its
// id (`ribbon CONTROL_ID`) and print the ribbon with its controls' states and its document
// (`print ribbon`).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/outlook/memory/ribbons.h"

namespace host {

class ScriptRunner;

class RibbonCommands {
 public:
  // `ribbons` is empty when no connected add-in serves a ribbon.
  RibbonCommands(ScriptRunner& runner, std::shared_ptr<outlook::memory::OutlookRibbons> ribbons)
      : runner_(runner), ribbons_(std::move(ribbons)) {}

  // ScriptRunner::CommandHandler: true when the line was one of these commands.
  bool operator()(const std::vector<std::string>& words);

 private:
  ScriptRunner& runner_;
  std::shared_ptr<outlook::memory::OutlookRibbons> ribbons_;
};

}  // namespace host
