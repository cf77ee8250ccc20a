/*
 * Exercises a form's life cycle through frmSample, whose overrides log Load, QueryUnload with its
 * unload mode, and Unload, and whose cancel fields let a test veto a close. The tests cover
 * loading on the first touch of a control, controls going back to their designed values after
 * Unload while ordinary members keep theirs, cancelled closes, the window lines in the transcript,
 * control lookup by name, naming, a modal Show of a visible form, and when Resize fires.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "platform/forms/forms.h"
#include "platform/vb/error.h"

namespace {

using forms_test::DesktopTest;

class frmSample : public forms::Form {
 public:
  frmSample() {
    // Settings made while designing do not load the form; they are what each later load starts
    // from.
    forms::Designing design(*this);
    SetCaption("Sample");
    txtName.SetText("designed text");
    cmdOK.SetCaption("OK");
    lstRows.AddItem("designed row");
  }

  forms::TextBox txtName{*this, "txtName"};
  forms::CommandButton cmdOK{*this, "cmdOK"};
  forms::ListBox lstRows{*this, "lstRows"};

  // Public members, set by callers.
  bool blnChosen = false;
  int cancelQueryUnload = 0;
  int cancelUnload = 0;
  std::vector<std::string> log;

 private:
  void Form_Load() override { log.push_back("Load"); }
  void Form_QueryUnload(int& cancel, int unloadMode) override {
    log.push_back("QueryUnload " + std::to_string(unloadMode));
    // A nonzero value stops the close before Form_Unload runs, as the first two cases below show.
    cancel = cancelQueryUnload;
  }
  void Form_Unload(int& cancel) override {
    log.push_back("Unload");
    cancel = cancelUnload;
  }
};

using FormLifecycleTest = DesktopTest;

TEST_F(FormLifecycleTest, TouchingAControlLoadsTheFormOnce) {
  frmSample form;
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_TRUE(form.log.empty()) << "designing must not load the form";

  // Reading a control's property loads the form; the later Load and SetCaption do not fire Load a
  // second time.
  EXPECT_EQ(form.txtName.Text(), "designed text");
  EXPECT_TRUE(form.IsLoaded());
  form.Load();
  form.SetCaption("Another");
  EXPECT_EQ(form.log, std::vector<std::string>{"Load"});
}

TEST_F(FormLifecycleTest, UnloadResetsTheControlsButKeepsThePublicMembers) {
  frmSample form;
  form.Load();
  form.SetCaption("Changed");
  form.txtName.SetText("typed");
  form.lstRows.AddItem("added");
  form.cmdOK.SetTag("chosen");
  form.blnChosen = true;

  form.Unload();

  EXPECT_FALSE(form.IsLoaded());
  EXPECT_TRUE(form.blnChosen);
  // An Unload by code passes unload mode 1 to QueryUnload; the close box passes 0.
  EXPECT_EQ(form.log, (std::vector<std::string>{"Load", "QueryUnload 1", "Unload"}));
  // The next touch loads the form again, as designed.
  EXPECT_EQ(form.cmdOK.Tag(), "");
  EXPECT_EQ(form.log.back(), "Load");
  EXPECT_EQ(form.Caption(), "Sample");
  EXPECT_EQ(form.txtName.Text(), "designed text");
  EXPECT_EQ(form.lstRows.ListCount(), 1);
}

TEST_F(FormLifecycleTest, QueryUnloadOrUnloadCanCancelAClose) {
  struct Case {
    const char* name;
    int cancelQueryUnload;
    int cancelUnload;
    bool byCloseBox;
    std::vector<std::string> log;
  } cases[] = {
      {"close box, QueryUnload cancels", 1, 0, true, {"QueryUnload 0"}},
      {"code, QueryUnload cancels", 1, 0, false, {"QueryUnload 1"}},
      {"close box, Unload cancels", 0, 1, true, {"QueryUnload 0", "Unload"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frmSample form;
    form.Show();
    form.txtName.SetText("kept");
    form.log.clear();
    form.cancelQueryUnload = c.cancelQueryUnload;
    form.cancelUnload = c.cancelUnload;

    if (c.byCloseBox) {
      // UserClose reports mode 0 and Unload mode 1; a cancel from either event leaves the form
      // loaded and visible with its text untouched.
      form.UserClose();
    } else {
      form.Unload();
    }

    EXPECT_EQ(form.log, c.log);
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.txtName.Text(), "kept");
  }
}

TEST_F(FormLifecycleTest, RecordsWhatAPersonSeesOfTheWindow) {
  frmSample form;
  form.Show();
  form.Hide();
  form.Show();
  // The caption in force at unload is the one the unload line names.
  form.SetCaption("Renamed");
  form.Unload();
  form.Load();
  form.Unload();  // never shown: nothing to see

  EXPECT_EQ(Recorded("window"), (std::vector<std::string>{"shown Sample", "hidden Sample",
                                                          "shown Sample", "unloaded Renamed"}));
}

// A window hidden first and unloaded after (an OK that hides, then unloads) is gone all the same;
// one without a caption goes by its form's name.
TEST_F(FormLifecycleTest, NamesEveryWindowAndTellsItsUnloadAfterItWasHidden) {
  frmSample form;
  form.Show();
  form.Hide();
  form.Unload();
  form.SetCaption("");
  form.Show();
  form.Unload();
  EXPECT_EQ(Recorded("window"),
            (std::vector<std::string>{"shown Sample", "hidden Sample", "unloaded Sample",
                                      "shown frmSample", "unloaded frmSample"}));
}

TEST_F(FormLifecycleTest, FindsControlsByNameInAnyLetterCase) {
  frmSample form;
  EXPECT_EQ(&form.Controls("TXTNAME"), &form.txtName);
  EXPECT_EQ(&form.Controls("cmdOK"), &form.cmdOK);
  try {
    form.Controls("cmdMissing");
    FAIL() << "a missing control must raise";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), 730);
  }
}

TEST_F(FormLifecycleTest, IsNamedAfterItsClassUnlessGivenAName) {
  frmSample unnamed;
  forms::Form named("frmNamed");
  EXPECT_EQ(unnamed.Name(), "frmSample");
  EXPECT_EQ(named.Name(), "frmNamed");
}

TEST_F(FormLifecycleTest, ShowingAVisibleFormModallyRaises400) {
  frmSample form;
  form.Show();
  try {
    // The plain Show already made the form visible, so this modal Show raises 400.
    form.Show(forms::vbModal);
    FAIL() << "a visible form cannot be shown modally";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), 400);
  }
}

TEST_F(FormLifecycleTest, ResizeFiresOnlyWhenALoadedFormChangesSize) {
  struct frmSized : forms::Form {
    frmSized() {
      forms::Designing design(*this);
      SetWidth(6000);
    }
    int resizes = 0;
    void Form_Resize() override { ++resizes; }
  } form;
  EXPECT_EQ(form.resizes, 0);
  // Only the height change counts: the width is set to the 6000 it already has, and setting it
  // while designing fired nothing.
  form.SetHeight(form.Height() + 1335);
  form.SetWidth(6000);
  EXPECT_EQ(form.resizes, 1);
}

}  // namespace
