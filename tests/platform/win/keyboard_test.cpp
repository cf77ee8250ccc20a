// The machine's keyboard: what VkKeyScanA and MapVirtualKeyA answer on each layout, and how
// keybd_event's presses become key strokes that wait for the current event to end.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/desktop.h"
#include "platform/forms/dispatch.h"
#include "platform/outlook/memory/builder.h"
#include "platform/transcript/transcript.h"
#include "platform/win/keyboard.h"
#include "platform/win/machine.h"

namespace {

// Flag that marks a keybd_event call as a key release. Tap and the modifier releases pass it.
constexpr std::uint32_t kUp = win::kKeyEventKeyUp;

TEST(KeyboardLayouts, VkKeyScanAAnswersKeyAndShiftStatePerLayout) {
  win::ScopedMachine machine;
  struct Case {
    char character;
    std::int16_t us;
    std::int16_t german;
  };
  // Each value's low byte is the virtual key and its high byte the shift state (1 Shift, 2 Ctrl, 4
  // Alt). On the German-like layout, '{' is 0x637: Ctrl+Alt with the '7' key. A value of −1 means
  // the layout has no key for the character.
  const Case cases[] = {
      {'a', 0x041, 0x041},  {'A', 0x141, 0x141}, {'7', 0x037, 0x037}, {'&', 0x137, 0x136},
      {'[', 0x0DB, 0x638},  {']', 0x0DD, 0x639}, {'{', 0x1DB, 0x637}, {'@', 0x132, 0x651},
      {'\\', 0x0DC, 0x6BD}, {'-', 0x0BD, -1},    {' ', 0x020, 0x020}, {'\r', 0x00D, 0x00D},
      {'\n', 0x20D, 0x20D}, {'\x80', -1, 0x645},  // the euro sign
      {'\x01', -1, -1},     {'\xE9', -1, -1},     // "é"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.character));
    // The layout is set before every lookup because VkKeyScanA answers for the machine's current
    // layout, and the previous pass left it German-like.
    machine->Keyboard().SetLayout(win::KeyboardLayout::UsEnglish());
    EXPECT_EQ(win::VkKeyScanA(c.character), c.us);
    machine->Keyboard().SetLayout(win::KeyboardLayout::GermanLike());
    EXPECT_EQ(win::VkKeyScanA(c.character), c.german);
  }
}

TEST(KeyboardLayouts, MapVirtualKeyAMapsKeysAndScanCodesBothWays) {
  win::ScopedMachine machine;
  // Mode kMapVirtualKeyToScanCode turns a virtual key into a scan code. An unmapped key such as
  // 0xFF gives 0.
  EXPECT_EQ(win::MapVirtualKeyA('A', win::kMapVirtualKeyToScanCode), 0x1Eu);
  EXPECT_EQ(win::MapVirtualKeyA(0x10, win::kMapVirtualKeyToScanCode), 0x2Au);
  EXPECT_EQ(win::MapVirtualKeyA(0xDB, win::kMapVirtualKeyToScanCode), 0x1Au);
  EXPECT_EQ(win::MapVirtualKeyA(0xFF, win::kMapVirtualKeyToScanCode), 0u);
  // The reverse mode maps scan code 0x1E back to 'A'.
  EXPECT_EQ(win::MapVirtualKeyA(0x1E, win::kMapScanCodeToVirtualKey), 0x41u);
  // A value carrying shift bits, as VkKeyScanA returns, is no virtual key and maps to 0.
  EXPECT_EQ(win::MapVirtualKeyA(0x141, win::kMapVirtualKeyToScanCode), 0u);
  // Any mode other than the two constants throws logic_error.
  EXPECT_THROW(win::MapVirtualKeyA('A', 2), std::logic_error);
}

class KeyEvents : public ::testing::Test {
 protected:
  // Cleared so that Keys() holds only the entries made by this test.
  KeyEvents() { transcript::Current().Clear(); }

  std::shared_ptr<outlook::Item> OpenMail() {
    // Plain format, so Body() holds exactly the typed characters.
    outlook.App()->SetNewMailFormat(outlook::olFormatPlain);
    auto mail = outlook.App()->CreateItem(outlook::olMailItem);
    mail->Display();
    return mail;
  }
  static void Tap(std::uint8_t key) {
    win::keybd_event(key, 0, 0, 0);
    win::keybd_event(key, 0, kUp, 0);
  }
  // Only entries of kind "keys": one per batch of delivered keystrokes, naming the window they
  // went to.
  std::vector<std::string> Keys() const {
    std::vector<std::string> texts;
    for (const auto& entry : transcript::Current().Entries()) {
      if (entry.kind == "keys") texts.push_back(entry.text);
    }
    return texts;
  }

  win::ScopedMachine machine;
  forms::ScopedDesktop desktop;
  outlook::memory::Builder outlook;
  std::shared_ptr<outlook::memory::Store> mailbox = outlook.ExchangeMailbox();
};

TEST_F(KeyEvents, HeldModifiersMakeTheLayoutsCharacterAndKeysWaitForTheEventsEnd) {
  auto mail = OpenMail();
  // Pressing 0x10 (Shift) with its scan code holds Shift until the matching release.
  win::keybd_event(0x10, 0x2A, 0, 0);
  Tap('H');
  win::keybd_event(0x10, 0x2A, kUp, 0);
  Tap('I');
  win::keybd_event(0x10, 0x2A, 0, 0);
  Tap('1');   // "!"
  Tap(0xBB);  // "+", which the transcript braces
  win::keybd_event(0x10, 0x2A, kUp, 0);
  Tap(0x0D);  // Enter breaks the line
  Tap(0xFF);  // a key the layout gives no character
  // Every modifier pressed was released again.
  EXPECT_EQ(machine->Keyboard().HeldModifiers(), 0);
  // Six keys wait: H, i, !, +, Enter and 0xFF. Modifier presses are not counted.
  EXPECT_EQ(desktop->PendingKeys(), 6u);
  mail->Save();
  // Nothing is typed before the current event ends, so the body is still empty.
  EXPECT_EQ(mail->Body(), "");

  // Ending the event delivers the queued keys to the window in front.
  desktop->DoEvents();
  EXPECT_EQ(desktop->PendingKeys(), 0u);
  mail->Save();
  EXPECT_EQ(mail->Body(), "Hi!+\r\n");
  // The batch is one transcript entry. "+" is braced, Enter is named, the unmapped key 0xFF is
  // shown by number, and the target window's title ends the entry.
  EXPECT_EQ(Keys(), std::vector<std::string>{"Hi!{+}{ENTER}{KEY 255} to Untitled - Mail"});
}

TEST_F(KeyEvents, AltGrTypesOnTheGermanLikeLayoutAndCtrlVStillPastes) {
  machine->Keyboard().SetLayout(win::KeyboardLayout::GermanLike());
  machine->Clipboard().SetText("pasted");
  auto mail = OpenMail();
  // Keys pressed inside the dispatched handler are delivered once it returns, so no DoEvents is
  // needed before Save.
  forms::Dispatch("test_Click", [] {
    // Ctrl and Alt held together act as AltGr on the German-like layout.
    win::keybd_event(0x11, 0x1D, 0, 0);
    win::keybd_event(0x12, 0x38, 0, 0);
    Tap('8');  // "["
    Tap('E');  // "€"
    win::keybd_event(0x12, 0x38, kUp, 0);
    // With only Ctrl held, V pastes the clipboard text instead of typing a character.
    Tap('V');  // Ctrl alone: paste
    win::keybd_event(0x11, 0x1D, kUp, 0);
  });
  mail->Save();
  EXPECT_EQ(mail->Body(), "[\xE2\x82\xACpasted");
  // The paste appears in the transcript as "^v", not as the pasted text.
  EXPECT_EQ(Keys(), std::vector<std::string>{"[\xE2\x82\xAC^v to Untitled - Mail"});
}

TEST_F(KeyEvents, KeysWithNoWindowInFrontAreDropped) {
  // No mail is open, so no window is in front to receive the key.
  Tap('A');
  desktop->DoEvents();
  EXPECT_EQ(desktop->PendingKeys(), 0u);
  // The dropped key is still recorded, in lower case because Shift was not held.
  EXPECT_EQ(Keys(), std::vector<std::string>{"a to no window"});
}

}  // namespace
