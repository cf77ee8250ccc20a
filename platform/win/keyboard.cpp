/*
 * Carries out the Keyboard's methods and the three user32 calls, each of which forwards to the
 * current machine's keyboard. KeyEvent records every event, keeps Shift, Ctrl and Alt as bits in
 * held_, and posts other key presses to the desktop.
 */
#include "platform/win/keyboard.h"

#include <stdexcept>
#include <string>

#include "platform/forms/desktop.h"
#include "platform/forms/keys.h"
#include "platform/win/ansi.h"
#include "platform/win/machine.h"

namespace win {

namespace {

// Gives the shift-state bit of Shift, Ctrl or Alt, and 0 for any other key, which KeyEvent reads
// as "not a modifier".
int ModifierOf(std::uint8_t virtualKey) {
  switch (virtualKey) {
    case kVkShift:
      return kShiftState;
    case kVkControl:
      return kCtrlState;
    case kVkMenu:
      return kAltState;
    default:
      return 0;
  }
}

}  // namespace

std::uint32_t Keyboard::MapVirtualKey(std::uint32_t code, std::uint32_t mapType) const {
  // Codes above one byte answer 0 instead of being cut down to their low byte.
  if (code > 0xFF) return 0;
  const auto byte = static_cast<std::uint8_t>(code);
  switch (mapType) {
    case kMapVirtualKeyToScanCode:
      return layout_.ScanCode(byte);
    case kMapScanCodeToVirtualKey:
      return layout_.VirtualKey(byte);
    default:
      throw std::logic_error("MapVirtualKeyA: the stand-in has no map type " +
                             std::to_string(mapType));
  }
}

void Keyboard::KeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, std::uint32_t flags) {
  // Recorded before anything else, so releases and modifier keys also appear in Events.
  events_.push_back({virtualKey, scanCode, flags});
  const bool release = (flags & kKeyEventKeyUp) != 0;
  if (int modifier = ModifierOf(virtualKey); modifier != 0) {
    // A press sets the bit and a release clears it, so repeating either changes nothing.
    held_ = release ? held_ & ~modifier : held_ | modifier;
    return;
  }
  // Releasing an ordinary key posts nothing.
  if (release) return;

  // The shift-state bits Shift, Ctrl, Alt are Visual Basic's shift masks moved up a byte.
  forms::Key key{virtualKey, held_ >> 8, {}};
  const bool typesByKeyCode =
      virtualKey == kVkReturn || virtualKey == kVkTab || virtualKey == kVkBack;
  if (auto character = layout_.CharacterOf(virtualKey, held_); character && !typesByKeyCode) {
    // The layout gives an ANSI byte, which FromAnsi turns into UTF-8 text.
    key.text = FromAnsi(std::string(1, static_cast<char>(*character)));
  }
  forms::TheDesktop().PostKey(std::move(key));
}

std::int16_t VkKeyScanA(char character) {
  return CurrentMachine().Keyboard().ScanCharacter(static_cast<std::uint8_t>(character));
}

std::uint32_t MapVirtualKeyA(std::uint32_t code, std::uint32_t mapType) {
  return CurrentMachine().Keyboard().MapVirtualKey(code, mapType);
}

void keybd_event(std::uint8_t virtualKey, std::uint8_t scanCode, std::uint32_t flags,
                 std::uintptr_t /*extraInfo*/) {
  CurrentMachine().Keyboard().KeyEvent(virtualKey, scanCode, flags);
}

}  // namespace win
