// The About window: its caption and version text, and OK, Enter and Escape closing it.
#include "addin/shell_windows/frmAbout.h"

#include <gtest/gtest.h>

#include <string>

#include "addin_fixture.h"
#include "platform/forms/constants.h"
#include "platform/forms/desktop.h"
#include "shell/addin_version.h"

namespace {

// AboutVersionText puts "Version " before major, minor and revision joined by dots, in plain
// decimal with no padding; 12, 10 and 1005 give "Version 12.10.1005".
TEST(AboutVersionText, JoinsTheNumbersInPlainDecimal) {
  EXPECT_EQ(AboutVersionText(3, 0, 23), "Version 3.0.23");
  EXPECT_EQ(AboutVersionText(0, 1, 0), "Version 0.1.0");
  EXPECT_EQ(AboutVersionText(12, 10, 1005), "Version 12.10.1005");
}

// Each test shows the shared About window modally with one queued act; the destructor unloads a
// window that a failed act left open.
class AboutTest : public addin_test::AddinTest {
 protected:
  ~AboutTest() override {
    if (about && about->IsLoaded()) about->Unload();
  }
  void Run(std::function<void(frmAbout&)> act) {
    about = AboutWindow();
    // The act is queued before Show because the modal show blocks until the window closes; the
    // queued act then runs against the form in front.
    driver.Then([act](forms::Form& form) { act(dynamic_cast<frmAbout&>(form)); });
    about->Show(forms::vbModal);
  }
  std::shared_ptr<frmAbout> about;
};

TEST_F(AboutTest, ShowsTheTitleAndTheDeliverablesVersion) {
  Run([](frmAbout& dialog) {
    EXPECT_EQ(dialog.Caption(), "About Scribbet");
    EXPECT_EQ(
        dialog.lblVersion.Caption(),
        AboutVersionText(shell::kVersionMajor, shell::kVersionMinor, shell::kVersionRevision));
    EXPECT_FALSE(dialog.lblDisclaimer.Caption().empty());
    EXPECT_FALSE(dialog.cmdSysInfo.Visible());
    dialog.cmdOK.UserClick();
  });
  EXPECT_FALSE(about->IsLoaded());
}

TEST_F(AboutTest, EnterAndEscapeCloseItAsOKDoes) {
  // Enter and Escape must each close the window as the OK click does; SCOPED_TRACE names the key
  // in a failure.
  for (const char* key : {"{ENTER}", "{ESC}"}) {
    SCOPED_TRACE(key);
    Run([key](frmAbout&) { forms::SendKeys(key); });
    EXPECT_FALSE(about->IsLoaded());
  }
}

TEST_F(AboutTest, IsOneWindowPerAddinInstanceUntilReleased) {
  const auto first = AboutWindow();
  // AboutWindow hands back the same shared instance until ReleaseAboutWindow, and after that it
  // makes a new one.
  EXPECT_EQ(AboutWindow(), first);
  ReleaseAboutWindow();
  EXPECT_NE(AboutWindow(), first);
}

}  // namespace
