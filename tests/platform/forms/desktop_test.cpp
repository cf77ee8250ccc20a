/*
 * Checks the desktop's services on a fresh desktop from the shared fixture: text width measured in
 * twips from the longest line, DoEvents running queued input, including input queued while it
 * runs, and keys sent when no window is in front.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "platform/forms/forms.h"

namespace {

using forms_test::DesktopTest;
using DesktopServicesTest = DesktopTest;

TEST_F(DesktopServicesTest, TextWidthIsFixedWidthByTheLongestLine) {
  forms::Screen& screen = desktop->Screen();
  EXPECT_EQ(screen.TextWidth(""), 0);
  // Each character is 7 pixels wide at 15 twips a pixel until SetTwipsPerPixel changes it, so
  // "Sales" measures 5 × 7 × 15 = 525.
  EXPECT_EQ(screen.TextWidth("Sales"), 5 * 7 * 15);
  EXPECT_EQ(screen.TextWidth("Réunion"), 7 * 7 * 15) << "characters, not bytes";
  // Both CR LF and a lone LF end a line, and the widest line, "abcd", sets the width.
  EXPECT_EQ(screen.TextWidth("ab\r\nabcd\nabc"), 4 * 7 * 15);
  screen.SetTwipsPerPixel(12, 12);
  EXPECT_EQ(forms::Form("frmAny").TextWidth("ab"), 2 * 7 * 12);
  EXPECT_EQ(screen.Width(), 1920 * 12);
}

TEST_F(DesktopServicesTest, DoEventsRunsTheInputThatArrivedMeanwhile) {
  std::vector<int> ran;
  desktop->QueueInput([&] {
    ran.push_back(1);
    // Input queued by a running input handler is run by the same DoEvents, after the input already
    // waiting, which gives the order 1, 2, 3.
    desktop->QueueInput([&] { ran.push_back(3); });
  });
  desktop->QueueInput([&] { ran.push_back(2); });
  forms::Form form("frmBusy");
  form.Load();

  EXPECT_EQ(forms::DoEvents(), 1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(desktop->PendingInput(), 0u);
}

TEST_F(DesktopServicesTest, KeysSentWithNoWindowInFrontAreRecordedAndLost) {
  forms::SendKeys("^v", true);
  EXPECT_EQ(Recorded("keys"), std::vector<std::string>{"^v to no window"});
}

}  // namespace
