/*
 * Carries out the script's `addin disconnect` and `addin connect` lines against the add-ins
 * registered under Outlook's add-ins key. AddinCommands checks the words, then calls AddinSession,
 * which asks the loader to untick or tick each registered ProgID and keeps the ones it acted on.
 * After either pass, ServeRibbons rebuilds the ribbon holder from the loader's connected add-ins,
 * so Ribbons() follows the last change. An empty result becomes a ScriptError that lists what is
 * registered.
 */
#include "host/script/addin_commands.h"

#include "host/script/script_error.h"
#include "platform/office/ribbon.h"
#include "platform/win/machine.h"

namespace host {

namespace {

// The add-ins registered with Outlook, as its COM add-ins dialog lists them.
std::vector<std::string> RegisteredAddins() {
  return win::CurrentMachine().Registry().SubKeys(kOutlookAddinsKey);
}

// Joins the names with commas; for example {"A", "B"} gives "A, B", and an empty list reads
// "none".
std::string Listed(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
  return out.empty() ? "none" : out;
}

}  // namespace

void AddinSession::ServeRibbons() {
  // Cleared first, so that when no connected add-in has the ribbon interface, Ribbons() returns
  // null rather than the ribbons of an add-in now gone.
  ribbons_.reset();
  for (const auto& addin : loader_.ConnectedAddins()) {
    if (dynamic_cast<office::IRibbonExtensibility*>(addin.get()) == nullptr) continue;
    ribbons_ = std::make_shared<outlook::memory::OutlookRibbons>(outlook_, addin);
    return;
  }
}

std::vector<std::string> AddinSession::Disconnect() {
  std::vector<std::string> unticked;
  for (const std::string& progId : RegisteredAddins()) {
    if (loader_.Untick(progId)) unticked.push_back(progId);
  }
  // The add-in's ribbon leaves the windows with it.
  ServeRibbons();
  return unticked;
}

std::vector<std::string> AddinSession::Connect() {
  std::vector<std::string> ticked;
  for (const std::string& progId : RegisteredAddins()) {
    if (loader_.Tick(progId, outlook_)) ticked.push_back(progId);
  }
  ServeRibbons();
  return ticked;
}

const CommandReaches& AddinCommands::Reaches() {
  // Outlook's COM add-ins dialog, opened from its main window.
  static const CommandReaches reaches = {{"addin", Reach::kPastTheFront}};
  return reaches;
}

bool AddinCommands::operator()(const std::vector<std::string>& words) {
  // Needs at least one word, since front() is read unchecked.
  if (words.front() != "addin") return false;
  if (words.size() != 2 || (words[1] != "disconnect" && words[1] != "connect")) {
    throw ScriptError("usage: addin disconnect | addin connect");
  }
  // Checked before acting, so an empty registry gets its own message rather than the "nothing to
  // untick" one.
  if (RegisteredAddins().empty()) throw ScriptError("no add-in is registered with Outlook");
  if (words[1] == "disconnect") {
    if (session_->Disconnect().empty()) {
      throw ScriptError("no add-in is connected to untick; registered: " +
                        Listed(RegisteredAddins()));
    }
  } else if (session_->Connect().empty()) {
    throw ScriptError("every add-in is connected already: " + Listed(RegisteredAddins()));
  }
  return true;
}

}  // namespace host
