/*
 * Reads a `keys` argument through the SendKeys parser and checks it against what an item window's
 * editor handles. Each failure becomes a ScriptError whose message spells the argument or the
 * refused key as SendKeys writes it.
 */
#include "host/script/script_keys.h"

#include <map>

#include "host/script/script_error.h"
#include "platform/forms/constants.h"
#include "platform/forms/send_keys.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/vb/error.h"

namespace host {

namespace {

// A key as SendKeys writes it, for messages: "{DOWN}", "^b", "%{F4}".
std::string KeyText(const forms::Key& key) {
  static const std::map<int, std::string> kNames = {
      {forms::vbKeyDown, "DOWN"},       {forms::vbKeyUp, "UP"},
      {forms::vbKeyLeft, "LEFT"},       {forms::vbKeyRight, "RIGHT"},
      {forms::vbKeyDelete, "DEL"},      {forms::vbKeyEscape, "ESC"},
      {forms::vbKeyHome, "HOME"},       {forms::vbKeyEnd, "END"},
      {forms::vbKeyPageUp, "PGUP"},     {forms::vbKeyPageDown, "PGDN"},
      {forms::vbKeyInsert, "INSERT"},   {forms::vbKeyReturn, "ENTER"},
      {forms::vbKeyBack, "BS"},         {forms::vbKeyTab, "TAB"}};
  std::string text;
  if ((key.shift & forms::vbShiftMask) != 0) text += "+";
  if ((key.shift & forms::vbCtrlMask) != 0) text += "^";
  if ((key.shift & forms::vbAltMask) != 0) text += "%";
  // Modifiers come first in Shift, Ctrl, Alt order, then a named key in braces: Shift+Ctrl+Down
  // reads "+^{DOWN}".
  if (auto name = kNames.find(key.keyCode); name != kNames.end()) return text + "{" + name->second + "}";
  // Sixteen codes from vbKeyF1 are function keys: vbKeyF1 + 3 gives 3 + 1, so it reads "{F4}".
  if (key.keyCode >= forms::vbKeyF1 && key.keyCode < forms::vbKeyF1 + 16) {
    return text + "{F" + std::to_string(key.keyCode - forms::vbKeyF1 + 1) + "}";
  }
  // Letter key codes are upper case, and adding 32 gives the lower-case letter: Ctrl with code 'B'
  // reads "^b".
  if (key.keyCode >= 'A' && key.keyCode <= 'Z') return text + static_cast<char>(key.keyCode + 32);
  if (!key.text.empty()) return text + key.text;
  // A key with neither a name nor text is shown by its bare code.
  return text + "key code " + std::to_string(key.keyCode);
}

}  // namespace

std::vector<forms::Key> KeysArgument(const std::string& word) {
  try {
    return forms::ParseSendKeys(word);
  } catch (const vb::Error&) {
    throw ScriptError(
        "keys takes keys as SendKeys writes them: text, + ^ % for Shift, Ctrl, Alt, ~ for "
        "Enter, a key or a character in braces ({ENTER}, {BS}, {TAB}, {DEL}, {F1}, {+}), "
        "repeated up to 9999 times ({BS 3}), see docs/host-script.md; not \"" + word + "\"");
  }
}

void RequireItemWindowKeys(const std::vector<forms::Key>& keys) {
  for (const forms::Key& key : keys) {
    // The check stops at the first refused key, so the message names only that one.
    if (!outlook::memory::Inspector::Handles(key)) {
      throw ScriptError("an item window does not handle the key " + KeyText(key) +
                        " (it handles text, {ENTER}, {BS}, {TAB}, +{TAB} and ^v)");
    }
  }
}

}  // namespace host
