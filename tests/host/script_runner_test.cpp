// The script language driving a small set of test forms: nested modal windows, message boxes
// answered Yes and No, a timer fired by letting time pass, printing, and failing lines; input
// that waits for a busy window to let it in; and the add-in's forms opened by name.
#include "host/script/script_runner.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "host/script/form_catalog.h"
#include "platform/forms/default_instances.h"
#include "platform/forms/forms.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/clock.h"
#include "platform/vb/msgbox.h"
#include "platform/win/file_dialogs.h"
#include "platform/win/machine.h"
#include "platform/win/notification_area.h"

namespace {

// The innermost window: a name to type and an OK that hands it back in its Tag.
class frmInner : public forms::Form {
 public:
  frmInner() : Form("frmInner") {
    forms::Designing design(*this);
    SetCaption("Inner");
    cmdOK.SetCaption("OK");
    cmdOK.SetDefault(true);
    cmdOK.OnClick = [this] {
      cmdOK.SetTag(txtName.Text());
      Hide();
    };
  }
  forms::TextBox txtName{*this, "txtName"};
  forms::CommandButton cmdOK{*this, "cmdOK"};
};

// The middle window: asks a question, opens the inner window, closes with Escape.
class frmMiddle : public forms::Form {
 public:
  frmMiddle() : Form("frmMiddle") {
    forms::Designing design(*this);
    SetCaption("Middle");
    cmdAsk.SetCaption("&Ask");
    cmdOpen.SetCaption("&Open");
    cmdClose.SetCaption("Close");
    cmdClose.SetCancel(true);
    cmdAsk.OnClick = [this] {
      int answer = vb::MsgBox("Keep going?", vb::vbYesNo + vb::vbQuestion, "Question - Test");
      lblAnswer.SetCaption(answer == vb::vbYes ? "said yes" : "said no");
    };
    cmdOpen.OnClick = [this] {
      inner.Show(forms::vbModal);
      lblAnswer.SetCaption("inner gave " + inner.cmdOK.Tag());
      inner.Unload();
    };
    cmdClose.OnClick = [this] { Hide(); };
  }
  forms::Label lblAnswer{*this, "lblAnswer"};
  forms::CommandButton cmdAsk{*this, "cmdAsk"};
  forms::CommandButton cmdOpen{*this, "cmdOpen"};
  forms::CommandButton cmdClose{*this, "cmdClose"};
  frmInner inner;
};

// The outer window: a list, a tick box, a timer that counts, the middle window, and a record
// of the mouse events on the window and on its list.
class frmOuter : public forms::Form {
 public:
  frmOuter() : Form("frmOuter") {
    forms::Designing design(*this);
    SetCaption("Outer");
    lstColours.AddItem("Red");
    lstColours.AddItem("Green");
    chkLoud.SetCaption("Loud");
    tmrTick.SetInterval(1000);
    cmdOpen.SetCaption("Open");
    tmrTick.OnTimer = [this] { lblTicks.SetCaption("ticks " + std::to_string(++ticks)); };
    lstColours.OnClick = [this] { lblTicks.SetCaption("picked " + lstColours.Text()); };
    cmdOpen.OnClick = [this] {
      middle.Show(forms::vbModal);
      middle.Unload();
    };
    cmdSaveAs.OnClick = [this] {
      win::OPENFILENAME dialog;
      dialog.lpstrTitle = "Save the colours";
      dialog.lpstrFile = std::string(64, '\0');
      dialog.nMaxFile = 64;
      dialog.lpstrDefExt = "txt";
      const bool chosen = win::GetSaveFileNameA(dialog) != 0;
      const std::string path = dialog.lpstrFile.substr(0, dialog.lpstrFile.find('\0'));
      lblTicks.SetCaption(chosen ? "saved as " + path : "cancelled");
    };
    lstColours.Move(120, 120, 2000, 1000);
    lstColours.OnMouseMove = [this](std::int16_t button, std::int16_t, float x, float y) {
      Record("lstColours_MouseMove", button, x, y);
    };
  }
  void Form_Activate() override { ++activations; }
  void Form_MouseDown(std::int16_t button, std::int16_t, float x, float y) override {
    Record("Form_MouseDown", button, x, y);
  }
  void Form_MouseUp(std::int16_t button, std::int16_t, float x, float y) override {
    Record("Form_MouseUp", button, x, y);
  }
  void Record(const std::string& event, std::int16_t button, float x, float y) {
    mouse.push_back(event + " " + std::to_string(button) + " at " +
                    std::to_string(static_cast<int>(x)) + "," +
                    std::to_string(static_cast<int>(y)));
  }

  forms::ListBox lstColours{*this, "lstColours"};
  forms::CheckBox chkLoud{*this, "chkLoud"};
  forms::Label lblTicks{*this, "lblTicks"};
  forms::Timer tmrTick{*this, "tmrTick"};
  forms::CommandButton cmdOpen{*this, "cmdOpen"};
  forms::CommandButton cmdSaveAs{*this, "cmdSaveAs"};  // a save file dialog
  frmMiddle middle;
  int ticks = 0;
  int activations = 0;
  std::vector<std::string> mouse;
};

// A window whose timer runs a long refresh that lets input in halfway (DoEvents), recording
// the search text it sees before and after. With chkCarryOn ticked the refresh catches whatever
// goes wrong meanwhile and carries on, as a handler with its own error handling would.
class frmBusy : public forms::Form {
 public:
  frmBusy() : Form("frmBusy") {
    forms::Designing design(*this);
    SetCaption("Busy");
    tmrRefresh.SetInterval(1000);
    tmrRefresh.OnTimer = [this] {
      tmrRefresh.SetEnabled(false);
      seen.push_back("before \"" + txtSearch.Text() + "\"");
      if (chkCarryOn.Value() == forms::vbChecked) {
        try {
          forms::DoEvents();
        } catch (const std::exception&) {
          seen.push_back("caught");
        }
      } else {
        forms::DoEvents();
      }
      seen.push_back("after \"" + txtSearch.Text() + "\"");
    };
  }
  forms::TextBox txtSearch{*this, "txtSearch"};
  forms::CheckBox chkCarryOn{*this, "chkCarryOn"};
  forms::Timer tmrRefresh{*this, "tmrRefresh"};
  std::vector<std::string> seen;
};

// A hidden window with an icon in the notification area, whose every mouse code it notes and
// whose right-button release opens its popup.
class frmIconOwner : public forms::Form {
 public:
  frmIconOwner() {
    forms::Designing design(*this);
    mnuPopup.SetVisible(false);
    mnuHello.SetCaption("Say &Hello");
    mnuHello.OnClick = [this] { codes.push_back("hello"); };
  }
  forms::Menu mnuPopup{*this, "mnuPopup"};
  forms::Menu mnuHello{mnuPopup, "mnuHello"};
  std::vector<std::string> codes;

 private:
  void Form_Load() override {
    win::NotifyIconData icon;
    icon.cbSize = win::kNotifyIconDataSize;
    icon.hWnd = Handle();
    icon.uID = 3;
    icon.uFlags = win::NIF_MESSAGE | win::NIF_TIP;
    icon.uCallbackMessage = win::WM_MOUSEMOVE;
    win::SetTip(icon, "Owner");
    win::CurrentMachine().NotificationArea().ShellNotifyIcon(win::NIM_ADD, icon);
  }
  void Form_MouseMove(std::int16_t, std::int16_t, float x, float) override {
    const int code = static_cast<int>(x) / forms::TheDesktop().Screen().TwipsPerPixelX();
    codes.push_back(std::to_string(code));
    if (code == static_cast<int>(win::WM_RBUTTONUP)) PopupMenu(mnuPopup);
  }
};

class ScriptRunnerTest : public ::testing::Test {
 protected:
  ScriptRunnerTest() {
    transcript::Current().Clear();
    host::RegisterScriptForm("frmOuter", [] { return std::make_shared<frmOuter>(); });
    host::RegisterScriptForm("frmBusy", [] { return std::make_shared<frmBusy>(); });
  }
  ~ScriptRunnerTest() override {
    host::ReleaseScriptForms();
    vb::Clock().SetMilliseconds(start_);
  }

  // Runs the script; returns its exit status, and what it printed in `printed`.
  int Run(const std::string& script) {
    std::istringstream input(script);
    std::ostringstream output;
    host::ScriptRunner runner(input, output);
    int status = runner.Run();
    printed = output.str();
    return status;
  }
  frmOuter& Outer() { return static_cast<frmOuter&>(*host::ScriptForm("frmOuter")); }
  frmBusy& Busy() { return static_cast<frmBusy&>(*host::ScriptForm("frmBusy")); }

  std::int64_t start_ = vb::Clock().Milliseconds();
  forms::ScopedDesktop desktop_;
  forms::ScopedDefaultInstances defaultInstances_;
  win::ScopedMachine machine_;
  std::string printed;
};

TEST_F(ScriptRunnerTest, DrivesNestedModalWindowsTopToBottom) {
  int status = Run(R"(# the whole session of one person
show frmOuter
select lstColours "Green"
print window
expect "lblTicks: label \"picked Green\""
tick chkLoud
click cmdOpen
  answer Yes
  click cmdAsk
  expect "answer: Yes"
  answer No
  click cmdAsk
  print window
  expect "lblAnswer: label \"said no\""
  click cmdOpen
    type txtName "Ada"
    press Enter
  print window
  expect "inner gave Ada"
  press Escape
print window
wait 2500
print window
expect "ticks 2"
)");
  EXPECT_EQ(status, 0) << printed;
  EXPECT_EQ(Outer().chkLoud.Value(), forms::vbChecked);
  EXPECT_EQ(Outer().ticks, 2);
  // Shown once, and active again after its modal window closed.
  EXPECT_EQ(Outer().activations, 2);
  EXPECT_TRUE(transcript::Current().Contains("msgbox", "Keep going?"));
}

TEST_F(ScriptRunnerTest, FileDialogsTakeTheAnswersQueuedBeforeThem) {
  int status = Run(R"(show frmOuter
file-dialog answer "C:\\Colours\\list"
file-dialog cancel
click cmdSaveAs
expect "file-dialog: chose \"C:\\Colours\\list.txt\""
print window
expect "saved as C:\\Colours\\list.txt"
click cmdSaveAs
print window
expect "cancelled"
click cmdSaveAs
print window
expect "cancelled"
)");
  EXPECT_EQ(status, 0) << printed;
  EXPECT_TRUE(transcript::Current().Contains("file-dialog", "save \"Save the colours\""));
}

TEST_F(ScriptRunnerTest, DrivesTheMouseOverAControlAndTheWindowItself) {
  int status = Run(R"(show frmOuter
mouse-move lstColours
mouse-down frmOuter
mouse-up FRMOUTER
)");
  EXPECT_EQ(status, 0) << printed;
  // In the middle of what was named, with the left button.
  EXPECT_EQ(Outer().mouse, (std::vector<std::string>{"lstColours_MouseMove 0 at 1000,500",
                                                     "Form_MouseDown 1 at 2400,1800",
                                                     "Form_MouseUp 1 at 2400,1800"}));
}

TEST_F(ScriptRunnerTest, AFailingExpectStopsWithStatusOneAndNamesTheLine) {
  int status = Run(
      "show frmOuter\nselect lstColours 0\nprint window\nexpect \"picked Blue\"\nclick cmdOpen\n");
  EXPECT_EQ(status, 1);
  EXPECT_NE(printed.find("line 4: expect \"picked Blue\""), std::string::npos) << printed;
  EXPECT_NE(printed.find("picked Red"), std::string::npos) << printed;  // what was printed
  EXPECT_NE(printed.find("in front: \"Outer\""), std::string::npos) << printed;
  EXPECT_EQ(Outer().middle.IsLoaded(), false);  // the lines after it never ran
}

TEST_F(ScriptRunnerTest, LinesThatCannotBeCarriedOutStopTheScript) {
  struct Case {
    const char* script;
    const char* says;
  } cases[] = {
      {"show frmOuter\nclick cmdMissing\n", "line 2: click cmdMissing"},
      {"show frmOuter\nclick cmdMissing\n", "has no control \"cmdMissing\""},
      {"show frmNowhere\n", "no form is called \"frmNowhere\""},
      {"dance\n", "unknown command \"dance\""},
      {"show frmOuter\ntype lstColours \"x\"\n", "takes no typing"},
      {"show frmOuter\nselect lstColours \"Blue\"\n", "no row reads \"Blue\""},
      {"show frmOuter\nclick cmdOpen\nclick cmdAsk\n", "line 3"},  // a question nobody answered
      {"show frmOuter\nclick cmdOpen\n", "ended while \"Middle\" was still open"},
      {"type \"unclosed\n", "not closed"},
      {"click cmdOpen\n", "no window is in front"},
      {"show frmOuter\nmouse-move lblNowhere\n", "line 2: mouse-move lblNowhere"},
      {"show frmOuter\nmouse-move lblNowhere\n", "has no control \"lblNowhere\""},
      {"show frmOuter\nmouse-down\n", "usage: mouse-down <control or form>"},
      {"mouse-up frmOuter\n", "no window is in front"},
      {"file-dialog answer\n", "usage: file-dialog answer"},
      {"file-dialog cancel now\n", "usage: file-dialog answer"},
      {"show frmOuter\nclick cmdOpen\nmouse-move frmOuter\n",
       "\"Middle\" has no control \"frmOuter\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.script), 1) << c.script;
    EXPECT_NE(printed.find(c.says), std::string::npos) << c.script << "\n" << printed;
    host::ReleaseScriptForms();
  }
}

// Number and key arguments are refused in the script's words, naming the line, the argument
// and what was expected, never as a library's exception or a bare platform error.
TEST_F(ScriptRunnerTest, ArgumentsThatCannotBeReadAreRefusedSayingWhatWasExpected) {
  struct Case {
    const char* script;
    const char* says;
  } cases[] = {
      {"wait 99999999999999999999999\n",
       "line 1: wait 99999999999999999999999\n  wait takes milliseconds from 0 to "},
      {"wait 9223372036854775807\n", "wait takes milliseconds from 0 to "},
      {"wait -5\n", "wait takes milliseconds from 0 to "},
      {"wait soon\n", "not \"soon\""},
      {"show frmOuter\nselect lstColours 99999999999\n",
       "line 2: select lstColours 99999999999\n  a row number is from 0 to 2147483647, not "
       "\"99999999999\""},
      {"show frmOuter\ndouble-click lstColours 4294967296\n",
       "a row number is from 0 to 2147483647, not \"4294967296\""},
      {"show frmOuter\nkeys \"{FOO}\"\n", "line 2: keys \"{FOO}\"\n  keys takes keys as SendKeys"},
      {"show frmOuter\nkeys \"{ENTER\"\n", "not \"{ENTER\""},
      // A key repeated past the limit: the message gives the limit.
      {"show frmOuter\nkeys \"{x 10000}\"\n",
       "line 2: keys \"{x 10000}\"\n  keys takes keys as SendKeys writes them: text, + ^ % for "
       "Shift, Ctrl, Alt, ~ for Enter, a key or a character in braces ({ENTER}, {BS}, {TAB}, "
       "{DEL}, {F1}, {+}), repeated up to 9999 times ({BS 3}), see docs/host-script.md; not "
       "\"{x 10000}\""},
      {"show frmOuter\nkeys \"{BS 10000}\"\n", "repeated up to 9999 times ({BS 3})"},
  };
  const std::int64_t before = vb::Clock().Milliseconds();
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.script), 1) << c.script;
    EXPECT_NE(printed.find(c.says), std::string::npos) << c.script << "\n" << printed;
    EXPECT_EQ(printed.find("stol"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("error 5"), std::string::npos) << printed;
    EXPECT_EQ(vb::Clock().Milliseconds(), before) << "a refused wait lets no time pass";
    host::ReleaseScriptForms();
  }
}

TEST_F(ScriptRunnerTest, WaitGoesUpToTheLastMillisecondTheClockCanShow) {
  vb::Clock().SetMilliseconds(0);
  EXPECT_EQ(Run("wait 255611462399998\nwait 1\n"), 0) << printed;
  EXPECT_EQ(Run("wait 1\n"), 1);
  EXPECT_NE(printed.find("wait takes milliseconds from 0 to 0, not \"1\""), std::string::npos)
      << printed;
}

TEST_F(ScriptRunnerTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  EXPECT_EQ(Run("\xEF\xBB\xBFshow frmOuter\nprint window\nexpect \"Outer\"\n"), 0) << printed;
  // Anywhere else it is part of the line, as any other character.
  EXPECT_EQ(Run("show frmOuter\n\xEF\xBB\xBFprint window\n"), 1);
  EXPECT_NE(printed.find("line 2"), std::string::npos) << printed;
}

TEST_F(ScriptRunnerTest, PrintsSettingsFilesAndTheClipboard) {
  win::Machine& machine = win::CurrentMachine();
  machine.Settings().SaveSetting("Ombrine", "0x951592256", "LogFile", "C:\\log.csv");
  machine.Files().WriteAll("C:\\Users\\jsmith\\Documents\\note.txt", "hello there");
  machine.Clipboard().SetText("copied");
  EXPECT_EQ(Run("print setting \"0x951592256\" \"LogFile\"\n"
                "expect \"LogFile = \\\"C:\\\\log.csv\\\"\"\n"
                "print file \"C:\\\\Users\\\\jsmith\\\\Documents\\\\note.txt\"\n"
                "expect \"hello there\"\n"
                "print clipboard\n"
                "expect \"clipboard text: \\\"copied\\\"\"\n"),
            0)
      << printed;
}

TEST_F(ScriptRunnerTest, AMeanwhileLineRunsWhenTheBusyWindowLetsInputIn) {
  int status = Run(R"(show frmBusy
meanwhile type txtSearch "sales"
print window
expect "txtSearch: text box \"\""
wait 1000
print window
expect "txtSearch: text box \"sales\""
)");
  EXPECT_EQ(status, 0) << printed;
  // Typed in the middle of the refresh, not before it and not after it.
  EXPECT_EQ(Busy().seen, (std::vector<std::string>{"before \"\"", "after \"sales\""}));
}

// A queued line that fails stops the script under its own line number, whether the failure
// passes up through the busy handler or the handler catches it and carries on; the lines after
// the one that let it run are not carried out.
TEST_F(ScriptRunnerTest, AFailingMeanwhileLineStopsTheScriptUnderItsOwnNumber) {
  struct Case {
    const char* script;
    const char* says;
    const char* afterTheRefresh;  // what the refresh saw last
  } cases[] = {
      {"show frmBusy\nmeanwhile type txtNowhere \"x\"\nwait 1000\nprint window\n",
       "line 2: meanwhile type txtNowhere \"x\"\n  \"Busy\" has no control \"txtNowhere\"; it shows txtSearch, chkCarryOn\n"
       "  (it ran when the program let input in, during line 3: wait 1000)",
       "before \"\""},
      {"show frmBusy\ntick chkCarryOn\nmeanwhile type txtNowhere \"x\"\nwait 1000\n"
       "print window\n",
       "line 3: meanwhile type txtNowhere \"x\"\n  \"Busy\" has no control \"txtNowhere\"; it shows txtSearch, chkCarryOn\n"
       "  (it ran when the program let input in, during line 4: wait 1000)",
       "after \"\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.script), 1) << c.script;
    EXPECT_NE(printed.find(c.says), std::string::npos) << c.script << "\n" << printed;
    EXPECT_EQ(printed.find("txtSearch: text"), std::string::npos) << "print window never ran";
    EXPECT_EQ(Busy().seen.back(), c.afterTheRefresh) << c.script;
    host::ReleaseScriptForms();
  }
}

TEST_F(ScriptRunnerTest, AMeanwhileLineNeverRunFailsTheScript) {
  // No refresh let it in: the person's typing never happened, so the script cannot pass.
  EXPECT_EQ(Run("show frmBusy\nmeanwhile type txtSearch \"sales\"\nprint window\n"), 1);
  EXPECT_NE(printed.find("line 2: meanwhile type txtSearch \"sales\"\n  the script ended "
                         "before the program let input in"),
            std::string::npos)
      << printed;
  // Nor does it run at a later DoEvents, once the script is over.
  forms::DoEvents();
  EXPECT_EQ(Busy().txtSearch.Text(), "");

  EXPECT_EQ(Run("meanwhile\n"), 1);
  EXPECT_NE(printed.find("line 1: meanwhile\n  usage: meanwhile"), std::string::npos) << printed;
}

// An answer written for a box or a dialog that never came: the script cannot pass, since what
// it says happened did not. The first such line is named; the answers taken are the first ones.
TEST_F(ScriptRunnerTest, AnAnswerNoBoxOrDialogTookFailsTheScriptNamingItsLine) {
  const struct {
    const char* script;
    const char* says;
  } cases[] = {
      {"show frmOuter\nanswer Yes\nprint window\n",
       "line 2: answer Yes\n  no message box took this answer by the end of the script"},
      {"show frmOuter\nclick cmdOpen\n  answer Yes\n  answer No\n  answer Yes\n  click cmdAsk\n"
       "  press Escape\n",
       "line 4:   answer No\n  no message box took this answer"},
      {"show frmOuter\nfile-dialog answer \"C:\\\\list\"\n",
       "line 2: file-dialog answer \"C:\\\\list\"\n  no file dialog took this answer"},
      {"show frmOuter\nfile-dialog answer \"C:\\\\a\"\nfile-dialog cancel\nclick cmdSaveAs\n",
       "line 3: file-dialog cancel\n  no file dialog took this answer"},
      // Whichever comes first: an unused answer or a waiting `meanwhile`.
      {"show frmBusy\nanswer OK\nmeanwhile type txtSearch \"x\"\n", "line 2: answer OK\n"},
      {"show frmBusy\nmeanwhile type txtSearch \"x\"\nanswer OK\n",
       "line 2: meanwhile type txtSearch"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.script);
    // The answers one case leaves queued are not the next one's.
    forms::ScopedDesktop desktop;
    win::ScopedMachine machine;
    EXPECT_EQ(Run(test.script), 1) << printed;
    EXPECT_NE(printed.find(test.says), std::string::npos) << printed;
    host::ReleaseScriptForms();
  }
}

// What runs before the script (Outlook starting and connecting its add-ins) can show boxes and
// windows no line could have been written before: the script's first lines answer them.
TEST_F(ScriptRunnerTest, TheFirstLinesActInWhatTheStartShows) {
  auto runWithStart = [this](const std::string& script, const std::function<void()>& start) {
    std::istringstream input(script);
    std::ostringstream output;
    host::ScriptRunner runner(input, output);
    const int status = runner.Run(start);
    printed = output.str();
    return status;
  };
  int answer = 0;
  const auto askAtStart = [&] {
    answer = vb::MsgBox("Download it?", vb::vbYesNo, "Wrong version");
  };
  EXPECT_EQ(runWithStart("# the question at start\nanswer No\nexpect \"answer: No\"\n", askAtStart),
            0)
      << printed;
  EXPECT_EQ(answer, vb::vbNo);

  // A modal window at start is acted in as after it.
  EXPECT_EQ(runWithStart("  select lstColours 1\n  close\nprint clipboard\n",
                         [] { host::ScriptForm("frmOuter")->Show(forms::vbModal); }),
            0)
      << printed;
  EXPECT_NE(printed.find("clipboard text"), std::string::npos) << "the script went on after it";
  EXPECT_FALSE(Outer().IsLoaded());

  // Nothing answers: the run fails there, reported as the script's failure.
  EXPECT_EQ(runWithStart("print clipboard\n", askAtStart), 1);
  EXPECT_NE(printed.find("line 1: print clipboard\n  Nothing answered the message box"),
            std::string::npos)
      << printed;
  EXPECT_EQ(runWithStart("", askAtStart), 1);
  EXPECT_NE(printed.find("at start, before the script's first line\n  Nothing answered"),
            std::string::npos)
      << printed;

  // A box that a line makes appear, at the start or after it, takes only what was written
  // before that line.
  EXPECT_EQ(runWithStart("  click cmdOpen\n    click cmdAsk\n    answer Yes\n",
                         [] { host::ScriptForm("frmOuter")->Show(forms::vbModal); }),
            1);
  EXPECT_NE(printed.find("line 2:     click cmdAsk\n  Nothing answered"), std::string::npos)
      << printed;
  host::ReleaseScriptForms();
  EXPECT_EQ(runWithStart("show frmOuter\nclick cmdOpen\n  click cmdAsk\n  answer Yes\n", [] {}), 1);
  EXPECT_NE(printed.find("line 3:   click cmdAsk\n  Nothing answered"), std::string::npos)
      << printed;
}

// A stop asked for from outside (a signal) lets the line being played finish and reads no other.
TEST_F(ScriptRunnerTest, AStopEndsTheRunBeforeTheNextLine) {
  std::ostringstream output;
  bool stop = false;
  host::RegisterScriptForm("frmStopper", [&stop] {
    auto form = std::make_shared<frmOuter>();
    form->lstColours.OnClick = [&stop] { stop = true; };
    return form;
  });
  std::istringstream stopping("show frmStopper\nselect lstColours 1\nselect lstColours 0\n");
  host::ScriptRunner stopped(stopping, output);
  stopped.StopWhen([&] { return stop; });
  EXPECT_EQ(stopped.Run(), 1);
  EXPECT_TRUE(stopped.Stopped());
  auto& form = static_cast<frmOuter&>(*host::ScriptForm("frmStopper"));
  EXPECT_EQ(form.lstColours.ListIndex(), 1);  // the line that asked finished; the next never ran
  EXPECT_EQ(output.str().find("line "), std::string::npos) << "a stop is no failure";
}

// The add-in's forms by name: its own object each time, which the host does not keep; a name
// neither the catalog nor the add-in knows is still refused.
TEST_F(ScriptRunnerTest, ShowOpensTheFormsTheAddinRegisteredByName) {
  auto owned = std::make_shared<frmInner>();
  int asked = 0;
  forms::RegisterDefaultInstance("frmShared", [&] {
    ++asked;
    return owned;
  });
  int status = Run(R"(show frmShared modal
  type txtName "Ada"
  click cmdOK
show frmShared
print window
expect "Inner"
)");
  EXPECT_EQ(status, 0) << printed;
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(owned->cmdOK.Tag(), "Ada");
  EXPECT_TRUE(owned->Visible());
  EXPECT_EQ(owned.use_count(), 1) << "the host keeps no reference of its own";

  EXPECT_EQ(Run("show frmElsewhere\n"), 1);
  EXPECT_NE(printed.find("line 1: show frmElsewhere\n  no form is called \"frmElsewhere\""),
            std::string::npos)
      << printed;
  owned->Unload();
}

// The person's click, double-click and right-click on the icon reach its hidden window as the
// mouse code each ends with; a popup it opens is answered as any other.
TEST_F(ScriptRunnerTest, ActsOnTheNotificationAreaIcon) {
  EXPECT_EQ(Run("tray click\n"), 1);
  EXPECT_NE(printed.find("the notification area shows no icon"), std::string::npos) << printed;

  frmIconOwner owner;
  owner.Load();
  int status = Run(R"(tray click
tray double-click
tray right-click
  choose "Say Hello"
tray Right-Click
  dismiss
)");
  EXPECT_EQ(status, 0) << printed;
  EXPECT_EQ(owner.codes, (std::vector<std::string>{"514", "515", "517", "hello", "517"}));
  EXPECT_FALSE(owner.Visible());

  EXPECT_EQ(Run("tray wiggle\n"), 1);
  EXPECT_NE(printed.find("tray knows click, double-click and right-click"), std::string::npos)
      << printed;
  EXPECT_EQ(Run("tray\n"), 1);
}


// An output that refuses every write: with the given errno, or leaving errno as it is (0: a
// refusal the system does not explain).
class RefusingBuffer : public std::streambuf {
 public:
  explicit RefusingBuffer(int error) : error_(error) {}

 protected:
  int_type overflow(int_type) override {
    if (error_ != 0) errno = error_;
    return traits_type::eof();
  }

 private:
  int error_;
};

// The transcript's failure is told with the reason the system gave for that write, never with
// what an older call left in errno, and the caller's errno is left as it was.
TEST(ScriptRunnerOutput, AFailedWriteIsToldWithItsOwnReason) {
  struct Case {
    const char* name;
    int refusal;           // errno the write fails with; 0 for none
    const char* expected;  // the failure told
  } const cases[] = {
      {"the system's reason", ENOSPC, "No space left on device"},
      {"no reason: not an older call's", 0, "Input/output error"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    RefusingBuffer refusing(each.refusal);
    std::ostream output(&refusing);
    std::istringstream script("");
    host::ScriptRunner runner(script, output);
    errno = ENOENT;  // what a failed open of a file before left behind
    runner.Print("addin: connected");
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(runner.OutputFailure(), each.expected);
  }
}

}  // namespace
