// The add-ins as Outlook holds them while a script runs, and the script's `addin` commands: a
// person unticks the add-in in Outlook's COM add-ins dialog (`addin disconnect`) or ticks it
// again (`addin connect`). Outlook serves the ribbons of the first connected add-in that has the
// ribbon interface; they go with its disconnection and come back with a new connection.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/script/command_reach.h"
#include "host/addin_loader.h"
#include "platform/outlook/memory/application.h"
#include "platform/outlook/memory/ribbons.h"

namespace host {

class ScriptRunner;

class AddinSession {
 public:
  // The loader must outlive the session's use.
  AddinSession(AddinLoader& loader, std::shared_ptr<outlook::memory::Application> outlook)
      : loader_(loader), outlook_(std::move(outlook)) {}

  // Asks the connected add-ins for their ribbons; empty when none serves one.
  void ServeRibbons();
  const std::shared_ptr<outlook::memory::OutlookRibbons>& Ribbons() const { return ribbons_; }

  // Unticks (ticks) every registered add-in that is connected (not connected); the ProgIDs
  // it acted on.
  std::vector<std::string> Disconnect();
  std::vector<std::string> Connect();

 private:
  AddinLoader& loader_;
  std::shared_ptr<outlook::memory::Application> outlook_;
  std::shared_ptr<outlook::memory::OutlookRibbons> ribbons_;
};

class AddinCommands {
 public:
  explicit AddinCommands(std::shared_ptr<AddinSession> session) : session_(std::move(session)) {}

  // ScriptRunner::CommandHandler: true when the line was one of these commands.
  bool operator()(const std::vector<std::string>& words);
  // What each of these commands reaches.
  static const CommandReaches& Reaches();

 private:
  std::shared_ptr<AddinSession> session_;
};

}  // namespace host
