#include <gtest/gtest.h>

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
  frmControls() {
    forms::Designing design(*this);
    SetCaption("Controls");
    cmbList.SetStyle(forms::vbComboDropdownList);
    for (forms::Control* control : AllControls()) Listen(*control);
    for (forms::ComboBox* combo : {&cmbEdit, &cmbList}) {
      combo->OnChange = [this, combo] { log.push_back(combo->Name() + " Change"); };
      for (const char* row : {"Sales", "Support", "Marketing"}) combo->AddItem(row);
    }
    txtText.OnChange = [this] { log.push_back("txtText Change"); };
    for (const char* row : {"one", "two", "three", "four"}) lstRows.AddItem(row);
  }

  forms::Frame fraScope{*this, "fraScope"};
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

  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

 private:
  void Listen(forms::Control& control) {
    control.OnClick = [this, &control] { log.push_back(control.Name() + " Click"); };
  }
};

class ControlsTest : public DesktopTest {
 protected:
  ControlsTest() {
    form.Show();
    form.TakeLog();
  }
  frmControls form;
};

TEST_F(ControlsTest, OptionButtonsFormOneGroupPerContainer) {
  form.optAll.SetValue(true);
  form.optSmall.SetValue(true);
  EXPECT_EQ(form.TakeLog(), (std::vector<std::string>{"optAll Click", "optSmall Click"}));

  form.optPrivate.SetValue(true);
  EXPECT_FALSE(form.optAll.Value());
  EXPECT_TRUE(form.optSmall.Value()) << "another container is another group";

  // Selecting the selected option again fires nothing; neither does clearing one.
  form.optPrivate.SetValue(true);
  form.optSmall.SetValue(false);
  form.optPrivate.UserClick();
  EXPECT_EQ(form.TakeLog(), std::vector<std::string>{"optPrivate Click"});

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
    c.set(1);
    c.set(1);
    c.set(-1);
    EXPECT_EQ(form.TakeLog(), (std::vector<std::string>{click, click}));
    try {
      c.set(3 + (std::string(c.name) == "lstRows"));
      FAIL() << "an index past the last row must raise";
    } catch (const vb::Error& error) {
      EXPECT_EQ(error.Number(), 380);
    }
    EXPECT_EQ(c.get(), -1);
    EXPECT_TRUE(form.TakeLog().empty());
  }
}

TEST_F(ControlsTest, ComboTextFiresChangeButChoosingARowOnlyClick) {
  form.cmbEdit.SetText("Sal");
  form.cmbEdit.SetText("Sal");
  EXPECT_EQ(form.TakeLog(), std::vector<std::string>{"cmbEdit Change"});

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

  form.cmbEdit.Clear();
  EXPECT_EQ(form.cmbEdit.Text(), "");
  EXPECT_EQ(form.cmbEdit.ListCount(), 0);
  EXPECT_EQ(form.TakeLog(), std::vector<std::string>{"cmbEdit Change"});
}

TEST_F(ControlsTest, ADropdownListTakesOnlyARowsText) {
  form.cmbList.SetText("Support");
  EXPECT_EQ(form.cmbList.ListIndex(), 1);
  EXPECT_EQ(form.TakeLog(), std::vector<std::string>{"cmbList Click"});
  try {
    form.cmbList.SetText("Anything");
    FAIL() << "a dropdown list's text is one of its rows";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), 383);
  }
  form.cmbList.UserType("x");
  EXPECT_EQ(form.cmbList.Text(), "Support");
}

TEST_F(ControlsTest, APersonPicksAComboRowFromTheOpenList) {
  form.cmbList.UserDropDown();
  EXPECT_TRUE(form.cmbList.DroppedDown());
  form.cmbList.UserSelect(0);
  EXPECT_FALSE(form.cmbList.DroppedDown());
  EXPECT_EQ(form.cmbList.Text(), "Sales");
  EXPECT_EQ(form.ActiveControl(), &form.cmbList);
  EXPECT_THROW(form.cmbList.UserSelect(3), forms::DesktopError);
}

TEST_F(ControlsTest, CheckBoxClickFiresOnEveryChangeOfValue) {
  form.chkTips.SetValue(forms::vbChecked);
  form.chkTips.SetValue(forms::vbChecked);
  form.chkTips.UserClick();
  EXPECT_EQ(form.chkTips.Value(), forms::vbUnchecked);
  form.chkTips.SetValue(forms::vbGrayed);
  form.chkTips.UserClick();
  EXPECT_EQ(form.chkTips.Value(), forms::vbChecked);
  EXPECT_EQ(form.TakeLog().size(), 4u);
  EXPECT_THROW(form.chkTips.SetValue(3), vb::Error);
}

TEST_F(ControlsTest, TextBoxChangeFiresForCodeAndTyping) {
  form.txtText.SetText("Hello world");
  form.txtText.SetText("Hello world");
  EXPECT_EQ(form.TakeLog(), std::vector<std::string>{"txtText Change"});

  form.txtText.SetSelStart(6);
  form.txtText.SetSelLength(5);
  EXPECT_EQ(form.txtText.SelText(), "world");
  form.txtText.SetSelText("there");
  EXPECT_EQ(form.txtText.Text(), "Hello there");
  EXPECT_EQ(form.txtText.SelStart(), 11);

  form.txtText.UserType("!");
  form.txtText.SetMaxLength(12);
  form.txtText.UserType("?");
  form.txtText.SetLocked(true);
  form.txtText.UserType("?");
  EXPECT_EQ(form.txtText.Text(), "Hello there!");
  EXPECT_EQ(form.TakeLog(), (std::vector<std::string>{"txtText Change", "txtText Change"}));

  // Code is not held to MaxLength, and counts characters, not bytes.
  form.txtText.SetText("déjà vu, déjà vu");
  form.txtText.SetSelStart(2);
  form.txtText.SetSelLength(2);
  EXPECT_EQ(form.txtText.SelText(), "jà");
}

TEST_F(ControlsTest, ListBoxKeepsItsSelectionWhenRowsComeAndGo) {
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
  EXPECT_EQ(form.lstRows.List(form.lstRows.ListCount()), "") << "one past the end reads empty";
  EXPECT_THROW(form.lstRows.List(-1), vb::Error);
  EXPECT_THROW(form.lstRows.RemoveItem(3), vb::Error);
  EXPECT_THROW(form.lstRows.Selected(3), vb::Error);
}

TEST_F(ControlsTest, ListBoxMultipleSelection) {
  form.lstRows.SetMultiSelect(forms::vbMultiSelectSimple);
  form.lstRows.UserSelect(0);
  form.lstRows.UserSelect(2);
  form.lstRows.UserSelect(0);
  EXPECT_EQ(form.lstRows.SelCount(), 1);
  EXPECT_TRUE(form.lstRows.Selected(2));
  EXPECT_EQ(form.lstRows.ListIndex(), 0);

  form.lstRows.SetMultiSelect(forms::vbMultiSelectExtended);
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
  form.fraScope.UserClick();
  form.fraScope.SetEnabled(false);
  EXPECT_THROW(form.optAll.UserClick(), forms::DesktopError);
  EXPECT_EQ(form.TakeLog(), std::vector<std::string>{"fraScope Click"});
}

TEST_F(ControlsTest, NothingCanBeUsedOnAHiddenForm) {
  form.Hide();
  EXPECT_THROW(form.cmdGo.UserClick(), forms::DesktopError);
  EXPECT_THROW(form.UserClose(), forms::DesktopError);
  try {
    form.txtText.SetFocus();
    FAIL() << "focus needs a visible form";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), 5);
  }
  EXPECT_TRUE(form.log.empty());
}

}  // namespace
