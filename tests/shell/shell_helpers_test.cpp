/*
 * Tests small shell helpers against the simulated mail application, desktop and machine of the
 * add-in fixture. GetFolderPath builds a backslash path from a store's root down to a folder. The
 * version helpers read the application's version text and create the application reference once
 * when none is held. MessageBox4Word shows a box and then hands the foreground back, GetFolderPart
 * cuts a path before a given part, and ShellOpen asks the shell to open a target. Injected faults
 * and unavailable objects show how each helper fails.
 */
#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "error_number.h"
#include "platform/forms/top_level_window.h"
#include "platform/vb/error.h"
#include "platform/vb/msgbox.h"
#include "shell/basOutlook.h"
#include "shell/basStartup.h"
#include "shell/basWordMail.h"
#include "shell/modBrowseForFile.h"

namespace {

using ShellHelpersTest = addin_test::AddinTest;
using test_support::ErrorNumberOf;

// --- basOutlook.GetFolderPath

TEST_F(ShellHelpersTest, FolderPathNamesEveryFolderFromTheStoreRootDown) {
  // A personal store with a chain of folders under it; later lines make one folder's Name and
  // another's Parent fail when read.
  auto personal = outlook.PersonalFolders("Personal Folders", "C:\\Mail\\personal.pst");
  auto settingsFolder = outlook.AddFolder(personal->RootFolder(), "Corbell Settings");
  auto templates = outlook.AddFolder(settingsFolder, "Scribbet");
  auto unreadable = outlook.AddFolder(templates, "Hidden");
  // Reading Name of this folder raises error 287, so the path walk cannot name it.
  unreadable->Faults().Inject("Name", 287);
  auto underUnreadable = outlook.AddFolder(unreadable, "Below");
  auto cutOff = outlook.AddFolder(settingsFolder, "Cut off");
  cutOff->Faults().Inject("Parent", 287);

  struct Case {
    const char* what;
    std::shared_ptr<outlook::Folder> folder;
    std::string path;
  };
  // Each name is prefixed with a backslash, from the store's root down, and a null folder gives
  // the empty text.
  const std::vector<Case> cases = {
      {"a store's root folder", personal->RootFolder(), "\\Personal Folders"},
      {"a folder two levels down", templates, "\\Personal Folders\\Corbell Settings\\Scribbet"},
      {"the Exchange mailbox's Inbox", mailbox->DefaultFolder(outlook::olFolderInbox),
       "\\Mailbox - Jane Smith\\Inbox"},
      {"nothing", nullptr, ""},
      {"a folder whose name cannot be read", unreadable, ""},
      {"below a folder whose name cannot be read", underUnreadable, "\\Below"},
      {"a folder whose parent cannot be read", cutOff, "\\Cut off"},
  };
  for (const Case& c : cases) {
    // When a name or a parent cannot be read, the walk stops there and keeps only the names
    // already gathered below it. The unreadable folder itself gives the empty text, and the folder
    // under it gives just "\Below".
    EXPECT_EQ(basOutlook::GetFolderPath(c.folder), c.path) << c.what;
  }
}

// --- basWordMail.OutlookVersion and NeedsSafeInspector

TEST_F(ShellHelpersTest, VersionTestsReadTheApplicationsVersionText) {
  struct Case {
    const char* version;
    const char* major;
    bool needsSafeInspector;
  };
  // The major version is the text before the first point. In these cases, only version 10 with a
  // last part of 6515 or more needs the safe inspector.
  const std::vector<Case> cases = {
      {"9.0.0.2416", "9", false},   {"10.0.0.4219", "10", false}, {"10.0.0.6514", "10", false},
      {"10.0.0.6515", "10", true},  {"10.0.0.6626", "10", true},  {"11.0.0.6515", "11", false},
      {"12.0.0.6423", "12", false}, {"14.0.0.4760", "14", false},
  };
  for (const Case& c : cases) {
    outlook.App()->SetVersion(c.version);
    EXPECT_EQ(basWordMail::OutlookVersion(), c.major) << c.version;
    EXPECT_EQ(basWordMail::NeedsSafeInspector(), c.needsSafeInspector) << c.version;
  }
}

TEST_F(ShellHelpersTest, VersionTestsFailOnAVersionTextWithoutAPoint) {
  // With no point in the version text, both helpers raise invalid procedure call.
  outlook.App()->SetVersion("14");
  EXPECT_EQ(ErrorNumberOf([] { basWordMail::OutlookVersion(); }), vb::kInvalidProcedureCall);
  EXPECT_EQ(ErrorNumberOf([] { basWordMail::NeedsSafeInspector(); }), vb::kInvalidProcedureCall);
}

TEST_F(ShellHelpersTest, VersionTestMakesTheOutlookReferenceOnceWhenNoneIsHeld) {
  int made = 0;
  // The factory counts how often the application object is created and hands back the simulated
  // application each time.
  com::Register("Outlook.Application", [&made, app = outlook.App()] {
    ++made;
    return app;
  });
  // No reference is held, so the first call must create one.
  shell::Data().gOutlookApp = nullptr;

  EXPECT_EQ(basWordMail::OutlookVersion(), "14");
  EXPECT_EQ(shell::Data().gOutlookApp, outlook.App());
  EXPECT_EQ(basWordMail::OutlookVersion(), "14");
  // The first call stores the created reference in the shared data and the second reuses it, so
  // the factory runs only once.
  EXPECT_EQ(made, 1);
}

TEST_F(ShellHelpersTest, VersionTestFailsWhenOutlookCannotBeReached) {
  shell::Data().gOutlookApp = nullptr;
  // With no held reference and no way to create one, the call raises cannot create object.
  com::MakeUnavailable("Outlook.Application");
  EXPECT_EQ(ErrorNumberOf([] { basWordMail::OutlookVersion(); }), vb::kCannotCreateObject);
}

// --- basWordMail.MessageBox4Word

class PlainWindow : public forms::TopLevelWindow {
 public:
  // A bare top-level window with a title that ignores keys, which is enough for the desktop to
  // track the foreground.
  explicit PlainWindow(std::string title) : title_(std::move(title)) {}
  std::string Title() const override { return title_; }
  void DeliverKey(const forms::Key& /*key*/) override {}

 private:
  std::string title_;
};

// The person switches to another window while the box is open.
class SwitchingWhileOpen : public vb::MessageBoxHost {
 public:
  // Installs itself as the message box host and keeps the previous host, which the destructor puts
  // back.
  SwitchingWhileOpen(forms::Desktop& desktop, forms::TopLevelWindow& switchTo)
      : desktop_(desktop), switchTo_(switchTo) {
    previous_ = vb::SetMessageBoxHost(this);
  }
  ~SwitchingWhileOpen() override { vb::SetMessageBoxHost(previous_); }
  // Brings the other window to the front before showing the box, as a person switching away would.
  int Show(const std::string& prompt, int buttons, const std::string& title) override {
    desktop_.BringToFront(switchTo_);
    return desktop_.Show(prompt, buttons, title);
  }

 private:
  forms::Desktop& desktop_;
  forms::TopLevelWindow& switchTo_;
  vb::MessageBoxHost* previous_ = nullptr;
};

TEST_F(ShellHelpersTest, MessageBoxGivesTheForegroundBackToTheWindowThatHadIt) {
  PlainWindow other("Inbox - Outlook");
  PlainWindow word("Document1 - Word");
  desktop->WindowShown(other);
  desktop->WindowShown(word);
  SwitchingWhileOpen host(*desktop, other);
  // The queued answer picks the No button.
  desktop->QueueAnswer("No");

  // Buttons value 36 is also the bracketed number in the transcript.
  const int answer =
      basWordMail::MessageBox4Word("Do you want to continue?", 36, "Sent - Scribbet");

  EXPECT_EQ(answer, vb::vbNo);
  // The window in front before the box, the last one shown, is put back in front once the box
  // closes, even though another window was brought forward meanwhile.
  EXPECT_EQ(desktop->Foreground(), &word);
  EXPECT_EQ(Recorded("msgbox"),
            std::vector<std::string>{"[36] Sent - Scribbet: Do you want to continue?"});
}

TEST_F(ShellHelpersTest, MessageBoxShowsItsTextsAsAnsiText) {
  // No window is in front, so the box must work with no window to hand back to.
  ASSERT_EQ(desktop->Foreground(), nullptr);
  EXPECT_EQ(basWordMail::MessageBox4Word("Cost: 5 \u20ac \u2192 10 \u20ac", 64, "Caf\u00e9 \u2713"),
            vb::vbOK);
  // Characters with no ANSI form turn into a question mark, in the title as in the prompt, while
  // the rest pass unchanged.
  EXPECT_EQ(Recorded("msgbox"),
            std::vector<std::string>{"[64] Caf\u00e9 ?: Cost: 5 \u20ac ? 10 \u20ac"});
}

// --- modBrowseForFile.GetFolderPart

TEST_F(ShellHelpersTest, FolderPartIsTheTextBeforeTheFirstOccurrence) {
  struct Case {
    const char* text;
    const char* part;
    const char* expected;
  };
  // The cut is at the first occurrence. In "C:\log\log" the part "log" is first found right after
  // "C:\", so only those 3 characters remain; a part found at the very start gives the empty text.
  const std::vector<Case> cases = {
      {"C:\\Users\\jane\\Documents\\TemplatesLogFile.csv", "TemplatesLogFile.csv",
       "C:\\Users\\jane\\Documents\\"},
      {"C:\\log\\log", "log", "C:\\"},
      {"C:\\Logs\\log.csv", "log.csv", "C:\\Logs\\"},
      {"log.csv", "log.csv", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(modBrowseForFile::GetFolderPart(c.text, c.part), c.expected) << c.text;
  }
  // Matching is case-sensitive, and a part that is not found raises invalid procedure call.
  EXPECT_EQ(ErrorNumberOf([] { modBrowseForFile::GetFolderPart("C:\\Logs\\log.csv", "LOG.csv"); }),
            vb::kInvalidProcedureCall);
}

// --- basStartup.ShellOpen

TEST_F(ShellHelpersTest, ShellOpenOpensTheTargetAndIgnoresAFailure) {
  // The missing file fails to open, and the failure neither raises an error nor appears in the
  // shell's list of opened targets.
  basStartup::ShellOpen("C:\\nowhere\\missing.pdf");
  basStartup::ShellOpen("https://www.example.com/scribbet/download_process.asp");

  const std::vector<win::Opened>& opened = machine->Shell().OpenedSoFar();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].kind, "open");
  // The target that did open is recorded with the "open" verb.
  EXPECT_EQ(opened[0].target, "https://www.example.com/scribbet/download_process.asp");
}

}  // namespace
