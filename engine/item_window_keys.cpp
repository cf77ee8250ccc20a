/*
 * Sends synthetic keys to an item window only after checking that it is the desktop's foreground
 * window. removeSpecialString repeats that check before every backspace.
 */
#include "engine/item_window_keys.h"

#include "platform/forms/desktop.h"
#include "platform/forms/top_level_window.h"

namespace basGlobals {

bool ItemWindowInFront(const std::shared_ptr<outlook::Inspector>& window) {
  // A null window, or one that is not a top-level window, is never in front.
  const auto* onScreen = dynamic_cast<const forms::TopLevelWindow*>(window.get());
  return onScreen != nullptr && forms::TheDesktop().Foreground() == onScreen;
}

bool SendKeysToItemWindow(const std::shared_ptr<outlook::Inspector>& window,
                          std::string_view keys) {
  if (!ItemWindowInFront(window)) return false;
  const bool waitUntilProcessed = true;
  forms::SendKeys(keys, waitUntilProcessed);
  return true;
}

bool removeSpecialString(const vb::Integer& count,
                         const std::shared_ptr<outlook::Inspector>& window) {
  for (vb::Integer sent = 0; sent < count; ++sent) {
    // Stops at the first refusal, and backspaces already sent stay: with a count of 23 and the
    // window lost at the tenth, nine characters are gone.
    if (!SendKeysToItemWindow(window, "{BACKSPACE}")) return false;
  }
  return true;
}

}  // namespace basGlobals
