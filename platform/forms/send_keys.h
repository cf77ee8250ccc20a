// Reading Visual Basic SendKeys texts: "abc" types characters; "+", "^" and "%" hold Shift,
// Ctrl and Alt down for the next key or for a parenthesised group ("+(ab)"); "~" is Enter;
// braces name a key ("{ENTER}", "{BS}", "{TAB}", "{DOWN}", "{F1}", ...), quote a character
// that would otherwise mean something ("{+}", "{{}", "{}}", "{~}", "{(}") and repeat it
// ("{BS 3}", "{x 10}").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/keys.h"

namespace forms {

// The key strokes of a SendKeys text, in order. Raises vb::Error 5 when the text is malformed
// (an unknown key name, an unclosed brace or group, a modifier with no key after it).
std::vector<Key> ParseSendKeys(std::string_view keys);

// Key strokes written back as a SendKeys text, for the transcript: a key's character as it
// is (braced when it means something), else its name with "+", "^" and "%" for the modifiers
// ("{ENTER}", "^v"); a key with no name and no character as "{KEY n}" with its key code.
std::string WriteSendKeys(const std::vector<Key>& keys);

}  // namespace forms
