/*
 * Builds the two keyboard layouts and answers lookups in both directions over two 256-entry
 * tables. keys_ maps each ANSI code to the shift state ORed with the virtual key, or -1, and
 * scanCodes_ maps each virtual key to its scan code, or 0. Assign keeps each key-and-state
 * combination owned by at most one character, so GermanLike can start from UsEnglish and overwrite
 * entries, and a displaced character is left at -1. VirtualKey and CharacterOf scan a table
 * linearly for the reverse direction.
 */
#include "platform/win/keyboard_layout.h"

#include <utility>

namespace win {

namespace {

// Virtual keys of the punctuation keys, named by what they type on a US keyboard.
constexpr std::uint8_t kVkSemicolon = 0xBA;  // ; :
constexpr std::uint8_t kVkEquals = 0xBB;     // = +
constexpr std::uint8_t kVkComma = 0xBC;      // , <
constexpr std::uint8_t kVkMinus = 0xBD;      // - _
constexpr std::uint8_t kVkPeriod = 0xBE;     // . >
constexpr std::uint8_t kVkSlash = 0xBF;      // / ?
constexpr std::uint8_t kVkBackquote = 0xC0;  // ` ~
constexpr std::uint8_t kVkOpenBracket = 0xDB;
constexpr std::uint8_t kVkBackslash = 0xDC;
constexpr std::uint8_t kVkCloseBracket = 0xDD;
constexpr std::uint8_t kVkQuote = 0xDE;  // ' "

// The physical keys' scan codes (set 1), the same on both layouts.
void SetPcScanCodes(KeyboardLayout& layout) {
  const char* const rows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  const std::uint8_t firstScan[] = {0x02, 0x10, 0x1E, 0x2C};
  // Scan codes run consecutively along each row, and each key's virtual key is its character code:
  // row 0 starts at 0x02, so '1' gets 0x02, '2' gets 0x03 and '0' gets 0x0B.
  for (int row = 0; row < 4; ++row) {
    std::uint8_t scan = firstScan[row];
    for (const char* key = rows[row]; *key != '\0'; ++key) {
      layout.SetScanCode(static_cast<std::uint8_t>(*key), scan++);
    }
  }
  const std::pair<std::uint8_t, std::uint8_t> others[] = {
      {kVkBack, 0x0E},    {kVkTab, 0x0F},         {kVkReturn, 0x1C},       {kVkShift, 0x2A},
      {kVkControl, 0x1D}, {kVkMenu, 0x38},        {kVkSpace, 0x39},        {kVkMinus, 0x0C},
      {kVkEquals, 0x0D},  {kVkOpenBracket, 0x1A}, {kVkCloseBracket, 0x1B}, {kVkSemicolon, 0x27},
      {kVkQuote, 0x28},   {kVkBackquote, 0x29},   {kVkBackslash, 0x2B},    {kVkComma, 0x33},
      {kVkPeriod, 0x34},  {kVkSlash, 0x35},
  };
  for (auto [key, scan] : others) layout.SetScanCode(key, scan);
}

}  // namespace

KeyboardLayout::KeyboardLayout(std::string name) : name_(std::move(name)) {
  // -1 means no key types the character; scanCodes_ starts at 0, which means the keyboard has no
  // such key.
  keys_.fill(-1);
}

KeyboardLayout KeyboardLayout::UsEnglish() {
  KeyboardLayout layout("US English");
  SetPcScanCodes(layout);
  for (char c = 'a'; c <= 'z'; ++c) {
    // A letter's virtual key is its uppercase code: 'a' (0x61) is typed by key 0x41 plainly, and
    // 'A' by the same key with Shift (0x141).
    auto key = static_cast<std::uint8_t>(c - 'a' + 'A');
    layout.Assign(static_cast<std::uint8_t>(c), key);
    layout.Assign(key, key, kShiftState);
  }
  const char* const digits = "0123456789";
  const char* const shiftedDigits = ")!@#$%^&*(";
  for (int i = 0; i < 10; ++i) {
    auto key = static_cast<std::uint8_t>(digits[i]);
    layout.Assign(key, key);
    // shiftedDigits lines up with digits by index: Shift+'1' types '!', and Shift+'0' types ')'.
    layout.Assign(static_cast<std::uint8_t>(shiftedDigits[i]), key, kShiftState);
  }
  const struct {
    char plain, shifted;
    std::uint8_t key;
  } punctuation[] = {
      {';', ':', kVkSemicolon},    {'=', '+', kVkEquals},      {',', '<', kVkComma},
      {'-', '_', kVkMinus},        {'.', '>', kVkPeriod},      {'/', '?', kVkSlash},
      {'`', '~', kVkBackquote},    {'[', '{', kVkOpenBracket}, {'\\', '|', kVkBackslash},
      {']', '}', kVkCloseBracket}, {'\'', '"', kVkQuote},
  };
  for (const auto& each : punctuation) {
    layout.Assign(static_cast<std::uint8_t>(each.plain), each.key);
    layout.Assign(static_cast<std::uint8_t>(each.shifted), each.key, kShiftState);
  }
  layout.Assign(' ', kVkSpace);
  layout.Assign('\b', kVkBack);
  layout.Assign('\t', kVkTab);
  layout.Assign('\r', kVkReturn);
  // '\r' holds the plain Return combination, so '\n' needs its own combination (0x20D); otherwise
  // Assign would take Return away from '\r'.
  layout.Assign('\n', kVkReturn, kCtrlState);  // as Windows answers: Ctrl+Enter
  return layout;
}

KeyboardLayout KeyboardLayout::GermanLike() {
  KeyboardLayout layout = UsEnglish();
  layout.name_ = "German-like";
  // AltGr is both bits together: 0x200 | 0x400 = 0x600.
  constexpr int kAltGr = kCtrlState | kAltState;
  const struct {
    std::uint8_t character;
    std::uint8_t key;
    int shiftState;
  } changes[] = {
      {'"', '2', kShiftState},      {0xA7, '3', kShiftState},  // "§"
      {'&', '6', kShiftState},      {'/', '7', kShiftState},
      {'(', '8', kShiftState},      {')', '9', kShiftState},
      {'=', '0', kShiftState},      {'{', '7', kAltGr},
      {'[', '8', kAltGr},           {']', '9', kAltGr},
      {'}', '0', kAltGr},           {0xDF, kVkMinus, 0},  // "ß"
      {'?', kVkMinus, kShiftState}, {'\\', kVkMinus, kAltGr},
      {'@', 'Q', kAltGr},           {0x80, 'E', kAltGr},  // "€"
      {'+', kVkEquals, 0},          {'*', kVkEquals, kShiftState},
      {'~', kVkEquals, kAltGr},
  };
  // Each change takes its combination away from the US character that held it: '"' on Shift+'2'
  // leaves '@' unassigned until AltGr+Q gives it a key again, while '#' (from Shift+'3') never
  // gets one. The moved '"' also frees Shift+Quote, so that combination now types nothing.
  for (const auto& change : changes) layout.Assign(change.character, change.key, change.shiftState);
  return layout;
}

std::uint8_t KeyboardLayout::VirtualKey(std::uint8_t scanCode) const {
  // Most keys keep scan code 0, so without this check a 0 would find virtual key 0.
  if (scanCode == 0) return 0;
  for (int key = 0; key < 256; ++key) {
    if (scanCodes_[key] == scanCode) return static_cast<std::uint8_t>(key);
  }
  return 0;
}

std::optional<std::uint8_t> KeyboardLayout::CharacterOf(std::uint8_t virtualKey,
                                                        int shiftState) const {
  // Combined exactly as Assign stores it, so Shift with '2' looks for 0x132.
  const int wanted = shiftState | virtualKey;
  for (int ansi = 0; ansi < 256; ++ansi) {
    // Assign leaves at most one character per combination, so the first match is the only one.
    if (keys_[ansi] == wanted) return static_cast<std::uint8_t>(ansi);
  }
  return std::nullopt;
}

void KeyboardLayout::Assign(std::uint8_t ansi, std::uint8_t virtualKey, int shiftState) {
  const auto answer = static_cast<std::int16_t>(shiftState | virtualKey);
  // Freeing the combination first keeps CharacterOf unambiguous; if the character already had this
  // combination, it is cleared here and set again below.
  for (std::int16_t& key : keys_) {
    if (key == answer) key = -1;
  }
  keys_[ansi] = answer;
}

}  // namespace win
