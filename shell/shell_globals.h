// The add-in shell's globals that every subsystem uses: the application title, the Outlook
// application objects and the Redemption session. They live in the add-in instance (one per
// Outlook, a fresh one per test).
#pragma once

#include <memory>
#include <string>

#include "platform/outlook/application.h"
#include "platform/redemption/rdo_session.h"

namespace shell {

// The shell's module data, one per add-in instance.
struct State {
  // The caption word of windows and the suffix of message titles; the connection sets it to
  // "Scribbet". Until then (the Word side, which is never connected) it is the project title.
  std::string applicationTitle = "Scribbet Quenlo";
  // Every subsystem's way to Outlook, set by the connection.
  std::shared_ptr<outlook::Application> gOutlookApp;
  // A second application object that makes itself on first use (see AutoOutlookApp()).
  std::shared_ptr<outlook::Application> gAutoOutlookApp;
  // The add-in's ProgID as Outlook reports it.
  std::string gAddinProgID;
  // Reading stores and folders without security prompts.
  std::shared_ptr<redemption::RDOSession> objRDOSession;
};

State& Data();

// App.Title.
const std::string& AppTitle();
void SetAppTitle(std::string title);

// gOutlookApp, made from "Outlook.Application" on the local machine when empty (for the callers
// that do so); raises what CreateObject raises when Outlook cannot be reached.
std::shared_ptr<outlook::Application> OutlookAppOrCreate();
// gAutoOutlookApp: made from "Outlook.Application" on first use.
std::shared_ptr<outlook::Application> AutoOutlookApp();

}  // namespace shell
