#include "shell/basSendKeys.h"

#include <cstdint>
#include <vector>

#include "platform/forms/characters.h"
#include "platform/vb/error.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/utf8.h"
#include "platform/win/ansi.h"
#include "platform/win/keyboard.h"
#include "shell/shell_globals.h"

namespace basSendKeys {

namespace {

constexpr std::size_t kLongestText = 32767;  // the count of characters is a 16-bit Integer

struct Keystroke {
  std::uint8_t virtualKey;
  std::uint8_t scanCode;
  int shiftState;  // win::kShiftState, kCtrlState, kAltState
};

// The character as the message names it: itself in quotes, or its code when it is a control
// character that would show as nothing.
std::string Named(const std::string& character) {
  const char32_t code = forms::CodePoint(character);
  if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
    return "with code " + std::to_string(static_cast<std::uint32_t>(code));
  }
  return "\"" + character + "\"";
}

std::uint8_t ScanCodeOf(std::uint8_t virtualKey) {
  const std::uint32_t scan = win::MapVirtualKeyA(virtualKey, win::kMapVirtualKeyToScanCode);
  if (scan > 0xFF) vb::Raise(vb::kOverflow, {}, "SendKeyString");
  return static_cast<std::uint8_t>(scan);
}

void Send(std::uint8_t virtualKey, std::uint8_t scanCode, bool release) {
  win::keybd_event(virtualKey, scanCode, release ? win::kKeyEventKeyUp : 0, 0);
}

void Type(const Keystroke& stroke) {
  // The modifiers go down in this order and come up in the reverse one.
  const struct {
    int state;
    std::uint8_t key;
  } modifiers[] = {{win::kShiftState, win::kVkShift},
                   {win::kCtrlState, win::kVkControl},
                   {win::kAltState, win::kVkMenu}};
  for (const auto& modifier : modifiers) {
    if (stroke.shiftState & modifier.state) Send(modifier.key, ScanCodeOf(modifier.key), false);
  }
  Send(stroke.virtualKey, stroke.scanCode, false);
  Send(stroke.virtualKey, stroke.scanCode, true);
  for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier) {
    if (stroke.shiftState & modifier->state) Send(modifier->key, ScanCodeOf(modifier->key), true);
  }
}

}  // namespace

void SendKeyString(const std::string& text) {
  if (vb::Utf16Length(text) > kLongestText) vb::Raise(vb::kOverflow, {}, "SendKeyString");

  // Every key is looked up first: typing half a tag and then stopping would leave the item
  // holding a fragment the template engine cannot recognise.
  std::vector<Keystroke> strokes;
  for (const std::string& character : forms::SplitCharacters(text)) {
    bool notAnsi = false;
    const std::string ansi = win::ToAnsi(character, &notAnsi);
    const std::int16_t key = notAnsi || ansi.size() != 1 ? -1 : win::VkKeyScanA(ansi[0]);
    if (key == -1) {
      vb::MsgBox("The character " + Named(character) + " cannot be typed on this keyboard.",
                 vb::vbInformation, shell::AppTitle());
      return;
    }
    const auto virtualKey = static_cast<std::uint8_t>(key & 0xFF);
    strokes.push_back({virtualKey, ScanCodeOf(virtualKey), key & 0xFF00});
  }
  for (const Keystroke& stroke : strokes) Type(stroke);
}

}  // namespace basSendKeys
