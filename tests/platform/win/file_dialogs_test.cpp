/*
 * Tests win's open and save file dialogs, which answer from a queue filled by QueueChoice and
 * QueueCancel instead of showing anything. A chosen path is written into the caller's OPENFILENAME
 * buffers together with its file and extension offsets. The structure as handed in is kept for
 * LastShown, and each dialog and answer goes to the transcript. Answers are taken in queue order.
 * An empty queue, a cancel or a path too long for nMaxFile each return 0 and leave lpstrFile as it
 * was.
 */
#include "platform/win/file_dialogs.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/transcript/transcript.h"
#include "platform/win/machine.h"

namespace {

using namespace std::string_literals;

class WinFileDialogs : public ::testing::Test {
 protected:
  // A save dialog as an add-in fills it: a 16-character file buffer proposing "log.csv".
  static win::OPENFILENAME Dialog() {
    win::OPENFILENAME dialog;
    dialog.lpstrTitle = "Pick a log";
    dialog.lpstrInitialDir = "C:\\Logs";
    // The filter is pairs of NUL-terminated strings ended by a second NUL, so the s suffix is
    // needed to keep the embedded NULs in the std::string; the transcript shows them as |.
    dialog.lpstrFilter = "CSV Files\0*.csv\0\0"s;
    // "log.csv" is padded with nine NULs to 16 bytes, matching nMaxFile.
    dialog.lpstrFile = "log.csv" + std::string(9, '\0');
    dialog.nMaxFile = 16;
    dialog.lpstrFileTitle = std::string(16, '\0');
    dialog.nMaxFileTitle = 16;
    dialog.lpstrDefExt = "csv";
    return dialog;
  }

  std::string TranscriptSinceStart() const { return transcript::Current().Text(transcriptStart); }

  win::ScopedMachine machine;
  win::FileDialogs& dialogs = machine->FileDialogs();
  std::size_t transcriptStart = transcript::Current().Entries().size();
};

TEST_F(WinFileDialogs, AChoiceIsWrittenIntoTheBuffersWithItsOffsets) {
  dialogs.QueueChoice("C:\\Logs\\use.csv");
  win::OPENFILENAME dialog = Dialog();
  EXPECT_NE(win::GetSaveFileNameA(dialog), 0);
  // The 15-character path and its terminating NUL fill the 16-byte buffer with nothing to spare.
  EXPECT_EQ(dialog.lpstrFile, "C:\\Logs\\use.csv\0"s);  // 16 characters: the buffer exactly
  EXPECT_EQ(dialog.lpstrFileTitle, "use.csv" + std::string(9, '\0'));
  // nFileOffset 8 points past "C:\Logs\" to "use.csv", and nFileExtension 12 points past the dot
  // to "csv".
  EXPECT_EQ(dialog.nFileOffset, 8);
  EXPECT_EQ(dialog.nFileExtension, 12);
  ASSERT_TRUE(dialogs.LastShown().has_value());
  EXPECT_EQ(dialogs.LastShown()->lpstrFile, Dialog().lpstrFile);  // as handed in
  EXPECT_EQ(TranscriptSinceStart(),
            "file-dialog: save \"Pick a log\" in \"C:\\Logs\" proposing \"log.csv\", filter "
            "\"CSV Files|*.csv\", default extension \"csv\"\n"
            "file-dialog: chose \"C:\\Logs\\use.csv\"\n");
}

TEST_F(WinFileDialogs, TheDefaultExtensionIsAddedOnlyToANameWithoutOne) {
  struct Case {
    std::string typed, defaultExtension, chosen;
    int extensionOffset;
  };
  const Case cases[] = {
      {"C:\\Logs\\use", "csv", "C:\\Logs\\use.csv\0"s, 12},
      {"C:\\Logs\\use.txt", "csv", "C:\\Logs\\use.txt\0"s, 12},
      {"C:\\Lo.gs\\use", "csv", "C:\\Lo.gs\\use.csv\0"s, 13},  // a dot in a folder is no extension
      {"C:\\Logs\\use", "", "C:\\Logs\\use\0"s, 11},           // offset of the NUL
  };
  for (const Case& c : cases) {
    dialogs.QueueChoice(c.typed);
    win::OPENFILENAME dialog = Dialog();
    dialog.lpstrDefExt = c.defaultExtension;
    // A 32-byte buffer leaves room for the added extension.
    dialog.nMaxFile = 32;
    EXPECT_NE(dialogs.GetOpenFileName(dialog), 0) << c.typed;
    // Only the chosen path and its NUL are compared; the rest of the buffer is not checked.
    EXPECT_EQ(dialog.lpstrFile.substr(0, c.chosen.size()), c.chosen) << c.typed;
    EXPECT_EQ(dialog.nFileExtension, c.extensionOffset) << c.typed;
  }
}

TEST_F(WinFileDialogs, CancelAndNoAnswerBothCancelAndLeaveTheStructure) {
  dialogs.QueueCancel();
  win::OPENFILENAME dialog = Dialog();
  EXPECT_EQ(win::GetOpenFileNameA(dialog), 0);
  // The cancel has been used up, and an empty queue cancels too.
  EXPECT_EQ(win::GetSaveFileNameA(dialog), 0);  // nothing queued
  EXPECT_EQ(dialog.lpstrFile, Dialog().lpstrFile);
  EXPECT_FALSE(dialogs.HasQueuedAnswer());
  EXPECT_TRUE(transcript::Current().Contains("file-dialog", "cancelled"));
}

TEST_F(WinFileDialogs, AnswersAreTakenInTheOrderQueued) {
  dialogs.QueueChoice("C:\\a.csv");
  dialogs.QueueCancel();
  dialogs.QueueChoice("C:\\b.csv");
  win::OPENFILENAME first = Dialog(), second = Dialog(), third = Dialog();
  EXPECT_NE(win::GetSaveFileNameA(first), 0);
  EXPECT_EQ(win::GetSaveFileNameA(second), 0);
  EXPECT_NE(win::GetSaveFileNameA(third), 0);
  EXPECT_EQ(first.lpstrFile.substr(0, 9), "C:\\a.csv\0"s);
  EXPECT_EQ(third.lpstrFile.substr(0, 9), "C:\\b.csv\0"s);
}

TEST_F(WinFileDialogs, APathThatDoesNotFitTheBufferIsNotWritten) {
  dialogs.QueueChoice("C:\\Logs\\usage.csv");  // 17 characters and a NUL, in 16
  win::OPENFILENAME dialog = Dialog();
  // The path does not fit in the 16-byte buffer, so the choice is refused: 0 is returned and the
  // buffer keeps its proposal.
  EXPECT_EQ(win::GetSaveFileNameA(dialog), 0);
  EXPECT_EQ(dialog.lpstrFile, Dialog().lpstrFile);
  EXPECT_TRUE(transcript::Current().Contains("file-dialog", "does not fit the file buffer"));
}

}  // namespace
