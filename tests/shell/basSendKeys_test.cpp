// Typing tags into the focused window key by key: the exact key events on a US keyboard, AltGr
// characters on a German-like one, a text that cannot be typed, and when the keys arrive.
#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "error_number.h"
#include "platform/forms/dispatch.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/vb/error.h"
#include "platform/win/keyboard.h"
#include "shell/basSendKeys.h"

namespace {

using test_support::ErrorNumberOf;
using Event = win::KeyEventRecord;

// Flag marking a key event as the release of the key; presses carry 0.
constexpr std::uint32_t kUp = win::kKeyEventKeyUp;

// US scan codes of the keys these tests press.
constexpr std::uint8_t kShiftScan = 0x2A;
constexpr std::uint8_t kCtrlScan = 0x1D;
constexpr std::uint8_t kAltScan = 0x38;

// One unshifted key: a press followed by its release, both with the same virtual key and scan
// code.
std::vector<Event> Press(std::uint8_t key, std::uint8_t scan) {
  return {{key, scan, 0}, {key, scan, kUp}};
}
// A capital letter: Shift (virtual key 0x10) goes down before the key and up after it, so no
// neighbouring key is typed shifted.
std::vector<Event> PressShifted(std::uint8_t key, std::uint8_t scan) {
  return {{0x10, kShiftScan, 0}, {key, scan, 0}, {key, scan, kUp}, {0x10, kShiftScan, kUp}};
}
// Concatenates the event lists in the order given.
std::vector<Event> Joined(std::initializer_list<std::vector<Event>> parts) {
  std::vector<Event> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class SendKeyStringTest : public addin_test::AddinTest {
 protected:
  // A new plain-text mail open in front, its cursor in the body.
  std::shared_ptr<outlook::Item> OpenMail() {
    outlook.App()->SetNewMailFormat(outlook::olFormatPlain);
    auto mail = outlook.App()->CreateItem(outlook::olMailItem);
    mail->Display();
    return mail;
  }
  // Runs the code as the handler of an event from outside, as a button click would.
  static void AsHandler(const std::function<void()>& code) { forms::Dispatch("test_Click", code); }

  // The keyboard's whole event log, which keeps growing across cases. Tests therefore compare only
  // the slice added after a recorded size.
  const std::vector<Event>& Events() { return machine->Keyboard().Events(); }
};

TEST_F(SendKeyStringTest, TagsOnAUsKeyboardPressShiftOnlyAroundCapitals) {
  // The bracket keys on the US layout, typed without Shift.
  const auto open = Press(0xDB, 0x1A);
  const auto close = Press(0xDD, 0x1B);
  struct Case {
    std::string text;
    std::vector<Event> events;
  };
  const std::vector<Case> cases = {
      {"[Date]", Joined({open, PressShifted('D', 0x20), Press('A', 0x1E), Press('T', 0x14),
                         Press('E', 0x12), close})},
      {"[FullName]", Joined({open, PressShifted('F', 0x21), Press('U', 0x16), Press('L', 0x26),
                             Press('L', 0x26), PressShifted('N', 0x31), Press('A', 0x1E),
                             Press('M', 0x32), Press('E', 0x12), close})},
      {"[FirstName]", Joined({open, PressShifted('F', 0x21), Press('I', 0x17), Press('R', 0x13),
                              Press('S', 0x1F), Press('T', 0x14), PressShifted('N', 0x31),
                              Press('A', 0x1E), Press('M', 0x32), Press('E', 0x12), close})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::size_t before = Events().size();
    basSendKeys::SendKeyString(c.text);
    // Only the events added by this call are compared, so events from earlier cases do not count.
    EXPECT_EQ(std::vector<Event>(Events().begin() + before, Events().end()), c.events);
    // No modifier may stay held once the text is typed.
    EXPECT_EQ(machine->Keyboard().HeldModifiers(), 0);
  }
}

TEST_F(SendKeyStringTest, TheTagsArriveInTheItemAfterTheHandler) {
  auto mail = OpenMail();
  auto window =
      std::dynamic_pointer_cast<outlook::memory::Inspector>(outlook.App()->ActiveInspector());
  // Text typed before the handler runs, so the tag must land after it.
  window->Editor().Type("Dear ");

  std::string tag = "[FirstName]";
  AsHandler([&] {
    basSendKeys::SendKeyString(tag);
    // Nothing arrives while the handler runs: the keys wait in the input queue.
    EXPECT_EQ(desktop->PendingKeys(), 11u);
    mail->Save();
    EXPECT_EQ(mail->Body(), "Dear ");
  });
  // The call does not alter the tag passed in.
  EXPECT_EQ(tag, "[FirstName]");
  EXPECT_EQ(desktop->PendingKeys(), 0u);
  mail->Save();
  EXPECT_EQ(mail->Body(), "Dear [FirstName]");
  // The transcript names the text and the title of the window that took the keys.
  EXPECT_EQ(Recorded("keys"), std::vector<std::string>{"[FirstName] to Untitled - Mail"});
}

TEST_F(SendKeyStringTest, KeysGoToTheWindowInFrontWhenTheHandlerReturns) {
  auto first = OpenMail();
  auto second = OpenMail();  // in front now
  AsHandler([&] {
    basSendKeys::SendKeyString("[Date]");
    first->Display();  // the handler brings the first mail to the front before it returns
  });
  first->Save();
  second->Save();
  // The keys go to the window in front when the handler returns, not to the one that was in front
  // when SendKeyString was called.
  EXPECT_EQ(first->Body(), "[Date]");
  EXPECT_EQ(second->Body(), "");
}

TEST_F(SendKeyStringTest, AltGrCharactersHoldCtrlAndAltOnAGermanLikeKeyboard) {
  machine->Keyboard().SetLayout(win::KeyboardLayout::GermanLike());
  auto mail = OpenMail();
  AsHandler([] { basSendKeys::SendKeyString("[Date]"); });

  // On this layout each bracket is an AltGr key. Ctrl and Alt go down before the key and come up
  // in reverse order after it.
  auto altGr = [](std::uint8_t key, std::uint8_t scan) {
    return std::vector<Event>{{0x11, kCtrlScan, 0}, {0x12, kAltScan, 0},   {key, scan, 0},
                              {key, scan, kUp},     {0x12, kAltScan, kUp}, {0x11, kCtrlScan, kUp}};
  };
  // Letters still use Shift only for the capital, and the brackets come from the 8 and 9 keys.
  EXPECT_EQ(Events(), Joined({altGr('8', 0x09), PressShifted('D', 0x20), Press('A', 0x1E),
                              Press('T', 0x14), Press('E', 0x12), altGr('9', 0x0A)}));
  mail->Save();
  EXPECT_EQ(mail->Body(), "[Date]");
}

TEST_F(SendKeyStringTest, AnUntypeableCharacterTypesNothingAndSaysWhich) {
  struct Case {
    const char* what;
    bool german;
    std::string text;
    std::string named;
  };
  const std::vector<Case> cases = {
      {"an ANSI character with no key", false, "Price: 5 \xE2\x82\xAC", "\"\xE2\x82\xAC\""},
      {"a character outside ANSI", false, "[Name \xE4\xB8\xAD]", "\"\xE4\xB8\xAD\""},
      {"a control character", false, "[Date]\x01", "with code 1"},
      {"a US character the German-like layout lacks", true, "[First_Name]", "\"_\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    transcript::Current().Clear();
    machine->Keyboard().SetLayout(c.german ? win::KeyboardLayout::GermanLike()
                                           : win::KeyboardLayout::UsEnglish());
    const std::size_t before = Events().size();
    basSendKeys::SendKeyString(c.text);
    // Every character is checked before any key is sent. An untypeable one anywhere in the text,
    // even after typeable ones, leaves no key event and nothing pending.
    EXPECT_EQ(Events().size(), before);
    EXPECT_EQ(desktop->PendingKeys(), 0u);
    // The message uses buttons value 64 and names the character in quotes, or by its code when it
    // is a control character.
    EXPECT_EQ(Recorded("msgbox"),
              std::vector<std::string>{"[64] Scribbet: The character " + c.named +
                                       " cannot be typed on this keyboard."});
  }
}

TEST_F(SendKeyStringTest, EmptyTextTypesNothingAndAnOverlongOneOverflowsFirst) {
  basSendKeys::SendKeyString("");
  EXPECT_TRUE(Events().empty());

  // The length limit is 32767 characters: one more raises an overflow before any key event is
  // made.
  EXPECT_EQ(ErrorNumberOf([] { basSendKeys::SendKeyString(std::string(32768, 'a')); }),
            vb::kOverflow);
  EXPECT_TRUE(Events().empty());
  basSendKeys::SendKeyString(std::string(32767, 'a'));
  // These 32767 lower-case letters need no Shift, so each gives one press and one release, 65534
  // events in all.
  EXPECT_EQ(Events().size(), 2u * 32767);
}

}  // namespace
