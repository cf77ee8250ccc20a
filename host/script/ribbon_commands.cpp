/*
 * Carries out the `ribbon` and `print ribbon` lines. operator() checks the line's shape and finds
 * the Outlook window in front. It hands that window to the session's ribbon host, which either
 * clicks the named control or describes the ribbon for the runner to print. A refusal from the
 * host becomes a ScriptError, so the runner reports it as the line's failure.
 */
#include "host/script/ribbon_commands.h"

#include <stdexcept>

#include "host/script/script_error.h"
#include "host/script/script_runner.h"
#include "platform/forms/desktop.h"
#include "platform/outlook/memory/explorer.h"
#include "platform/outlook/memory/item_window.h"

namespace host {

namespace {

// The Outlook window in front, as the ribbon knows it.
std::shared_ptr<com::Object> FrontWindow() {
  auto* front = forms::TheDesktop().Foreground();
  if (auto* explorer = dynamic_cast<outlook::memory::Explorer*>(front)) {
    return std::static_pointer_cast<outlook::Explorer>(explorer->shared_from_this());
  }
  if (auto* inspector = dynamic_cast<outlook::memory::Inspector*>(front)) {
    return std::static_pointer_cast<outlook::Inspector>(inspector->shared_from_this());
  }
  throw ScriptError("no Outlook window is in front");
}

}  // namespace

// Any other group that also handles `print` must declare it with kNothing too, or DeclareReaches
// throws std::logic_error.
const CommandReaches& RibbonCommands::Reaches() {
  static const CommandReaches reaches = {{"ribbon", Reach::kOutlookWindowInFront},
                                         {"print", Reach::kNothing}};
  return reaches;
}

bool RibbonCommands::operator()(const std::vector<std::string>& words) {
  const bool click = words.front() == "ribbon";
  // A `print` line with any other second word belongs to another group: returning false lets the
  // runner try its next handler.
  const bool print = words.front() == "print" && words.size() >= 2 && words[1] == "ribbon";
  if (!click && !print) return false;
  if (click && words.size() != 2) throw ScriptError("usage: ribbon CONTROL_ID");
  if (print && words.size() != 2) throw ScriptError("usage: print ribbon");
  const auto window = FrontWindow();
  const auto& ribbons = addins_->Ribbons();
  // Checked before `print` as well as a click, so a window without the add-in's ribbon fails
  // either command alike.
  if (!ribbons || !ribbons->Host().Shows(*window)) {
    throw ScriptError("the window in front shows no ribbon of the add-in");
  }
  if (print) {
    runner_.Print(ribbons->Host().Describe(*window));
    return true;
  }
  try {
    ribbons->Host().Click(window, words[1]);
  } catch (const std::invalid_argument& refused) {
    throw ScriptError(refused.what());
  }
  return true;
}

}  // namespace host
