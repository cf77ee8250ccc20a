// The `keys` argument of a script line: keys as SendKeys writes them, read with a message that
// says what was expected when they cannot be read, and the check that an item window knows
// every key it is sent (its editor would otherwise let the key pass unseen).
#pragma once

#include <string>
#include <vector>

#include "platform/forms/keys.h"

namespace host {

// The key strokes the word spells; raises ScriptError naming the argument when SendKeys cannot
// read it (an unknown key name, an unclosed brace or group, a modifier with no key after it,
// a key repeated more than 9999 times).
std::vector<forms::Key> KeysArgument(const std::string& word);

// Raises ScriptError naming the first key an item window's editor does not handle. It handles
// text, Enter, Backspace, Tab, Shift+Tab and Ctrl+V (paste).
void RequireItemWindowKeys(const std::vector<forms::Key>& keys);

}  // namespace host
