/*
 * Drives a form whose event handlers raise Visual Basic errors or throw other exceptions, and
 * checks that each unhandled failure becomes one "error" transcript line naming the form and the
 * handler, while the window keeps taking input. A failure in a handler fired from another
 * handler's code ends the outer handler, and a try block around the firing code catches it
 * instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "platform/forms/forms.h"
#include "platform/vb/error.h"

namespace {

using forms_test::DesktopTest;

class frmFragile : public forms::Form {
 public:
  frmFragile() {
    forms::Designing design(*this);
    SetCaption("Fragile");
    cmdOK.SetDefault(true);
    cmdOK.OnClick = [] { vb::Raise(91); };
    cmdOther.OnClick = [] { throw std::runtime_error("disk on fire"); };
    // A handler whose own code fires another handler that fails.
    cmdRefresh.OnClick = [this] {
      // Selecting a row fires lstRows' Click, which raises 5; the recorded error names
      // cmdRefresh_Click, and the line below never runs.
      lstRows.SetListIndex(0);
      refreshedAfterwards = true;
    };
    lstRows.OnClick = [] { vb::Raise(5); };
    // A handler with its own error handling sees what the event it fired let fail.
    cmdCareful.OnClick = [this] {
      try {
        // Setting -1 before 0 makes the second call a real change of index, even though cmdRefresh
        // left the index at 0; caught ends up as 5.
        lstRows.SetListIndex(-1);
        lstRows.SetListIndex(0);
      } catch (const vb::Error& error) {
        caught = error.Number();
      }
    };
    lstRows.AddItem("row");
  }
  forms::CommandButton cmdOK{*this, "cmdOK"};
  forms::CommandButton cmdOther{*this, "cmdOther"};
  forms::CommandButton cmdRefresh{*this, "cmdRefresh"};
  forms::CommandButton cmdCareful{*this, "cmdCareful"};
  forms::ListBox lstRows{*this, "lstRows"};
  forms::TextBox txtName{*this, "txtName"};
  bool refreshedAfterwards = false;
  long caught = 0;

 private:
  // Show loads the form, so this 53 is the first error recorded.
  void Form_Load() override { vb::Raise(53); }
};

using DispatchTest = DesktopTest;

TEST_F(DispatchTest, AHandlersErrorIsRecordedAndTheWindowStaysUsable) {
  frmFragile form;
  form.Show();
  // Clicking the default button and then sending Enter both reach cmdOK, so error 91 is recorded
  // twice.
  form.cmdOK.UserClick();
  forms::SendKeys("~");
  form.cmdOther.UserClick();
  form.cmdRefresh.UserClick();
  form.cmdCareful.UserClick();
  form.txtName.UserType("still typing");

  // The failing Click fired by cmdRefresh's code ended cmdRefresh_Click, as Visual Basic would.
  EXPECT_FALSE(form.refreshedAfterwards);
  EXPECT_EQ(form.caught, 5);
  EXPECT_EQ(form.txtName.Text(), "still typing");
  EXPECT_EQ(Recorded("error"),
            (std::vector<std::string>{
                "Unhandled error 53 in frmFragile.Form_Load: File not found",
                "Unhandled error 91 in frmFragile.cmdOK_Click: Object variable or With block "
                "variable not set",
                "Unhandled error 91 in frmFragile.cmdOK_Click: Object variable or With block "
                "variable not set",
                "Unhandled error in frmFragile.cmdOther_Click: disk on fire",
                "Unhandled error 5 in frmFragile.cmdRefresh_Click: Invalid procedure call or "
                "argument",
            }));
}

}  // namespace
