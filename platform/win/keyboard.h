// The machine's keyboard as the add-in reaches it through user32: VkKeyScanA and
// MapVirtualKeyA answer from the current layout, and keybd_event presses and releases keys.
// Synthetic key presses do not arrive at once: the keyboard keeps Shift, Ctrl and Alt held
// between the events, turns each key press into the key stroke the layout makes of it, and
// posts it to the desktop, which delivers it to the focused window once the event being
// handled is over (as Windows takes synthetic input from the queue after the current message).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/win/keyboard_layout.h"

namespace win {

// keybd_event's flag for a key release; without it the event presses the key.
inline constexpr std::uint32_t kKeyEventKeyUp = 0x0002;
// MapVirtualKeyA's map types.
inline constexpr std::uint32_t kMapVirtualKeyToScanCode = 0;
inline constexpr std::uint32_t kMapScanCodeToVirtualKey = 1;

// One keybd_event call, as the keyboard received it.
struct KeyEventRecord {
  std::uint8_t virtualKey = 0;
  std::uint8_t scanCode = 0;
  std::uint32_t flags = 0;

  bool operator==(const KeyEventRecord&) const = default;
};

class Keyboard {
 public:
  Keyboard() : layout_(KeyboardLayout::UsEnglish()) {}

  const KeyboardLayout& Layout() const { return layout_; }
  // Another layout from now on (a test's choice); the held keys stay held.
  void SetLayout(KeyboardLayout layout) { layout_ = std::move(layout); }

  std::int16_t ScanCharacter(std::uint8_t ansi) const { return layout_.KeyFor(ansi); }
  // Map types 0 and 1; any other raises std::logic_error, as the stand-in does not know it.
  std::uint32_t MapVirtualKey(std::uint32_t code, std::uint32_t mapType) const;
  // Presses or releases the key. Shift, Ctrl and Alt are only held; any other key pressed
  // becomes a key stroke posted to the desktop, its character the one the layout gives the
  // key with the held modifiers (none when that combination types no character, or the key
  // is Enter, Tab or Backspace, which windows take by their key code).
  void KeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, std::uint32_t flags);

  // The held modifiers as a VkKeyScanA shift state (kShiftState, kCtrlState, kAltState).
  int HeldModifiers() const { return held_; }
  // The stand-in's side: every key event received, in order, for tests to check.
  const std::vector<KeyEventRecord>& Events() const { return events_; }

 private:
  KeyboardLayout layout_;
  int held_ = 0;
  std::vector<KeyEventRecord> events_;
};

// The user32 functions, on the current machine's keyboard.
std::int16_t VkKeyScanA(char character);
std::uint32_t MapVirtualKeyA(std::uint32_t code, std::uint32_t mapType);
void keybd_event(std::uint8_t virtualKey, std::uint8_t scanCode, std::uint32_t flags,
                 std::uintptr_t extraInfo);

}  // namespace win
