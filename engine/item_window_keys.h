// Keys typed into an open item's window. Synthetic keys go to whatever window is in front, so
// each key string is sent only while the item's window is the foreground window: when another
// window has come in front (a person clicked elsewhere, another window opened) nothing is sent,
// so no key lands in the wrong item. Every key string waits until it is processed.
#pragma once

#include <memory>
#include <string_view>

#include "platform/outlook/item_window.h"
#include "platform/vb/integer_types.h"

namespace basGlobals {

// Whether the window is the desktop's foreground window.
bool ItemWindowInFront(const std::shared_ptr<outlook::Inspector>& window);

// Sends the keys when the window is in front; false (nothing sent) otherwise.
bool SendKeysToItemWindow(const std::shared_ptr<outlook::Inspector>& window,
                          std::string_view keys);

// Erases `count` characters before the cursor of the window, one backspace at a time; a count
// below 1 sends nothing. False when the window left the front before all were sent.
bool removeSpecialString(const vb::Integer& count,
                         const std::shared_ptr<outlook::Inspector>& window);

}  // namespace basGlobals
