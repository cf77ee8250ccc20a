/*
 * Parses a SendKeys text into Key strokes and writes strokes back as text. Parsing keeps modifiers
 * pending for the next key or held for a parenthesised group, and reads each brace as a quoted
 * character or a named key with a repeat count; malformed text raises error 5 through Malformed.
 */
#include "platform/forms/send_keys.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "platform/forms/characters.h"
#include "platform/forms/constants.h"
#include "platform/vb/error.h"

namespace forms {

namespace {

[[noreturn]] void Malformed() {
  vb::Raise(vb::kInvalidProcedureCall, {}, "SendKeys");
}

// The map is built once, on first use; several names share a code, such as BS, BKSP and BACKSPACE.
const std::map<std::string, int>& NamedKeys() {
  static const std::map<std::string, int> keys = {
      {"BACKSPACE", vbKeyBack},   {"BS", vbKeyBack},
      {"BKSP", vbKeyBack},        {"BREAK", vbKeyPause},
      {"CAPSLOCK", vbKeyCapital}, {"DELETE", vbKeyDelete},
      {"DEL", vbKeyDelete},       {"DOWN", vbKeyDown},
      {"END", vbKeyEnd},          {"ENTER", vbKeyReturn},
      {"ESC", vbKeyEscape},       {"HELP", vbKeyHelp},
      {"HOME", vbKeyHome},        {"INSERT", vbKeyInsert},
      {"INS", vbKeyInsert},       {"LEFT", vbKeyLeft},
      {"NUMLOCK", vbKeyNumlock},  {"PGDN", vbKeyPageDown},
      {"PGUP", vbKeyPageUp},      {"PRTSC", vbKeySnapshot},
      {"RIGHT", vbKeyRight},      {"SCROLLLOCK", vbKeyScrollLock},
      {"TAB", vbKeyTab},          {"UP", vbKeyUp},
  };
  return keys;
}

// The key code of a named key ("ENTER", "f5"); 0 when there is no such key.
int NamedKeyCode(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  auto found = NamedKeys().find(name);
  if (found != NamedKeys().end()) return found->second;
  // Function keys are F plus one or two digits from 1 to 16: "f5" becomes "F5" and gives vbKeyF1 +
  // 4, while "F0" and "F17" give 0.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' &&
      std::all_of(name.begin() + 1, name.end(), [](unsigned char c) { return std::isdigit(c); })) {
    int number = std::stoi(name.substr(1));
    if (number >= 1 && number <= 16) return vbKeyF1 + number - 1;
  }
  return 0;
}

// A letter's key code is its uppercase form. A lowercase letter types itself unless Shift is held,
// and an uppercase one adds Shift. Any other character except a digit or space keeps key code 0
// and only its text, so "{+}" yields the text "+".
Key CharacterKey(const std::string& character, int shift) {
  Key key{0, shift, character};
  if (character.size() == 1) {
    unsigned char c = character[0];
    if (std::islower(c)) {
      key.keyCode = std::toupper(c);
      if (shift & vbShiftMask) key.text = std::string(1, static_cast<char>(std::toupper(c)));
    } else if (std::isupper(c)) {
      key.keyCode = c;
      key.shift |= vbShiftMask;
    } else if (std::isdigit(c) || c == ' ') {
      key.keyCode = c;
    }
  }
  // With Ctrl or Alt held the key is a command, not typing.
  if (shift & (vbCtrlMask | vbAltMask)) key.text.clear();
  return key;
}

std::string KeyName(int keyCode) {
  // The map runs in alphabetical order, so the first alias wins: vbKeyBack is written BACKSPACE
  // and vbKeyDelete is written DEL.
  for (const auto& [name, code] : NamedKeys()) {
    if (code == keyCode) return name;
  }
  if (keyCode >= vbKeyF1 && keyCode < vbKeyF1 + 16)
    return "F" + std::to_string(keyCode - vbKeyF1 + 1);
  return {};
}

}  // namespace

std::string WriteSendKeys(const std::vector<Key>& keys) {
  std::string written;
  for (const Key& key : keys) {
    // A key with text is written as that text and its modifiers are dropped; "+" becomes "{+}".
    if (!key.text.empty()) {
      const bool special = key.text.size() == 1 &&
                           std::string_view("+^%~(){}").find(key.text[0]) != std::string_view::npos;
      written += special ? "{" + key.text + "}" : key.text;
      continue;
    }
    if (key.shift & vbShiftMask) written += '+';
    if (key.shift & vbCtrlMask) written += '^';
    if (key.shift & vbAltMask) written += '%';
    const bool letterOrDigit =
        (key.keyCode >= 'A' && key.keyCode <= 'Z') || (key.keyCode >= '0' && key.keyCode <= '9');
    if (letterOrDigit) {
      // The letter is written lowercase because an uppercase letter would read back with Shift
      // added; Ctrl with 'V' writes "^v".
      written += static_cast<char>(std::tolower(key.keyCode));
    } else if (std::string name = KeyName(key.keyCode); !name.empty()) {
      written += "{" + name + "}";
    } else {
      written += "{KEY " + std::to_string(key.keyCode) + "}";
    }
  }
  return written;
}

std::vector<Key> ParseSendKeys(std::string_view keys) {
  const std::vector<std::string> characters = SplitCharacters(keys);
  std::vector<Key> strokes;
  int pending = 0;  // modifiers typed for the next key
  int group = 0;    // modifiers held for the open parenthesised group
  bool inGroup = false;

  // Each emitted key clears the pending modifiers, so "+ab" shifts only a; a count of 0 emits
  // nothing.
  auto emit = [&](Key key, int count) {
    for (int i = 0; i < count; ++i) strokes.push_back(key);
    pending = 0;
  };

  for (std::size_t i = 0; i < characters.size(); ++i) {
    const std::string& c = characters[i];
    // Taken before this character is handled, so a modifier applies to the next key, and the
    // group's modifiers apply to each key in the group.
    int shift = pending | group;
    if (c == "+") {
      pending |= vbShiftMask;
    } else if (c == "^") {
      pending |= vbCtrlMask;
    } else if (c == "%") {
      pending |= vbAltMask;
    } else if (c == "~") {
      emit(Key{vbKeyReturn, shift, {}}, 1);
    } else if (c == "(") {
      if (inGroup) Malformed();
      inGroup = true;
      // The modifiers typed before "(" move to the group, so "+(ab)" shifts both letters.
      group = pending;
      pending = 0;
    } else if (c == ")") {
      if (!inGroup || pending != 0) Malformed();
      inGroup = false;
      group = 0;
    } else if (c == "}") {
      Malformed();
    } else if (c == "{") {
      // The first character inside the braces is never the closing one, so "{}}" quotes "}".
      std::size_t close = i + 2;
      while (close < characters.size() && characters[close] != "}") ++close;
      // A "{" at the end, "{}" and an unclosed brace all fail here.
      if (i + 1 >= characters.size() || close >= characters.size()) Malformed();
      std::string content;
      for (std::size_t k = i + 1; k < close; ++k) content += characters[k];
      i = close;

      int count = 1;
      std::size_t space = content.rfind(' ');
      // A count follows the last space and has one to four digits: "BS 3" gives BS three times,
      // while "x 10000" keeps its space and fails as a key name.
      if (space != std::string::npos && space > 0 && space + 1 < content.size() &&
          content.size() - space <= 5 &&
          std::all_of(content.begin() + space + 1, content.end(),
                      [](unsigned char d) { return std::isdigit(d); })) {
        count = std::stoi(content.substr(space + 1));
        content.resize(space);
      }
      if (SplitCharacters(content).size() == 1) {
        emit(CharacterKey(content, shift), count);
      } else if (int code = NamedKeyCode(content); code != 0) {
        emit(Key{code, shift, {}}, count);
      } else {
        Malformed();
      }
    } else {
      emit(CharacterKey(c, shift), 1);
    }
  }
  // A text that ends with a modifier or inside a group, such as "a+", is malformed.
  if (inGroup || pending != 0) Malformed();
  return strokes;
}

}  // namespace forms
