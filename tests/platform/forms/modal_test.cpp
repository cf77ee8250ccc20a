/*
 * Tests of modal and modeless windows on the test desktop. frmLayer forms are chained through
 * next, and the fixture links outer to middle and middle to inner. A queue of driver actions,
 * added with Then, plays the person while a modal window waits, each action receiving the window
 * just shown. Activate and Deactivate go into the shared log and the desktop records window events
 * under "window", so each test can check the order of nested Show, Hide and Unload calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "platform/forms/forms.h"
#include "platform/vb/error.h"

namespace {

using forms_test::DesktopTest;

// A window that opens the next one modally and, as windows that choose something do, hides
// itself with its choice in its OK button's Tag; its opener reads the Tag and unloads it.
class frmLayer : public forms::Form {
 public:
  frmLayer(std::string name, std::vector<std::string>& log) : Form(std::move(name)), log_(log) {
    forms::Designing design(*this);
    SetCaption(Name());
    // Show with vbModal returns only once next is hidden; the handler then reads the choice next's
    // OK button left in Tag and unloads next.
    cmdOpen.OnClick = [this] {
      next->Show(forms::vbModal);
      log_.push_back(Name() + " got " + next->cmdOK.Tag());
      next->Unload();
    };
    cmdOK.OnClick = [this] {
      cmdOK.SetTag("the choice of " + Name());
      Hide();
    };
  }
  forms::CommandButton cmdOpen{*this, "cmdOpen"};
  forms::CommandButton cmdOK{*this, "cmdOK"};
  frmLayer* next = nullptr;

 private:
  void Form_Activate() override { log_.push_back(Name() + " Activate"); }
  void Form_Deactivate() override { log_.push_back(Name() + " Deactivate"); }
  // Refers to the fixture's log, which is declared before the forms, so it is built before them
  // and outlives them.
  std::vector<std::string>& log_;
};

class ModalTest : public DesktopTest {
 protected:
  ModalTest() {
    outer.next = &middle;
    middle.next = &inner;
  }
  std::vector<std::string> log;
  frmLayer outer{"frmOuter", log};
  frmLayer middle{"frmMiddle", log};
  frmLayer inner{"frmInner", log};
};

TEST_F(ModalTest, ModalWindowsNestThreeDeepAndReactivateTheirOpeners) {
  // Actions run in queue order. The first opens middle from inside outer's modal wait and the
  // second opens inner. The OK clicks then unwind from the innermost window out, each ending the
  // Show that opened that window.
  driver.Then([&](forms::Form& shown) {
    EXPECT_EQ(&shown, &outer);
    outer.cmdOpen.UserClick();
  });
  driver.Then([&](forms::Form& shown) {
    EXPECT_EQ(&shown, &middle);
    // A window behind a modal one refuses a person's click with DesktopError.
    EXPECT_THROW(outer.cmdOK.UserClick(), forms::DesktopError) << "a modal window is in front";
    middle.cmdOpen.UserClick();
  });
  driver.Then([&](forms::Form&) {
    EXPECT_EQ(desktop->ForegroundTitle(), "frmInner");
    inner.cmdOK.UserClick();
  });
  driver.Then([&](forms::Form&) { middle.cmdOK.UserClick(); });
  driver.Then([&](forms::Form&) { outer.cmdOK.UserClick(); });

  outer.Show(forms::vbModal);

  EXPECT_EQ(driver.PendingActions(), 0u);
  EXPECT_EQ(log, (std::vector<std::string>{
                     "frmOuter Activate",
                     "frmOuter Deactivate",
                     "frmMiddle Activate",
                     "frmMiddle Deactivate",
                     "frmInner Activate",
                     "frmInner Deactivate",
                     "frmMiddle Activate",  // the inner window closed
                     "frmMiddle got the choice of frmInner",
                     "frmMiddle Deactivate",
                     "frmOuter Activate",
                     "frmOuter got the choice of frmMiddle",
                 }));
  EXPECT_EQ(Recorded("window"),
            (std::vector<std::string>{"shown modal frmOuter", "shown modal frmMiddle",
                                      "shown modal frmInner", "hidden frmInner", "unloaded frmInner",
                                      "hidden frmMiddle", "unloaded frmMiddle", "hidden frmOuter"}));
  EXPECT_FALSE(inner.IsLoaded());
  EXPECT_FALSE(middle.IsLoaded());
  // outer was hidden by its OK click but has no opener to unload it.
  EXPECT_TRUE(outer.IsLoaded()) << "hidden, for its caller to unload";
  EXPECT_EQ(desktop->Foreground(), nullptr);
}

// A window that does its work as it activates and closes itself, as a progress window does.
class frmWorker : public forms::Form {
 public:
  int runs = 0;

 private:
  // Hides and unloads during its own activation, so a modal Show of it ends with no driver action.
  void Form_Activate() override {
    ++runs;
    Hide();
    Unload();
  }
};

TEST_F(ModalTest, AWindowThatClosesItselfOnActivationNeedsNoDriver) {
  frmWorker worker;
  outer.cmdOpen.OnClick = [&] { worker.Show(forms::vbModal); };
  // One action clicks twice, each a full modal round through worker that deactivates and then
  // reactivates outer, and then closes outer to end its own Show.
  driver.Then([&](forms::Form&) {
    outer.cmdOpen.UserClick();
    outer.cmdOpen.UserClick();
    outer.UserClose();
  });

  outer.Show(forms::vbModal);

  EXPECT_EQ(worker.runs, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"frmOuter Activate", "frmOuter Deactivate",
                                           "frmOuter Activate", "frmOuter Deactivate",
                                           "frmOuter Activate"}));
}

TEST_F(ModalTest, ADriverThatLeavesTheWindowOpenFailsLoudly) {
  // An action that closes nothing leaves the modal window waiting, so Show throws; a desktop with
  // no queued actions throws as well.
  driver.Then([](forms::Form&) {});  // does nothing
  EXPECT_THROW(outer.Show(forms::vbModal), forms::DesktopError);

  forms::ScopedDesktop withoutDriver;
  EXPECT_THROW(middle.Show(forms::vbModal), forms::DesktopError);
}

TEST_F(ModalTest, AModelessWindowLeavesItsOpenerUsable) {
  outer.Show();
  middle.Show();
  outer.cmdOK.UserClick();  // brings frmOuter to the front, then hides it
  EXPECT_EQ(desktop->ForegroundTitle(), "frmMiddle");
  // Each change of front window logs a Deactivate of the old form before the Activate of the new
  // one.
  EXPECT_EQ(log, (std::vector<std::string>{"frmOuter Activate", "frmOuter Deactivate",
                                           "frmMiddle Activate", "frmMiddle Deactivate",
                                           "frmOuter Activate", "frmOuter Deactivate",
                                           "frmMiddle Activate"}));
}

// Another program's window, such as an Outlook window.
class OtherWindow : public forms::TopLevelWindow {
 public:
  std::string Title() const override { return "Inbox - Outlook"; }
  // Keys sent while this window is in front arrive here instead of at a form.
  void DeliverKey(const forms::Key& key) override { typed += key.text; }
  std::string typed;
};

TEST_F(ModalTest, SwitchingToAnotherProgramsWindowDoesNotDeactivateTheForm) {
  OtherWindow outlook;
  outer.Show();
  desktop->WindowShown(outlook);
  forms::SendKeys("hi");
  // Neither typing into the other window nor bringing outer back logs a Deactivate or a second
  // Activate, and outer stays the ActiveForm throughout.
  desktop->BringToFront(outer);
  EXPECT_EQ(outlook.typed, "hi");
  EXPECT_EQ(log, std::vector<std::string>{"frmOuter Activate"});
  EXPECT_EQ(desktop->ActiveForm(), &outer);
}

}  // namespace
