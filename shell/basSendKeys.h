// Typing a text into whatever window has the keyboard focus, key by key, as a person would:
// the inspector bar and the ribbon put tags such as "[Date]" at the cursor of an item this way.
#pragma once

#include <string>

namespace basSendKeys {

// Presses, for each character in order, the key the current keyboard layout types it with,
// holding Shift, Ctrl and Alt around it as the layout asks (Ctrl+Alt being AltGr). The keys
// reach the focused window once the calling handler has returned.
//
// The whole text is checked before the first key: when a character has no key on the layout,
// or is not an ANSI character at all, an information message names it and nothing is typed.
// A text longer than 32767 characters raises overflow (error 6) before any key.
void SendKeyString(const std::string& text);

}  // namespace basSendKeys
