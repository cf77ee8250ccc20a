// One key stroke as the desktop delivers it to a window.
#pragma once

#include <string>

namespace forms {

struct Key {
  int keyCode = 0;   // vbKeyReturn, vbKeyA, ...; 0 for a character that has no key code
  int shift = 0;     // vbShiftMask, vbCtrlMask and vbAltMask combined
  std::string text;  // the character the key types (UTF-8); empty when it types none

  bool operator==(const Key&) const = default;
};

}  // namespace forms
