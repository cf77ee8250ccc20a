/*
 * Tests how a file-dialog request becomes a dialog structure and how the dialog's answer comes
 * back. BuildFilter makes the NUL-separated filter text, and FillOpenFileName copies a request
 * into the structure with 512-character name buffers. ShowOpenDialog and ShowSaveDialog then show
 * the structure on a simulated machine, where a queued choice or cancel decides the result. A
 * choice is copied back into the request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "error_number.h"
#include "platform/win/file_dialogs.h"
#include "platform/win/machine.h"
#include "shell/modBrowseForFile.h"

namespace {

using namespace std::string_literals;
using modBrowseForFile::FileDialogRequest;

TEST(BuildFilter, EveryItemEndsWithANulAndTheListWithOneMore) {
  // Each item is followed by a NUL and the list by one more. An already built list therefore gains
  // two NULs, and an empty list gives the empty text with no NUL at all.
  EXPECT_EQ(modBrowseForFile::BuildFilter({"CSV Files", "*.csv"}), "CSV Files\0*.csv\0\0"s);
  EXPECT_EQ(modBrowseForFile::BuildFilter({"CSV Files\0*.csv\0\0"s}),
            "CSV Files\0*.csv\0\0\0\0"s);  // a built list built once more
  EXPECT_EQ(modBrowseForFile::BuildFilter({}), "");
}

// A request for one CSV filter, with a proposed name, start folder, title and default extension,
// used by the later tests.
FileDialogRequest LogRequest() {
  FileDialogRequest request;
  request.filter = modBrowseForFile::BuildFilter({"CSV Files", "*.csv"});
  request.initialFolder = "C:\\Logs\\";
  request.fileName = "use.csv";
  request.title = "Pick a log";
  request.defaultExtension = "csv";
  return request;
}

TEST(FillOpenFileName, TheStructureCarriesTheRequestWithFullBuffersAndNoOwner) {
  FileDialogRequest request = LogRequest();
  request.filterIndex = 2;
  request.flags = 0x800;
  const win::OPENFILENAME dialog = modBrowseForFile::FillOpenFileName(request);
  // Fields the request does not set are zero or empty, so the dialog has no owner, no custom
  // filter and no hook.
  EXPECT_EQ(dialog.lStructSize, 76);
  EXPECT_EQ(dialog.hwndOwner, 0);
  EXPECT_EQ(dialog.hInstance, 0);
  EXPECT_EQ(dialog.lpstrFilter, request.filter);
  EXPECT_EQ(dialog.lpstrCustomFilter, "");
  EXPECT_EQ(dialog.nMaxCustFilter, 0);
  EXPECT_EQ(dialog.nFilterIndex, 2);
  // The proposed name is padded with NULs to 512 characters, here 7 plus 505, while nMaxFile tells
  // the dialog 511.
  EXPECT_EQ(dialog.lpstrFile, "use.csv" + std::string(505, '\0'));
  EXPECT_EQ(dialog.nMaxFile, 511);
  // The title buffer starts as 512 NULs with the same limit of 511.
  EXPECT_EQ(dialog.lpstrFileTitle, std::string(512, '\0'));
  EXPECT_EQ(dialog.nMaxFileTitle, 511);
  EXPECT_EQ(dialog.lpstrInitialDir, "C:\\Logs\\");
  EXPECT_EQ(dialog.lpstrTitle, "Pick a log");
  EXPECT_EQ(dialog.Flags, 0x800);
  EXPECT_EQ(dialog.lpstrDefExt, "csv");
  EXPECT_EQ(dialog.lCustData, 0);
  EXPECT_EQ(dialog.lpfnHook, 0);
  EXPECT_EQ(dialog.lpTemplateName, "");
}

TEST(FillOpenFileName, AnEmptyFilterOffersAllFiles) {
  FileDialogRequest request = LogRequest();
  request.filter.clear();
  // With no filter, the structure still offers an all-files entry.
  EXPECT_EQ(modBrowseForFile::FillOpenFileName(request).lpstrFilter, "All Files\0\0"s);
}

// The dialog may fill 511 characters of the 512-character buffer: a proposed name must leave
// room for its terminating NUL.
TEST(FillOpenFileName, AProposedNameFitsOnlyWithItsNulInTheBuffer) {
  struct Case {
    std::size_t length;
    bool fits;
  };
  const Case cases[] = {{0, true}, {510, true}, {511, true}, {512, false}, {513, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    FileDialogRequest request = LogRequest();
    request.fileName = std::string(c.length, 'a');
    if (c.fits) {
      // A name of length n is padded with 512 minus n NULs, so a name of 511 characters gets
      // exactly one.
      EXPECT_EQ(modBrowseForFile::FillOpenFileName(request).lpstrFile,
                request.fileName + std::string(512 - c.length, '\0'));
    } else {
      // A name of 512 characters or more leaves no room for the NUL and raises error 5.
      EXPECT_EQ(test_support::ErrorNumberOf([&] { modBrowseForFile::FillOpenFileName(request); }),
                5);
    }
  }
}

class FileDialogsShown : public ::testing::Test {
 protected:
  win::ScopedMachine machine;
  win::FileDialogs& dialogs = machine->FileDialogs();
};

TEST_F(FileDialogsShown, AChoiceIsCopiedIntoTheRequestUpToItsNul) {
  // The choice has no extension, so the dialog adds the default one.
  dialogs.QueueChoice("C:\\Logs\\usage");
  FileDialogRequest request = LogRequest();
  EXPECT_NE(modBrowseForFile::ShowSaveDialog(request), 0);
  // The path is kept up to and including its first NUL. The title keeps its full 512-character
  // buffer: 9 characters followed by 503 NULs.
  EXPECT_EQ(request.chosenPath, "C:\\Logs\\usage.csv\0"s);
  EXPECT_EQ(request.chosenTitle, "usage.csv" + std::string(503, '\0'));
  // Offsets count from zero. "C:\Logs\" is 8 characters, so the name starts at 8 and the extension
  // after "usage." starts at 14.
  EXPECT_EQ(request.fileOffset, 8);
  EXPECT_EQ(request.extensionOffset, 14);
}

TEST_F(FileDialogsShown, OnlyTheSaveDialogHidesTheReadOnlyBox) {
  FileDialogRequest request = LogRequest();
  request.flags = 0x800;
  modBrowseForFile::ShowSaveDialog(request);  // nothing queued: cancelled
  // The save dialog adds the hide-read-only flag to the structure it shows but not to the request.
  // The open dialog that follows therefore shows the request's flags unchanged.
  EXPECT_EQ(dialogs.LastShown()->Flags, 0x800 | win::OFN_HIDEREADONLY);
  modBrowseForFile::ShowOpenDialog(request);
  EXPECT_EQ(dialogs.LastShown()->Flags, 0x800);
}

TEST_F(FileDialogsShown, ACancelLeavesTheRequestAsItWas) {
  dialogs.QueueCancel();
  FileDialogRequest request = LogRequest();
  // A cancel returns 0 and leaves the chosen path and title empty.
  EXPECT_EQ(modBrowseForFile::ShowOpenDialog(request), 0);
  EXPECT_EQ(request.chosenPath, "");
  EXPECT_EQ(request.chosenTitle, "");
}

}  // namespace
