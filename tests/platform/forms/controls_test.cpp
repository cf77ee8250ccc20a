/*
 * Drives frmControls through its controls, both from code and as a simulated person, and checks
 * the events they fire against a log of strings. The form's constructor wires every control's
 * Click and mouse handlers, and the Change handlers of the combos and the text box, to append to
 * log; ControlsTest shows the form and empties the log, so each test sees only its own events.
 * Tests compare TakeLog() with the expected events, read error numbers from vb::Error for bad
 * values, and expect forms::DesktopError where a person could not reach a control: hidden,
 * disabled, on a hidden form or out of sight.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "platform/forms/forms.h"
#include "platform/vb/error.h"

namespace {

using forms_test::DesktopTest;

// A form whose handlers write every event they receive into `log`.
class frmControls : public forms::Form {
 public:
  // Every control gets Click and mouse handlers through Listen; both combos get the same three
  // rows and lstRows four, which later tests rely on for index ranges.
  frmControls() {
    forms::Designing design(*this);
    SetCaption("Controls");
    // A dropdown list only accepts a row's text, as ADropdownListTakesOnlyARowsText checks.
    cmbList.SetStyle(forms::vbComboDropdownList);
    for (forms::Control* control : AllControls()) Listen(*control);
    for (forms::ComboBox* combo : {&cmbEdit, &cmbList}) {
      // combo is captured by value so each lambda logs its own combo's name rather than the loop's
      // last.
      combo->OnChange = [this, combo] { log.push_back(combo->Name() + " Change"); };
      for (const char* row : {"Sales", "Support", "Marketing"}) combo->AddItem(row);
    }
    txtText.OnChange = [this] { log.push_back("txtText Change"); };
    for (const char* row : {"one", "two", "three", "four"}) lstRows.AddItem(row);
  }

  // Containers are declared before the controls that name them, since members are constructed in
  // declaration order.
  forms::Frame fraScope{*this, "fraScope"};
  // optAll and optPrivate share fraScope and form one option group; optSmall and optLarge, placed
  // on the form, form another.
  forms::OptionButton optAll{fraScope, "optAll"};
  forms::OptionButton optPrivate{fraScope, "optPrivate"};
  forms::OptionButton optSmall{*this, "optSmall"};
  forms::OptionButton optLarge{*this, "optLarge"};
  forms::CheckBox chkTips{*this, "chkTips"};
  forms::TextBox txtText{*this, "txtText"};
  forms::ComboBox cmbEdit{*this, "cmbEdit"};
  forms::ComboBox cmbList{*this, "cmbList"};
  forms::ListBox lstRows{*this, "lstRows"};
  forms::CommandButton cmdGo{*this, "cmdGo"};
  forms::PictureBox picPanel{*this, "picPanel"};
  forms::CommandButton cmdInPanel{picPanel, "cmdInPanel"};

  std::vector<std::string> log;

  // std::exchange hands back the log and leaves it empty, so each check sees only events since the
  // previous TakeLog.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

 private:
  // "cmdGo MouseDown 2 0 30 40": the event with its button, shift, x and y.
  forms::MouseHandler Logging(std::string source) {
    // x and y are cast to int, so the logged coordinates drop any fraction.
    return [this, source](std::int16_t button, std::int16_t shift, float x, float y) {
      log.push_back(source + " " + std::to_string(button) + " " + std::to_string(shift) + " " +
                    std::to_string(static_cast<int>(x)) + " " +
                    std::to_string(static_cast<int>(y)));
    };
  }
  void Listen(forms::Control& control) {
    // control is captured by reference; every control is a member of this form, so it lives as
    // long as its handlers.
    control.OnClick = [this, &control] { log.push_back(control.Name() + " Click"); };
    control.OnMouseDown = Logging(control.Name() + " MouseDown");
    control.OnMouseMove = Logging(control.Name() + " MouseMove");
    control.OnMouseUp = Logging(control.Name() + " MouseUp");
  }
  void Form_Click() override { log.push_back("Form Click"); }
  void Form_MouseDown(std::int16_t button, std::int16_t shift, float x, float y) override {
    Logging("Form MouseDown")(button, shift, x, y);
  }
  void Form_MouseMove(std::int16_t button, std::int16_t shift, float x, float y) override {
    Logging("Form MouseMove")(button, shift, x, y);
  }
  void Form_MouseUp(std::int16_t button, std::int16_t shift, float x, float y) override {
    Logging("Form MouseUp")(button, shift, x, y);
  }
};

class ControlsTest : public DesktopTest {
 protected:
  ControlsTest() {
    // The form must be visible for user actions; TakeLog then drops anything logged while showing
    // it.
    form.Show();
    form.TakeLog();
  }
  frmControls form;
};

TEST_F(ControlsTest, OptionButtonsFormOneGroupPerContainer) {
  // Setting Value to true from code fires Click on the option being selected.
  form.optAll.SetValue(true);
  form.optSmall.SetValue(true);
  EXPECT_EQ(form.TakeLog(), (std::vector<std::string>{"optAll Click", "optSmall Click"}));

  form.optPrivate.SetValue(true);
  // Selecting optPrivate clears optAll in its own frame only.
  EXPECT_FALSE(form.optAll.Value());
  EXPECT_TRUE(form.optSmall.Value()) << "another container is another group";

  // Selecting the selected option again fires nothing; neither does clearing one.
  form.optPrivate.SetValue(true);
  form.optSmall.SetValue(false);
  // A person's click on the already selected option still logs Click, while the two code settings
  // above log nothing.
  form.optPrivate.UserClick();
  EXPECT_EQ(form.TakeLog(), std::vector<std::string>{"optPrivate Click"});

  // optLarge shares its group with optSmall, so optPrivate in the frame stays selected.
  form.optLarge.UserClick();
  EXPECT_TRUE(form.optLarge.Value());
  EXPECT_TRUE(form.optPrivate.Value());
  EXPECT_EQ(form.TakeLog(), std::vector<std::string>{"optLarge Click"});
}

TEST_F(ControlsTest, SettingListIndexFromCodeFiresClickWhenItChanges) {
  struct Case {
    const char* name;
    std::function<void(int)> set;
    std::function<int()> get;
  } cases[] = {
      {"lstRows", [&](int i) { form.lstRows.SetListIndex(i); },
       [&] { return form.lstRows.ListIndex(); }},
      {"cmbEdit", [&](int i) { form.cmbEdit.SetListIndex(i); },
       [&] { return form.cmbEdit.ListIndex(); }},
      {"cmbList", [&](int i) { form.cmbList.SetListIndex(i); },
       [&] { return form.cmbList.ListIndex(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string click = std::string(c.name) + " Click";
    // Setting index 1 twice logs one Click and clearing to -1 logs another, so two are expected.
    c.set(1);
    c.set(1);
    c.set(-1);
    EXPECT_EQ(form.TakeLog(), (std::vector<std::string>{click, click}));
    try {
      // Combos have rows 0 to 2 and lstRows 0 to 3, so the first bad index is 3 for a combo and 4
      // for lstRows: the bool adds 1 only for lstRows.
      c.set(3 + (std::string(c.name) == "lstRows"));
      FAIL() << "an index past the last row must raise";
    } catch (const vb::Error& error) {
      EXPECT_EQ(error.Number(), 380);
    }
    // A failed set keeps the index at -1 and fires nothing.
    EXPECT_EQ(c.get(), -1);
    EXPECT_TRUE(form.TakeLog().empty());
  }
}

TEST_F(ControlsTest, ComboTextFiresChangeButChoosingARowOnlyClick) {
  form.cmbEdit.SetText("Sal");
  // Setting the same text again fires no second Change.
  form.cmbEdit.SetText("Sal");
  EXPECT_EQ(form.TakeLog(), std::vector<std::string>{"cmbEdit Change"});

  // Choosing row 2 puts its text in the box and the caret at 0, and fires Click but no Change.
  form.cmbEdit.SetListIndex(2);
  EXPECT_EQ(form.cmbEdit.Text(), "Marketing");
  EXPECT_EQ(form.cmbEdit.SelStart(), 0);
  EXPECT_EQ(form.TakeLog(), std::vector<std::string>{"cmbEdit Click"});

  // Typing at the end of the text fires Change per character and leaves no row chosen.
  form.cmbEdit.SetSelStart(99);
  form.cmbEdit.UserType(",S");
  EXPECT_EQ(form.cmbEdit.Text(), "Marketing,S");
  EXPECT_EQ(form.cmbEdit.ListIndex(), -1);
  EXPECT_EQ(form.TakeLog(), (std::vector<std::string>{"cmbEdit Change", "cmbEdit Change"}));

  // Clear empties rows and text, and the emptied text fires one Change.
  form.cmbEdit.Clear();
  EXPECT_EQ(form.cmbEdit.Text(), "");
  EXPECT_EQ(form.cmbEdit.ListCount(), 0);
  EXPECT_EQ(form.TakeLog(), std::vector<std::string>{"cmbEdit Change"});
}

TEST_F(ControlsTest, ADropdownListTakesOnlyARowsText) {
  // Setting a row's text selects that row, index 1, and fires Click.
  form.cmbList.SetText("Support");
  EXPECT_EQ(form.cmbList.ListIndex(), 1);
  EXPECT_EQ(form.TakeLog(), std::vector<std::string>{"cmbList Click"});
  try {
    form.cmbList.SetText("Anything");
    FAIL() << "a dropdown list's text is one of its rows";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), 383);
  }
  // Typing into a dropdown list leaves its text unchanged.
  form.cmbList.UserType("x");
  EXPECT_EQ(form.cmbList.Text(), "Support");
}

TEST_F(ControlsTest, APersonPicksAComboRowFromTheOpenList) {
  form.cmbList.UserDropDown();
  EXPECT_TRUE(form.cmbList.DroppedDown());
  // Choosing a row closes the list, takes its text and gives the combo focus; row 3 is past the
  // three rows, so the person's choice throws DesktopError rather than vb::Error.
  form.cmbList.UserSelect(0);
  EXPECT_FALSE(form.cmbList.DroppedDown());
  EXPECT_EQ(form.cmbList.Text(), "Sales");
  EXPECT_EQ(form.ActiveControl(), &form.cmbList);
  EXPECT_THROW(form.cmbList.UserSelect(3), forms::DesktopError);
}

TEST_F(ControlsTest, CheckBoxClickFiresOnEveryChangeOfValue) {
  // Trace: Checked from unchecked logs 1; the same value again nothing; a click to unchecked 2;
  // Grayed 3; a click from grayed to checked 4.
  form.chkTips.SetValue(forms::vbChecked);
  form.chkTips.SetValue(forms::vbChecked);
  form.chkTips.UserClick();
  EXPECT_EQ(form.chkTips.Value(), forms::vbUnchecked);
  form.chkTips.SetValue(forms::vbGrayed);
  form.chkTips.UserClick();
  EXPECT_EQ(form.chkTips.Value(), forms::vbChecked);
  EXPECT_EQ(form.TakeLog().size(), 4u);
  // A value outside the three states raises vb::Error.
  EXPECT_THROW(form.chkTips.SetValue(3), vb::Error);
}

TEST_F(ControlsTest, TextBoxChangeFiresForCodeAndTyping) {
  form.txtText.SetText("Hello world");
  form.txtText.SetText("Hello world");
  EXPECT_EQ(form.TakeLog(), std::vector<std::string>{"txtText Change"});

  // Start 6 with length 5 covers "world"; SetSelText replaces it and leaves the caret after
  // "there", at 11.
  form.txtText.SetSelStart(6);
  form.txtText.SetSelLength(5);
  EXPECT_EQ(form.txtText.SelText(), "world");
  form.txtText.SetSelText("there");
  EXPECT_EQ(form.txtText.Text(), "Hello there");
  EXPECT_EQ(form.txtText.SelStart(), 11);

  // The two Changes expected come from SetSelText and "!"; with the text at 12 characters
  // MaxLength refuses the first "?", and the locked box refuses the second.
  form.txtText.UserType("!");
  form.txtText.SetMaxLength(12);
  form.txtText.UserType("?");
  form.txtText.SetLocked(true);
  form.txtText.UserType("?");
  EXPECT_EQ(form.txtText.Text(), "Hello there!");
  EXPECT_EQ(form.TakeLog(), (std::vector<std::string>{"txtText Change", "txtText Change"}));

  // Code is not held to MaxLength, and counts characters, not bytes.
  form.txtText.SetText("déjà vu, déjà vu");
  // Positions count characters, so 2 and 3 cover "jà" although "é" takes two bytes.
  form.txtText.SetSelStart(2);
  form.txtText.SetSelLength(2);
  EXPECT_EQ(form.txtText.SelText(), "jà");
}

// The selection members are the text-editing base's: a text box and an editable combo box
// answer alike, and both return to their designed text and caret at unload.
TEST_F(ControlsTest, TextBoxAndComboBoxShareTheirSelection) {
  // control reaches the shared base's members; setText and text go through each type's own Text
  // members.
  struct Case {
    forms::TextEditingControl& control;
    std::function<void(std::string)> setText;
    std::function<std::string()> text;
  } cases[] = {
      {form.txtText, [&](std::string text) { form.txtText.SetText(std::move(text)); },
       [&] { return form.txtText.Text(); }},
      {form.cmbEdit, [&](std::string text) { form.cmbEdit.SetText(std::move(text)); },
       [&] { return form.cmbEdit.Text(); }},
  };
  for (const Case& c : cases) {
    forms::TextEditingControl& control = c.control;
    SCOPED_TRACE(control.Name());
    c.setText("déjà vu");  // positions count characters, not bytes
    EXPECT_EQ(control.SelStart(), 0) << "a new text puts the caret at the start";
    control.SetSelStart(2);
    control.SetSelLength(2);
    EXPECT_EQ(control.SelText(), "jà");
    control.SetSelLength(99);
    // From start 2, a length of 99 stops at the end of the 7-character text, leaving 5.
    EXPECT_EQ(control.SelLength(), 5) << "the selection ends at the end of the text";
    EXPECT_EQ(control.SelText(), "jà vu");
    control.SetSelStart(99);
    EXPECT_EQ(control.SelStart(), 7) << "past the end means the end";
    EXPECT_EQ(control.SelLength(), 0) << "a new start clears the selection";
    // ADD_FAILURE, unlike FAIL, does not return from the test, so the loop goes on to the other
    // setter and the next case.
    for (const std::function<void()>& negative : std::vector<std::function<void()>>{
             [&] { control.SetSelStart(-1); }, [&] { control.SetSelLength(-1); }}) {
      try {
        negative();
        ADD_FAILURE() << "a negative position must raise";
      } catch (const vb::Error& error) {
        EXPECT_EQ(error.Number(), 380);
      }
    }

    // Typing replaces the selection, fires Change once, and leaves the caret after it.
    control.SetSelStart(0);
    control.SetSelLength(4);
    // Focus decides which control SendKeys types into; TakeLog clears the Changes logged while
    // setting up.
    control.SetFocus();
    form.TakeLog();
    forms::SendKeys("X", true);
    // "X" replaces the four selected characters "déjà" of "déjà vu", leaving "X vu" and the caret
    // at 1.
    EXPECT_EQ(c.text(), "X vu");
    EXPECT_EQ(control.SelStart(), 1);
    EXPECT_EQ(form.TakeLog(), std::vector<std::string>{control.Name() + " Change"});
  }

  // Unloading returns both controls to their designed text, which is empty, and a caret of 0.
  form.Unload();
  for (const Case& c : cases) {
    EXPECT_EQ(c.text(), "") << c.control.Name();
    EXPECT_EQ(c.control.SelStart(), 0) << c.control.Name();
  }
}

TEST_F(ControlsTest, APersonsMouseReachesTheHandlersOfControlsAndOfTheForm) {
  // The expected log shows moves with button 0, the right button as 2 and the left as 1, with
  // shift 0 each time.
  form.cmdGo.UserMouseMove(10, 20);
  form.cmdGo.UserMouseDown(forms::vbRightButton, 30, 40);
  form.cmdGo.UserMouseUp(forms::vbRightButton, 30, 40);
  form.UserMouseMove(1, 2);
  form.UserMouseDown(forms::vbLeftButton, 3, 4);
  form.UserMouseUp(forms::vbLeftButton, 3, 4);
  form.UserClick();
  EXPECT_EQ(form.TakeLog(), (std::vector<std::string>{
                                "cmdGo MouseMove 0 0 10 20",
                                "cmdGo MouseDown 2 0 30 40",
                                "cmdGo MouseUp 2 0 30 40",
                                "Form MouseMove 0 0 1 2",
                                "Form MouseDown 1 0 3 4",
                                "Form MouseUp 1 0 3 4",
                                "Form Click",
                            }))
      << "no Click follows a press and a release: UserClick is the click";

  // A press moves the focus, as a click does; a move does not.
  form.txtText.UserMouseMove();
  EXPECT_NE(form.ActiveControl(), &form.txtText);
  form.txtText.UserMouseDown();
  EXPECT_EQ(form.ActiveControl(), &form.txtText);

  // What a person cannot reach gets no event.
  form.TakeLog();
  // A hidden control and a hidden form throw DesktopError before any handler runs, so the log
  // stays empty.
  form.cmdGo.SetVisible(false);
  EXPECT_THROW(form.cmdGo.UserMouseMove(), forms::DesktopError);
  form.Hide();
  EXPECT_THROW(form.UserMouseDown(), forms::DesktopError);
  EXPECT_THROW(form.UserClick(), forms::DesktopError);
  EXPECT_TRUE(form.TakeLog().empty());
}

TEST_F(ControlsTest, AnErrorInAMouseHandlerIsRecordedAndTheWindowStaysUsable) {
  // The error raised in the handler does not leave the user action: it is recorded under "error"
  // with the form and handler name, and the call returns normally.
  form.lstRows.OnMouseMove = [](std::int16_t, std::int16_t, float, float) { vb::Raise(5); };
  EXPECT_NO_THROW(form.lstRows.UserMouseMove());
  EXPECT_EQ(Recorded("error"),
            std::vector<std::string>{"Unhandled error 5 in frmControls.lstRows_MouseMove: Invalid "
                                     "procedure call or argument"});
  // The list keeps working afterwards; a default press logs button 1 at 0, 0.
  form.lstRows.UserMouseDown();
  EXPECT_EQ(form.TakeLog(), std::vector<std::string>{"lstRows MouseDown 1 0 0 0"});
}

TEST_F(ControlsTest, ListBoxKeepsItsSelectionWhenRowsComeAndGo) {
  // Row 2 is "three"; inserting at 0 shifts it to 3, removing row 0 brings it back to 2, and
  // removing that row itself clears the selection.
  form.lstRows.SetListIndex(2);
  form.lstRows.AddItem("zero", 0);
  EXPECT_EQ(form.lstRows.ListIndex(), 3);
  EXPECT_EQ(form.lstRows.Text(), "three");
  form.lstRows.RemoveItem(0);
  EXPECT_EQ(form.lstRows.ListIndex(), 2);
  form.lstRows.RemoveItem(2);
  EXPECT_EQ(form.lstRows.ListIndex(), -1);
  EXPECT_EQ(form.lstRows.SelCount(), 0);

  form.lstRows.SetItemData(1, 42);
  EXPECT_EQ(form.lstRows.ItemData(1), 42);
  // Three rows remain, so List(3) reads empty, while RemoveItem and Selected at 3 raise.
  EXPECT_EQ(form.lstRows.List(form.lstRows.ListCount()), "") << "one past the end reads empty";
  EXPECT_THROW(form.lstRows.List(-1), vb::Error);
  EXPECT_THROW(form.lstRows.RemoveItem(3), vb::Error);
  EXPECT_THROW(form.lstRows.Selected(3), vb::Error);
}

TEST_F(ControlsTest, ListBoxMultipleSelection) {
  form.lstRows.SetMultiSelect(forms::vbMultiSelectSimple);
  // In simple mode each click toggles one row: 0 on, 2 on, 0 off, leaving only row 2, while
  // ListIndex follows the last row clicked.
  form.lstRows.UserSelect(0);
  form.lstRows.UserSelect(2);
  form.lstRows.UserSelect(0);
  EXPECT_EQ(form.lstRows.SelCount(), 1);
  EXPECT_TRUE(form.lstRows.Selected(2));
  EXPECT_EQ(form.lstRows.ListIndex(), 0);

  form.lstRows.SetMultiSelect(forms::vbMultiSelectExtended);
  // In extended mode SetSelected adds row 3 to row 2 and the repeat changes nothing; a person's
  // plain click then keeps row 1 alone.
  form.lstRows.SetSelected(3, true);
  form.lstRows.SetSelected(3, true);
  EXPECT_EQ(form.lstRows.SelCount(), 2);
  form.lstRows.UserSelect(1);
  EXPECT_EQ(form.lstRows.SelCount(), 1) << "a plain click selects one row alone";
  EXPECT_EQ(form.TakeLog().size(), 5u);
}

TEST_F(ControlsTest, APersonCannotUseWhatIsHiddenOrDisabled) {
  form.cmdGo.SetEnabled(false);
  EXPECT_THROW(form.cmdGo.UserClick(), forms::DesktopError);
  form.picPanel.SetVisible(false);
  EXPECT_THROW(form.cmdInPanel.UserClick(), forms::DesktopError);
  // A frame takes a click itself, but once disabled it blocks the options inside, so only the
  // frame's Click is logged.
  form.fraScope.UserClick();
  form.fraScope.SetEnabled(false);
  EXPECT_THROW(form.optAll.UserClick(), forms::DesktopError);
  EXPECT_EQ(form.TakeLog(), std::vector<std::string>{"fraScope Click"});
}

TEST_F(ControlsTest, NothingCanBeUsedOnAHiddenForm) {
  form.Hide();
  EXPECT_THROW(form.cmdGo.UserClick(), forms::DesktopError);
  // UserClose also needs a visible form; SetFocus from code raises vb::Error 5 instead of
  // DesktopError.
  EXPECT_THROW(form.UserClose(), forms::DesktopError);
  try {
    form.txtText.SetFocus();
    FAIL() << "focus needs a visible form";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), 5);
  }
  EXPECT_TRUE(form.log.empty());
}

// A page moved out of the window (as a tab strip's handler does), a control beyond the window's
// edge or cut off by its frame: a person does not see it, and the mouse cannot reach it; the
// keyboard's focus still can, as on Windows.
TEST_F(ControlsTest, APersonCannotReachWhatLiesOutsideTheWindow) {
  form.Move(0, 0, 6000, 4000);  // a client area of 5880 by 3550 twips
  struct Case {
    const char* what;
    std::function<void()> place;
    forms::Control* control;
    bool inSight;
  };
  // Each case leaves its control where it moved it, so order matters: the panel is back in sight
  // before its button is cut off. Edges count as outside: x 5880 and y 3550 start exactly at the
  // client area's width and height, -400 + 375 ends 25 above the top, and x 3000 starts at the
  // edge of the 3000-wide panel.
  const Case cases[] = {
      {"inside", [&] { form.cmdGo.Move(120, 120, 1000, 375); }, &form.cmdGo, true},
      {"page far to the left", [&] { form.picPanel.Move(-20000, 120, 3000, 2000); },
       &form.cmdInPanel, false},
      {"its frame back in sight", [&] { form.picPanel.Move(120, 120, 3000, 2000); },
       &form.cmdInPanel, true},
      {"partly out on the left", [&] { form.cmdGo.Move(-500, 120, 1000, 375); }, &form.cmdGo, true},
      {"beyond the right edge", [&] { form.cmdGo.Move(5880, 120, 1000, 375); }, &form.cmdGo, false},
      {"below the bottom", [&] { form.cmdGo.Move(120, 3550, 1000, 375); }, &form.cmdGo, false},
      {"above the top", [&] { form.cmdGo.Move(120, -400, 1000, 375); }, &form.cmdGo, false},
      {"cut off by its frame", [&] { form.cmdInPanel.Move(3000, 120, 500, 375); },
       &form.cmdInPanel, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    each.place();
    // Out of sight, both a click and a press throw DesktopError.
    EXPECT_EQ(each.control->IsInSight(), each.inSight);
    if (each.inSight) {
      EXPECT_NO_THROW(each.control->UserClick());
    } else {
      EXPECT_THROW(each.control->UserClick(), forms::DesktopError);
      EXPECT_THROW(each.control->UserMouseDown(), forms::DesktopError);
    }
  }
  form.TakeLog();
  // Moved far out of the window, the text box still takes focus from code.
  form.txtText.Move(-20000, 0, 1000, 300);
  form.txtText.SetFocus();
  EXPECT_EQ(form.ActiveControl(), &form.txtText);
}

}  // namespace
