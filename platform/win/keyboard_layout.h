// A keyboard layout: which key, with which of Shift, Ctrl and Alt held, types each ANSI
// character, and the scan code of each key. The keyboard (keyboard.h) answers VkKeyScanA and
// MapVirtualKeyA from it and turns key presses back into characters with it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace win {

// The shift-state bits of a VkKeyScanA answer (its high byte).
inline constexpr int kShiftState = 0x100;
inline constexpr int kCtrlState = 0x200;
inline constexpr int kAltState = 0x400;

// Virtual-key codes the layouts and the keyboard name.
inline constexpr std::uint8_t kVkBack = 0x08;
inline constexpr std::uint8_t kVkTab = 0x09;
inline constexpr std::uint8_t kVkReturn = 0x0D;
inline constexpr std::uint8_t kVkShift = 0x10;
inline constexpr std::uint8_t kVkControl = 0x11;
inline constexpr std::uint8_t kVkMenu = 0x12;  // Alt
inline constexpr std::uint8_t kVkSpace = 0x20;

class KeyboardLayout {
 public:
  // A layout where no character has a key; the factories below fill one in.
  explicit KeyboardLayout(std::string name);

  // US English (QWERTY), the default layout of a machine.
  static KeyboardLayout UsEnglish();
  // German-like: the US keys, but "{", "[", "]", "}", "\", "@", "~" and "€" need AltGr
  // (Ctrl+Alt), Shift over the digits types what it does on a German keyboard, and the US
  // characters that have no key left ("#", "^", "-", "_") cannot be typed.
  static KeyboardLayout GermanLike();

  const std::string& Name() const { return name_; }

  // VkKeyScanA's answer for the ANSI code: the virtual key in the low byte and the shift
  // state in the high byte; -1 when no key types the character.
  std::int16_t KeyFor(std::uint8_t ansi) const { return keys_[ansi]; }
  // The set-1 scan code of the virtual key; 0 for a key the keyboard does not have.
  std::uint8_t ScanCode(std::uint8_t virtualKey) const { return scanCodes_[virtualKey]; }
  // The virtual key of the scan code; 0 when no key has it.
  std::uint8_t VirtualKey(std::uint8_t scanCode) const;
  // The ANSI character the key types with the shift state held (kShiftState, ...); nothing
  // when that combination types none.
  std::optional<std::uint8_t> CharacterOf(std::uint8_t virtualKey, int shiftState) const;

  // The character is typed by the key with the shift state held, and no other character is
  // typed by that combination any more.
  void Assign(std::uint8_t ansi, std::uint8_t virtualKey, int shiftState = 0);
  void SetScanCode(std::uint8_t virtualKey, std::uint8_t scanCode) {
    scanCodes_[virtualKey] = scanCode;
  }

 private:
  std::string name_;
  std::array<std::int16_t, 256> keys_;
  std::array<std::uint8_t, 256> scanCodes_{};
};

}  // namespace win
