#include "host/script/command_reach.h"

#include "host/script/script_error.h"
#include "platform/forms/desktop.h"
#include "platform/forms/top_level_window.h"
#include "platform/outlook/memory/explorer.h"
#include "platform/outlook/memory/item_window.h"

namespace host {

namespace {

bool IsOutlookWindow(const forms::TopLevelWindow* window) {
  return dynamic_cast<const outlook::memory::Explorer*>(window) != nullptr ||
         dynamic_cast<const outlook::memory::Inspector*>(window) != nullptr;
}

// The window the line acts on, when it is one the person may reach past the modal window on
// top; nullptr when the line means a window behind it or no window in front at all.
const forms::TopLevelWindow* Target(Reach reach) {
  forms::TopLevelWindow* front = forms::TheDesktop().Foreground();
  switch (reach) {
    case Reach::kWindowInFront:
      return front;
    case Reach::kOutlookWindowInFront:
      // A form in front is not what the line means: the Outlook window behind it is.
      return IsOutlookWindow(front) ? front : nullptr;
    default:
      return nullptr;
  }
}

[[noreturn]] void Refuse(const std::string& verb, const char* behind, const std::string& front) {
  throw ScriptError("\"" + verb + "\" is out of reach (it acts behind the " + behind + "); \"" +
                    front + "\" is in front");
}

}  // namespace

void RequireWithinReach(const std::string& verb, Reach reach, const std::string* messageBox) {
  if (reach == Reach::kNothing) return;
  // A message box is in front of every window, the modal ones too.
  if (messageBox != nullptr) Refuse(verb, "message box", *messageBox);
  const forms::Desktop& desktop = forms::TheDesktop();
  const forms::TopLevelWindow* modal = desktop.TopModalWindow();
  if (modal == nullptr) return;
  const forms::TopLevelWindow* target = Target(reach);
  // A window in front of the modal one was opened from it, and is reached as it is.
  if (target != nullptr && desktop.ModalWindowInFrontOf(*target) == nullptr) return;
  Refuse(verb, "modal window", modal->NameShown());
}

}  // namespace host
