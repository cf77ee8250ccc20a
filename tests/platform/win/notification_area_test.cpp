// The notification area as the shell keeps it: icons known by window and id, the changes that
// Shell_NotifyIcon makes or refuses, the fixed-width tip, and a person's mouse on an icon
// reaching the icon's window as its callback message.
#include "platform/win/notification_area.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/desktop.h"
#include "platform/forms/form.h"
#include "platform/transcript/transcript.h"
#include "platform/win/machine.h"

namespace {

// A hidden window that notes the mouse moves it receives.
class IconWindow : public forms::Form {
 public:
  // Only Load creates the window; until it is called, the tests treat the form as not being there.
  IconWindow() : forms::Form("IconWindow") {}
  struct Move {
    int button;
    int shift;
    float x;
    float y;
  };
  std::vector<Move> moves;
  bool failNext = false;

 private:
  // The move is recorded before the throw, so a test can see the handler ran even when it fails.
  void Form_MouseMove(std::int16_t button, std::int16_t shift, float x, float y) override {
    moves.push_back({button, shift, x, y});
    if (failNext) throw std::runtime_error("handler failed");
  }
};

class WinNotificationArea : public ::testing::Test {
 protected:
  // The transcript is cleared so that each test's checks see only the calls made by that test.
  WinNotificationArea() { transcript::Current().Clear(); }

  // Builds add data for the form's window and an id, with WM_MOUSEMOVE as the callback message and
  // 77 as the icon handle. The transcript prints these flags and this message as numbers.
  win::NotifyIconData IconOf(const forms::Form& form, std::uint32_t id, const char* tip) {
    win::NotifyIconData data;
    data.cbSize = win::kNotifyIconDataSize;
    data.hWnd = form.Handle();
    data.uID = id;
    data.uFlags = win::NIF_MESSAGE | win::NIF_ICON | win::NIF_TIP;
    data.uCallbackMessage = win::WM_MOUSEMOVE;
    data.hIcon = 77;
    win::SetTip(data, tip);
    return data;
  }

  // Members are built in declaration order, so the machine exists before `area` is bound to it.
  // The window is destroyed first, before the machine and desktop.
  win::ScopedMachine machine;
  forms::ScopedDesktop desktop;
  win::NotificationArea& area = machine->NotificationArea();
  IconWindow window;
};

TEST_F(WinNotificationArea, TheTipFillsItsFieldWithANulAndSpaces) {
  win::NotifyIconData data;
  win::SetTip(data, "Tip");
  // The tip is followed by a NUL, and the rest of the field is filled with spaces; TipOf reads up
  // to the NUL.
  EXPECT_EQ(std::string(data.szTip.data(), 4), std::string("Tip\0", 4));
  for (std::size_t i = 4; i < win::kTipFieldSize; ++i) EXPECT_EQ(data.szTip[i], ' ') << i;
  EXPECT_EQ(win::TipOf(data), "Tip");

  // A tip too long for the field is cut so that its NUL still fits.
  win::SetTip(data, std::string(100, 'x'));
  // Of the 100 characters, kTipFieldSize - 1 are kept, leaving the last place for the NUL.
  EXPECT_EQ(win::TipOf(data), std::string(win::kTipFieldSize - 1, 'x'));
}

TEST_F(WinNotificationArea, AnIconIsKnownByItsWindowAndId) {
  window.Load();
  const auto first = IconOf(window, 1, "First");
  EXPECT_TRUE(area.ShellNotifyIcon(win::NIM_ADD, first));
  // A second add with the same window and id is refused; another id on the same window makes a
  // separate icon.
  EXPECT_FALSE(area.ShellNotifyIcon(win::NIM_ADD, first));  // already there
  EXPECT_TRUE(area.ShellNotifyIcon(win::NIM_ADD, IconOf(window, 2, "Second")));
  ASSERT_EQ(area.Icons().size(), 2u);

  auto changed = IconOf(window, 1, "Changed");
  // NIM_MODIFY changes only the members its flags name, so the new tip is taken and the icon
  // handle stays 77.
  changed.uFlags = win::NIF_TIP;
  changed.hIcon = 99;  // not named by the flags: stays
  EXPECT_TRUE(area.ShellNotifyIcon(win::NIM_MODIFY, changed));
  EXPECT_EQ(win::TipOf(area.Icons()[0]), "Changed");
  EXPECT_EQ(area.Icons()[0].hIcon, 77);

  EXPECT_TRUE(area.ShellNotifyIcon(win::NIM_DELETE, first));
  // Once deleted, the icon can be neither deleted nor modified again.
  EXPECT_FALSE(area.ShellNotifyIcon(win::NIM_DELETE, first));
  EXPECT_FALSE(area.ShellNotifyIcon(win::NIM_MODIFY, first));
  ASSERT_EQ(area.Icons().size(), 1u);
  EXPECT_EQ(area.Icons()[0].uID, 2u);
}

TEST_F(WinNotificationArea, DataOfAnotherSizeOrAnUnknownMessageIsRefused) {
  auto data = IconOf(window, 1, "Tip");
  // A cbSize other than kNotifyIconDataSize is refused, as is a message that is no NIM_ code. Both
  // refusals reach the transcript.
  data.cbSize = 504;
  EXPECT_FALSE(area.ShellNotifyIcon(win::NIM_ADD, data));
  EXPECT_FALSE(area.ShellNotifyIcon(7, IconOf(window, 1, "Tip")));
  EXPECT_TRUE(area.Icons().empty());
  EXPECT_TRUE(transcript::Current().Contains("tray", ": refused"));
}

TEST_F(WinNotificationArea, EveryCallIsRecorded) {
  const auto data = IconOf(window, 1, "Hello");
  area.ShellNotifyIcon(win::NIM_ADD, data);
  area.ShellNotifyIcon(win::NIM_DELETE, data);
  // Each call makes one transcript line: the verb, then the icon's members inside parentheses.
  const std::string icon = "window " + std::to_string(window.Handle()) +
                           ", id 1, flags 7, message 512, icon 77, tip \"Hello\")";
  EXPECT_EQ(transcript::Current().Text(), "tray: add (" + icon + "\ntray: delete (" + icon + "\n");
}

TEST_F(WinNotificationArea, TheMouseOnAnIconReachesItsHiddenWindowAsAMouseMove) {
  window.Load();
  // The form is loaded but stays hidden; the mouse still reaches it.
  ASSERT_FALSE(window.Visible());
  area.ShellNotifyIcon(win::NIM_ADD, IconOf(window, 1, "Tip"));
  desktop->Screen().SetTwipsPerPixel(12, 12);

  // The mouse message arrives in x as a pixel count, which the form reads in twips: 517 pixels
  // times 12 twips per pixel gives 6204.
  area.MouseOnIcon(window.Handle(), 1, win::WM_RBUTTONUP);

  ASSERT_EQ(window.moves.size(), 1u);
  // The id (1) stands where the buttons are: the left button, as Visual Basic reads it.
  EXPECT_EQ(window.moves[0].button, 1);
  EXPECT_EQ(window.moves[0].shift, 0);
  EXPECT_EQ(window.moves[0].x, 517.0f * 12);
  EXPECT_EQ(window.moves[0].y, 0.0f);
  EXPECT_TRUE(transcript::Current().Contains("tray", "mouse 517 on \"Tip\""));
}

TEST_F(WinNotificationArea, NothingArrivesWithoutACallbackOrAWindow) {
  auto silent = IconOf(window, 1, "Silent");
  // Without NIF_MESSAGE the icon has no callback, so a click delivers nothing.
  silent.uFlags = win::NIF_ICON | win::NIF_TIP;
  area.ShellNotifyIcon(win::NIM_ADD, silent);
  window.Load();
  area.MouseOnIcon(window.Handle(), 1, win::WM_LBUTTONUP);
  EXPECT_TRUE(window.moves.empty());

  // An icon left behind by a window that is gone.
  area.ShellNotifyIcon(win::NIM_ADD, IconOf(window, 2, "Orphan"));
  // After Unload the icon stays in the area, but its window is gone: the click is dropped without
  // an error.
  window.Unload();
  area.MouseOnIcon(window.Handle(), 2, win::WM_LBUTTONUP);
  EXPECT_TRUE(window.moves.empty());

  // An id that was never added is an error, unlike an icon whose window is gone.
  EXPECT_THROW(area.MouseOnIcon(window.Handle(), 3, win::WM_LBUTTONUP), std::invalid_argument);
}

TEST_F(WinNotificationArea, AFailingHandlerIsRecordedAndTheAreaCarriesOn) {
  window.Load();
  area.ShellNotifyIcon(win::NIM_ADD, IconOf(window, 1, "Tip"));
  window.failNext = true;
  // The handler's exception is caught inside MouseOnIcon; the move was delivered and the icon
  // stays.
  EXPECT_NO_THROW(area.MouseOnIcon(window.Handle(), 1, win::WM_LBUTTONUP));
  EXPECT_EQ(window.moves.size(), 1u);
  EXPECT_EQ(area.Icons().size(), 1u);
}

}  // namespace
