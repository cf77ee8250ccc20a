/*
 * Tests the SendKeys text parser and how keys reach a shown form. In the cases, each stroke holds
 * a key code, a mask of shift keys and the text it types, and malformed texts raise error 5.
 * frmKeys logs clicks and text box focus changes, changes some characters in txtFirst's KeyPress
 * and records the codes Form_KeyDown sees; KeysTest shows it before each test, so txtFirst starts
 * with the focus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "platform/forms/forms.h"
#include "platform/forms/send_keys.h"
#include "platform/vb/error.h"

namespace {

using forms::Key;
using forms_test::DesktopTest;
constexpr int kShift = forms::vbShiftMask;
constexpr int kCtrl = forms::vbCtrlMask;
constexpr int kAlt = forms::vbAltMask;

TEST(ParseSendKeys, ReadsVisualBasicKeyTexts) {
  struct Case {
    const char* keys;
    std::vector<Key> strokes;
  } cases[] = {
      {"ab", {{'A', 0, "a"}, {'B', 0, "b"}}},
      {"A1 .", {{'A', kShift, "A"}, {'1', 0, "1"}, {' ', 0, " "}, {0, 0, "."}}},
      {"é", {{0, 0, "é"}}},
      {"{BACKSPACE}{BS}{bksp}", {{8, 0, ""}, {8, 0, ""}, {8, 0, ""}}},
      {"{BS 3}", {{8, 0, ""}, {8, 0, ""}, {8, 0, ""}}},
      {"{x 2}", {{'X', 0, "x"}, {'X', 0, "x"}}},
      {"{ENTER}~", {{13, 0, ""}, {13, 0, ""}}},
      {"{TAB}+{TAB}", {{9, 0, ""}, {9, kShift, ""}}},
      {"^v^c", {{'V', kCtrl, ""}, {'C', kCtrl, ""}}},
      {"%f", {{'F', kAlt, ""}}},
      {"+a", {{'A', kShift, "A"}}},
      {"^+{END}", {{35, kCtrl | kShift, ""}}},
      {"{DOWN}{UP}{ESC}{DEL}{F1}{F16}",
       {{40, 0, ""}, {38, 0, ""}, {27, 0, ""}, {46, 0, ""}, {112, 0, ""}, {127, 0, ""}}},
      {"{{}{}}{+}{^}{%}{~}{(}{)}",
       {{0, 0, "{"},
        {0, 0, "}"},
        {0, 0, "+"},
        {0, 0, "^"},
        {0, 0, "%"},
        {0, 0, "~"},
        {0, 0, "("},
        {0, 0, ")"}}},
      {"+(ab)c", {{'A', kShift, "A"}, {'B', kShift, "B"}, {'C', 0, "c"}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(forms::ParseSendKeys(c.keys), c.strokes);
  }
}

TEST(ParseSendKeys, RaisesError5ForAMalformedText) {
  // Covers unclosed, empty and unknown braces, a modifier with nothing after it, unbalanced or
  // nested parentheses, and a repeat count that is not a number.
  for (const char* keys :
       {"{", "{ENTER", "{NOPE}", "{}", "}", "+", "a^", "(ab", "ab)", "((a))", "{F17}", "{BS x}"}) {
    SCOPED_TRACE(keys);
    try {
      forms::ParseSendKeys(keys);
      FAIL() << "malformed keys must raise";
    } catch (const vb::Error& error) {
      EXPECT_EQ(error.Number(), 5);
    }
  }
}

class frmKeys : public forms::Form {
 public:
  frmKeys() {
    forms::Designing design(*this);
    SetCaption("Keys");
    cmdOK.SetDefault(true);
    cmdCancel.SetCancel(true);
    txtFirst.SetTabIndex(0);
    txtSecond.SetTabIndex(1);
    cmdOther.SetTabIndex(2);
    cmdOK.OnClick = [this] { log.push_back("cmdOK Click"); };
    cmdCancel.OnClick = [this] { log.push_back("cmdCancel Click"); };
    cmdOther.OnClick = [this] { log.push_back("cmdOther Click"); };
    for (forms::TextBox* box : {&txtFirst, &txtSecond}) {
      box->OnGotFocus = [this, box] { log.push_back(box->Name() + " GotFocus"); };
      box->OnLostFocus = [this, box] { log.push_back(box->Name() + " LostFocus"); };
    }
    txtFirst.OnKeyPress = [](int& keyAscii) {
      // Setting keyAscii to 0 drops the character, and changing it types the new character
      // instead.
      if (keyAscii == '#') keyAscii = 0;  // refused
      if (keyAscii == 'q') keyAscii = 'Q';
    };
  }
  // Made in another order than the tab order.
  forms::CommandButton cmdOther{*this, "cmdOther"};
  forms::TextBox txtSecond{*this, "txtSecond"};
  forms::TextBox txtFirst{*this, "txtFirst"};
  forms::CommandButton cmdOK{*this, "cmdOK"};
  forms::CommandButton cmdCancel{*this, "cmdCancel"};
  forms::Label lblCaption{*this, "lblCaption"};

  std::vector<std::string> log;
  std::vector<int> previewed;
  bool swallowDelete = false;

 private:
  void Form_KeyDown(int& keyCode, int) override {
    previewed.push_back(keyCode);
    // With KeyPreview on, a key code zeroed here never reaches the focused control.
    if (swallowDelete && keyCode == forms::vbKeyDelete) keyCode = 0;
  }
};

class KeysTest : public DesktopTest {
 protected:
  KeysTest() { form.Show(); }
  frmKeys form;
};

TEST_F(KeysTest, TypedCharactersGoToTheFocusedTextBoxAtItsCaret) {
  EXPECT_EQ(form.ActiveControl(), &form.txtFirst) << "showing focuses the first in tab order";
  forms::SendKeys("Hllo");
  form.txtFirst.SetSelStart(1);
  // Trace: the caret sits at 1 in "Hllo"; "e" gives "Hello", End moves to 5, "#" is refused, "q"
  // arrives as "Q" for "HelloQ", two Backspaces leave "Hell", "Q" gives "HellQ", Left and Delete
  // remove that Q, and "!" gives "Hell!".
  forms::SendKeys("e{END}#q{BS 2}Q{LEFT}{DEL}!", true);
  EXPECT_EQ(form.txtFirst.Text(), "Hell!");
  EXPECT_EQ(Recorded("keys"),
            (std::vector<std::string>{"Hllo to Keys", "e{END}#q{BS 2}Q{LEFT}{DEL}! to Keys"}));
}

TEST_F(KeysTest, EnterPressesTheDefaultButtonAndEscapeTheCancelButton) {
  forms::SendKeys("{ENTER}~{ESC}");
  EXPECT_EQ(form.log, (std::vector<std::string>{"txtFirst GotFocus", "cmdOK Click", "cmdOK Click",
                                                "cmdCancel Click"}));
  EXPECT_EQ(form.txtFirst.Text(), "") << "Enter and Escape type nothing";

  // Enter presses the focused button instead; a disabled default button takes nothing.
  form.log.clear();
  // With the focus on cmdOther, Enter clicks it rather than cmdOK; back in txtFirst, Enter with
  // cmdOK disabled clicks nothing.
  form.cmdOther.SetFocus();
  forms::SendKeys("~");
  form.txtFirst.SetFocus();
  form.cmdOK.SetEnabled(false);
  forms::SendKeys("~");
  EXPECT_EQ(form.log, (std::vector<std::string>{"txtFirst LostFocus", "cmdOther Click",
                                                "txtFirst GotFocus"}));
}

TEST_F(KeysTest, TabMovesTheFocusInTabOrderPastWhatCannotTakeIt) {
  form.txtSecond.SetEnabled(false);
  // txtSecond is disabled, so Tab from txtFirst goes straight to cmdOther.
  forms::SendKeys("{TAB}");
  EXPECT_EQ(form.ActiveControl(), &form.cmdOther);
  form.txtSecond.SetEnabled(true);
  forms::SendKeys("+{TAB}{TAB 5}");  // back to txtSecond, then around the five controls
  EXPECT_EQ(form.ActiveControl(), &form.txtSecond);
  // Only the text boxes log focus changes, so the buttons reached on the way leave no entries.
  EXPECT_EQ(form.log, (std::vector<std::string>{"txtFirst GotFocus", "txtFirst LostFocus",
                                                "txtSecond GotFocus", "txtSecond LostFocus",
                                                "txtFirst GotFocus", "txtFirst LostFocus",
                                                "txtSecond GotFocus"}));
}

TEST_F(KeysTest, KeyPreviewShowsTheFormEachKeyFirst) {
  form.txtFirst.SetText("ab");
  form.SetKeyPreview(true);
  form.swallowDelete = true;
  // The preview swallows Delete, so "ab" stays whole and "c" goes in at the caret in front of it.
  forms::SendKeys("{DEL}c{TAB}{ENTER}");
  EXPECT_EQ(form.previewed, (std::vector<int>{forms::vbKeyDelete, 'C'}))
      << "Tab and the default button's Enter never reach the form";
  EXPECT_EQ(form.txtFirst.Text(), "cab");
}

TEST_F(KeysTest, TypedCharactersReachTheBoxOfAPreviewingForm) {
  form.SetKeyPreview(true);
  form.txtFirst.UserType("7a b");
  EXPECT_EQ(form.txtFirst.Text(), "7a b");
  EXPECT_TRUE(form.previewed.empty()) << "characters without a key code have no KeyDown";
}

TEST_F(KeysTest, KeysGoToWhicheverWindowIsInFront) {
  frmKeys second;
  second.SetCaption("Second");
  second.Show();
  forms::SendKeys("x");
  // The second form was shown last, so "x" went to it; after this typing brings the first form to
  // the front, "z" goes there.
  form.txtFirst.UserType("y");  // acting in the first window brings it to the front
  forms::SendKeys("z");
  EXPECT_EQ(second.txtFirst.Text(), "x");
  EXPECT_EQ(form.txtFirst.Text(), "yz");
  EXPECT_EQ(desktop->ForegroundTitle(), "Keys");
}

}  // namespace
