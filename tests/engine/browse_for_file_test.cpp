/*
 * Tests the log-file chooser on a fake machine. It opens a save dialog, or an open dialog when
 * asked, and starts in the documents folder for the default path. On a choice it adds .csv when
 * the extension is missing and creates the file with its header line unless it exists already.
 * Cancelling, an over-long name and a file that cannot be created each give an empty path.
 */
#include "engine/browse_for_file.h"

#include <string>
#include <vector>

#include "addin_fixture.h"
#include "engine/log_files.h"
#include "platform/win/file_dialogs.h"
#include "platform/win/file_system.h"
#include "platform/win/machine.h"
#include "shell/modBrowseForFile.h"

namespace {

using namespace std::string_literals;

constexpr char kTitle[] = "Enter the name of your log file to be saved";
// The header line a newly made log file is expected to hold, with CR LF line endings.
constexpr char kHeader[] =
    "User Name,Date,Time,Template Name,Template EntryID,Template StoreID\r\n";

class BrowseForFileTest : public addin_test::AddinTest {
 protected:
  // The folder the queued choices point into.
  BrowseForFileTest() { machine->Files().MkDir("C:\\Logs"); }

  // As the settings window browses for its log file.
  std::string Browse(const std::string& initialPath) {
    return modBrowseForFile::BrowseForFile(
        initialPath, kTitle, modBrowseForFile::BuildFilter({"CSV Files", "*.csv"}), "csv", false);
  }

  std::string DefaultLogPath() { return machine->Profile().Documents() + "\\TemplatesLogFile.csv"; }
  win::FileDialogs& Dialogs() { return machine->FileDialogs(); }
  win::FileSystem& Files() { return machine->Files(); }
  // The dialog settings last passed to the fake dialog.
  const win::OPENFILENAME& Shown() { return *Dialogs().LastShown(); }
};

TEST_F(BrowseForFileTest, FromTheDefaultLogPathTheDialogOpensInTheDocumentsFolder) {
  Browse(DefaultLogPath());
  EXPECT_EQ(Shown().lpstrInitialDir, machine->Profile().Documents() + "\\");
  // Only the file name part, ending in its NUL, is placed in the dialog's buffer.
  EXPECT_EQ(Shown().lpstrFile.substr(0, 21), "TemplatesLogFile.csv\0"s);
  EXPECT_EQ(Shown().lpstrTitle, kTitle);
  // The built filter is built once more: two further NULs.
  EXPECT_EQ(Shown().lpstrFilter, "CSV Files\0*.csv\0\0\0\0"s);
  EXPECT_EQ(Shown().lpstrDefExt, "csv");
  EXPECT_EQ(Shown().nFilterIndex, 0);
  EXPECT_EQ(Shown().Flags, win::OFN_HIDEREADONLY);
}

TEST_F(BrowseForFileTest, FromAnotherPathTheWholePathIsTheInitialFolder) {
  Browse("C:\\Logs\\usage.csv");
  // Not the default path, so the initial folder is the path as given, file name included.
  EXPECT_EQ(Shown().lpstrInitialDir, "C:\\Logs\\usage.csv");
  EXPECT_EQ(Shown().lpstrFile.substr(0, 10), "usage.csv\0"s);
}

TEST_F(BrowseForFileTest, ANewFileIsCreatedAtOnceWithItsHeaderLine) {
  Dialogs().QueueChoice("C:\\Logs\\usage.csv");
  EXPECT_EQ(Browse(DefaultLogPath()), "C:\\Logs\\usage.csv");
  EXPECT_EQ(Files().ReadAllText("C:\\Logs\\usage.csv"), kHeader);
}

TEST_F(BrowseForFileTest, AnExistingFileIsLeftUnchanged) {
  // An existing log with one data row must come back byte for byte.
  const std::string kept = std::string(kHeader) + "jsmith,01/02/2026,10:00,Quote,E1,S1\r\n";
  Files().WriteAll("C:\\Logs\\usage.csv", kept);
  Dialogs().QueueChoice("C:\\Logs\\usage.csv");
  EXPECT_EQ(Browse(DefaultLogPath()), "C:\\Logs\\usage.csv");
  EXPECT_EQ(Files().ReadAllText("C:\\Logs\\usage.csv"), kept);
}

TEST_F(BrowseForFileTest, ANameWithoutExtensionGetsCsv) {
  Dialogs().QueueChoice("C:\\Logs\\usage");
  EXPECT_EQ(Browse(DefaultLogPath()), "C:\\Logs\\usage.csv");
  // Only the name with .csv is created.
  EXPECT_TRUE(Files().FileExists("C:\\Logs\\usage.csv"));
  EXPECT_FALSE(Files().FileExists("C:\\Logs\\usage"));
}

TEST_F(BrowseForFileTest, CancellingReturnsNothingAndCreatesNothing) {
  Dialogs().QueueCancel();
  EXPECT_EQ(Browse("C:\\Logs\\usage.csv"), "");
  EXPECT_TRUE(Files().Dir("C:\\Logs\\").empty());
}

TEST_F(BrowseForFileTest, TheOpenDialogIsShownWhenAskedFor) {
  Dialogs().QueueChoice("C:\\Logs\\usage.csv");
  EXPECT_EQ(modBrowseForFile::BrowseForFile("C:\\Logs\\usage.csv", kTitle,
                                            modBrowseForFile::BuildFilter({"CSV Files", "*.csv"}),
                                            "csv", true),
            "C:\\Logs\\usage.csv");
  EXPECT_EQ(Shown().Flags, 0);  // no read-only box to hide
  // The transcript shows an open dialog rather than a save one.
  EXPECT_TRUE(transcript::Current().Contains("file-dialog", "open \""));
}

// The dialog fills at most 511 characters of its buffer, the last one being kept for the NUL.
TEST_F(BrowseForFileTest, ANameTooLongForTheDialogIsRefusedBeforeItOpens) {
  struct Case {
    std::size_t length;
    bool opens;
  };
  // The cases sit on either side of that limit.
  const Case cases[] = {{511, true}, {512, false}, {513, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    transcript::Current().Clear();
    // Nothing queued: a dialog that opens is cancelled.
    EXPECT_EQ(Browse("C:\\Logs\\" + std::string(c.length, 'a')), "");
    // A dialog counts as opened when it recorded a file-dialog entry.
    EXPECT_EQ(Recorded("file-dialog").empty(), !c.opens);
    EXPECT_EQ(Recorded("msgbox"),
              c.opens ? std::vector<std::string>{}
                      : std::vector<std::string>{
                            "[64] Scribbet: The file name is too long. Please choose a shorter "
                            "name."});
  }
}

TEST_F(BrowseForFileTest, ALogFileThatCannotBeCreatedIsReportedAndNotReturned) {
  // Creating files under C:\Logs is denied, so the chosen file cannot be made.
  Files().InjectFailure("C:\\Logs\\*", win::FileFault::AccessDenied);
  Dialogs().QueueChoice("C:\\Logs\\usage.csv");
  EXPECT_EQ(Browse(DefaultLogPath()), "");
  EXPECT_TRUE(transcript::Current().Contains("msgbox", "Unable to create the file - Scribbet"));
  // Failures are cleared before the check, so FileExists itself does not fail.
  Files().ClearFailures();
  EXPECT_FALSE(Files().FileExists("C:\\Logs\\usage.csv"));
}

}  // namespace
