// While a modal window is open, a script reaches what a person reaches: the modal window on top
// and what it opened in front of it. A line that acts on any other window (Outlook's main window,
// an item window behind, a window opened by name, the notification area, the add-ins dialog) is
// refused naming the window in front; lines that look, wait or prepare an answer are taken. A
// message box waiting for its answer is in front of every window.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "host/addin_loader.h"
#include "host/mailbox/mailbox_file.h"
#include "host/script/addin_commands.h"
#include "host/script/command_bar_commands.h"
#include "host/script/form_catalog.h"
#include "host/script/outlook_commands.h"
#include "host/script/ribbon_commands.h"
#include "host/script/script_runner.h"
#include "platform/forms/default_instances.h"
#include "platform/forms/forms.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item.h"
#include "platform/outlook/memory/explorer.h"
#include "platform/outlook/namespace.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/msgbox.h"
#include "platform/win/machine.h"

namespace {

// The window a modal one opens over itself.
class frmNested : public forms::Form {
 public:
  frmNested() : Form("frmNested") {
    forms::Designing design(*this);
    SetCaption("Nested");
    cmdClose.SetCancel(true);
    cmdClose.OnClick = [this] { Hide(); };
  }
  forms::TextBox txtName{*this, "txtName"};
  forms::CommandButton cmdClose{*this, "cmdClose"};
};

// A modal window that asks a question, opens a modal window over itself, or starts a new mail
// whose window comes up in front of it; Escape closes it.
class frmDialog : public forms::Form {
 public:
  explicit frmDialog(std::shared_ptr<outlook::Application> outlook)
      : Form("frmDialog"), outlook_(std::move(outlook)) {
    forms::Designing design(*this);
    SetCaption("Dialog");
    cmdClose.SetCancel(true);
    cmdClose.OnClick = [this] { Hide(); };
    cmdAsk.OnClick = [this] {
      const int answer = vb::MsgBox("Keep going?", vb::vbYesNo, "Question");
      lblAnswer.SetCaption(answer == vb::vbYes ? "said yes" : "said no");
    };
    cmdNested.OnClick = [this] {
      nested.Show(forms::vbModal);
      nested.Unload();
    };
    cmdNewMail.OnClick = [this] { outlook_->CreateItem(outlook::olMailItem)->Display(); };
  }
  forms::TextBox txtName{*this, "txtName"};
  forms::Label lblAnswer{*this, "lblAnswer"};
  forms::CommandButton cmdAsk{*this, "cmdAsk"};
  forms::CommandButton cmdNested{*this, "cmdNested"};
  forms::CommandButton cmdNewMail{*this, "cmdNewMail"};
  forms::CommandButton cmdClose{*this, "cmdClose"};
  frmNested nested;

 private:
  std::shared_ptr<outlook::Application> outlook_;
};

class ModalReachScriptTest : public ::testing::Test {
 protected:
  ModalReachScriptTest() {
    transcript::Current().Clear();
    outlook_->ExplorerWindows()->Open(
        outlook_->GetNamespace("MAPI")->GetDefaultFolder(outlook::olFolderInbox));
    host::RegisterScriptForm("frmDialog", [this] { return std::make_shared<frmDialog>(outlook_); });
    host::RegisterScriptForm("frmOther", [] { return std::make_shared<frmNested>(); });
  }
  ~ModalReachScriptTest() override { host::ReleaseScriptForms(); }

  // Runs the script with every group of commands the host adds (no add-in is registered);
  // `start` runs first, as Outlook starting. Returns the exit status; what was printed is in
  // `printed`.
  int Run(const std::string& script, const std::function<void()>& start = nullptr) {
    std::istringstream input(script);
    std::ostringstream output;
    host::ScriptRunner runner(input, output);
    runner.AddCommands(host::OutlookCommands(runner, outlook_));
    runner.AddCommands(host::CommandBarCommands(runner, outlook_));
    host::AddinLoader loader;
    const auto addins = std::make_shared<host::AddinSession>(loader, outlook_);
    runner.AddCommands(host::RibbonCommands(runner, addins));
    runner.AddCommands(host::AddinCommands(addins));
    const int status = runner.Run(start);
    printed = output.str();
    return status;
  }
  std::string FrontName() const {
    const forms::TopLevelWindow* front = forms::TheDesktop().Foreground();
    return front != nullptr ? front->NameShown() : "no window";
  }

  forms::ScopedDesktop desktop_;
  forms::ScopedDefaultInstances defaultInstances_;
  win::ScopedMachine machine_;
  std::shared_ptr<outlook::memory::Application> outlook_ =
      host::LoadMailbox(host::SampleMailboxJson());
  std::string printed;
};

// One line of each kind, played in a modal window: what acts past it is refused naming it and
// changes nothing; what looks, waits, answers or acts in it is taken.
TEST_F(ModalReachScriptTest, BehindAModalWindowOnlyLinesThatLookOrActInItAreTaken) {
  const struct {
    const char* line;
    const char* verb;  // the verb named in the refusal; nullptr when the line is taken
  } cases[] = {
      // Taken: they look, wait or prepare an answer.
      {"print window\n  expect \"Dialog\"", nullptr},
      {"print folder\n  expect \"Order 4711 confirmation\"", nullptr},
      {"print setting \"LastFolderName\"", nullptr},
      {"wait 1000", nullptr},
      {"answer Yes\n  click cmdAsk\n  print window\n  expect \"said yes\"", nullptr},
      // Taken: they act in the modal window itself.
      {"type txtName \"Ada\"", nullptr},
      {"click txtName\n  keys \"Ada\"\n  print window\n  expect \"txtName: text box \\\"Ada\\\"\"",
       nullptr},
      {"mouse-move frmDialog", nullptr},
      // Refused: they open a window or act outside the windows.
      {"show frmOther", "show"},
      {"tray click", "tray"},
      {"addin connect", "addin"},
      // Refused: Outlook's main window behind.
      {"new-mail", "new-mail"},
      {"go \"\\\\Mailbox - Jane Smith\\\\Drafts\"", "go"},
      {"select-items \"Order 4711 confirmation\"", "select-items"},
      {"open \"Order 4711 confirmation\"", "open"},
      {"context-menu", "context-menu"},
      {"new-explorer", "new-explorer"},
      // Refused: the Outlook window behind, its item, bars and ribbon.
      {"bar \"Menu Bar\" \"Tools\" \"Options...\"", "bar"},
      {"ribbon cmdReplyUsingTempl", "ribbon"},
      {"reply", "reply"},
      {"focus Body", "focus"},
      {"save", "save"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.line);
    transcript::Current().Clear();
    const int status =
        Run(std::string("show frmDialog modal\n  ") + test.line + "\n  press Escape\n");
    if (test.verb == nullptr) {
      EXPECT_EQ(status, 0) << printed;
    } else {
      EXPECT_EQ(status, 1) << printed;
      EXPECT_NE(printed.find("line 2:   " + std::string(test.line) + "\n  \"" + test.verb +
                             "\" is out of reach (it acts behind the modal window); \"Dialog\" "
                             "is in front\n  in front: \"Dialog\""),
                std::string::npos)
          << printed;
      // Nothing of it happened.
      EXPECT_EQ(FrontName(), "Dialog");
      EXPECT_FALSE(transcript::Current().Contains("item", ""));
      EXPECT_FALSE(transcript::Current().Contains("addin", ""));
      EXPECT_FALSE(transcript::Current().Contains("menu", ""));
      EXPECT_EQ(outlook_->ExplorerWindows()->Active()->CurrentFolder()->Name(), "Inbox");
    }
    host::ReleaseScriptForms();
  }
}

// A window the modal one opened in front of itself is reached as it is; Outlook's main window,
// still behind, is not.
TEST_F(ModalReachScriptTest, AWindowTheModalOneOpenedInFrontOfItIsReached) {
  const int status = Run(R"(show frmDialog modal
  click cmdNewMail
  expect "item: displayed mail"
  focus Subject
  keys "Asked from the dialog"
  save
  print item
  expect "Asked from the dialog"
  new-mail
)");
  EXPECT_EQ(status, 1) << printed;
  EXPECT_NE(printed.find("line 9:   new-mail\n  \"new-mail\" is out of reach (it acts behind the "
                         "modal window); \"Dialog\" is in front"),
            std::string::npos)
      << printed;
}

// A modal window opened from another: only the top one is reached, and once it closes the one
// below is reached again.
TEST_F(ModalReachScriptTest, OfNestedModalWindowsOnlyTheTopOneIsReached) {
  EXPECT_EQ(Run(R"(show frmDialog modal
  click cmdNested
    type txtName "Ada"
    print window
    expect "Ada"
    show frmDialog
)"),
            1);
  EXPECT_NE(printed.find("line 6:     show frmDialog\n  \"show\" is out of reach (it acts behind "
                         "the modal window); \"Nested\" is in front"),
            std::string::npos)
      << printed;
  host::ReleaseScriptForms();

  // The window below is out of reach through the top one's controls too: they are its own.
  EXPECT_EQ(Run("show frmDialog modal\n  click cmdNested\n    click cmdAsk\n"), 1);
  EXPECT_NE(printed.find("\"Nested\" has no control \"cmdAsk\""), std::string::npos) << printed;
  host::ReleaseScriptForms();

  EXPECT_EQ(Run(R"(show frmDialog modal
  click cmdNested
    type txtName "Ada"
    press Escape
  type txtName "Bo"
  answer No
  click cmdAsk
  print window
  expect "said no"
  press Escape
show frmDialog
print window
expect "Bo"
)"),
            0)
      << printed;
}

// A message box the start shows stays in front of every window until a line answers it: lines
// that act before the answer are refused naming the box; looking is taken.
TEST_F(ModalReachScriptTest, AMessageBoxAtStartIsInFrontOfEveryWindow) {
  const auto askAtStart = [] { vb::MsgBox("Download it?", vb::vbYesNo, "Wrong version"); };
  EXPECT_EQ(Run("print folder\nexpect \"Inbox\"\nanswer No\nnew-mail\n", askAtStart), 0)
      << printed;
  EXPECT_TRUE(transcript::Current().Contains("item", "displayed mail"));

  transcript::Current().Clear();
  EXPECT_EQ(Run("new-mail\nanswer No\n", askAtStart), 1);
  EXPECT_NE(printed.find("line 1: new-mail\n  \"new-mail\" is out of reach (it acts behind the "
                         "message box); \"Wrong version\" is in front"),
            std::string::npos)
      << printed;
  EXPECT_FALSE(transcript::Current().Contains("item", ""));

  // The box is in front of the windows shown before it too.
  const auto windowThenAsk = [] {
    host::ScriptForm("frmDialog")->Show(forms::vbModeless);
    vb::MsgBox("Download it?", vb::vbYesNo, "Wrong version");
  };
  EXPECT_EQ(Run("type txtName \"Ada\"\n", windowThenAsk), 1);
  EXPECT_NE(printed.find("\"type\" is out of reach (it acts behind the message box); \"Wrong "
                         "version\" is in front"),
            std::string::npos)
      << printed;
  host::ReleaseScriptForms();

  // Answered, the modal window the start shows next is acted in as usual.
  const auto askThenModal = [] {
    vb::MsgBox("Download it?", vb::vbYesNo, "Wrong version");
    host::ScriptForm("frmDialog")->Show(forms::vbModal);
  };
  EXPECT_EQ(Run("answer Yes\n  type txtName \"Ada\"\n  tray click\n", askThenModal), 1);
  EXPECT_NE(printed.find("line 3:   tray click\n  \"tray\" is out of reach (it acts behind the "
                         "modal window); \"Dialog\" is in front"),
            std::string::npos)
      << printed;
}

}  // namespace
