/*
 * Checks the two folders the engine keeps: a staging folder under the temporary folder and a
 * storage folder under application data. It also checks FolderExists and ReadFile. The fixture's
 * file system records each folder it makes under "file" and can inject failures, and message boxes
 * are recorded under "msgbox". Each test can therefore tell what was made, what was refused and
 * what was reported.
 */
#include "engine/storage_folders.h"

#include <string>
#include <vector>

#include "engine/known_folders.h"
#include "engine/temp_folder_fixture.h"
#include "platform/win/file_system.h"
#include "platform/win/machine.h"

namespace {

using StorageFoldersTest = addin_test::TempFolderTest;

// --- The attachment staging folder.

TEST_F(StorageFoldersTest, MakesTheStagingFolderInTheTemporaryFolderOnce) {
  // UseTempFolder sets the temporary folder to C:\Temp, as the expected staging path shows.
  UseTempFolder();
  EXPECT_EQ(basWindowsFileRelated::StagingFolder(), "C:\\Temp\\Tessaly\\Scribbet");

  // Both levels are made, outer folder first.
  EXPECT_TRUE(basWindowsFileRelated::CreateStorageFolders());
  EXPECT_EQ(Recorded("file"),
            (std::vector<std::string>{"made folder C:\\Temp\\Tessaly",
                                      "made folder C:\\Temp\\Tessaly\\Scribbet"}));
  // The transcript is cleared so the second call can be shown to make no folder while still
  // answering true.
  transcript::Current().Clear();
  EXPECT_TRUE(basWindowsFileRelated::CreateStorageFolders());
  EXPECT_TRUE(Recorded("file").empty());
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(StorageFoldersTest, AStagingFolderThatCannotBeMadeAnswersFalse) {
  UseTempFolder();
  // Every path under C:\Temp fails as read-only, so the call answers false, and no message is
  // recorded by the end of the test.
  Files().InjectFailure("C:\\Temp\\*", win::FileFault::ReadOnly);
  EXPECT_FALSE(basWindowsFileRelated::CreateStorageFolders());

  // A file where the outer folder should be.
  Files().ClearFailures();
  // A file already holds the outer folder's name, so no folder can be made there, and again no
  // message is shown.
  Files().WriteAll("C:\\Temp\\Tessaly", "not a folder");
  EXPECT_FALSE(basWindowsFileRelated::CreateStorageFolders());
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(StorageFoldersTest, AnUnknownTemporaryFolderNeverGivesARelativeStagingPath) {
  // With no temporary folder, the staging path is empty rather than a bare relative name, and
  // nothing is tried on disk.
  Profile().SetTempFolder("");
  EXPECT_EQ(basWindowsFileRelated::GetTempFolder(), "");
  EXPECT_EQ(basWindowsFileRelated::StagingFolder(), "");
  EXPECT_FALSE(basWindowsFileRelated::CreateStorageFolders());
  EXPECT_TRUE(Recorded("file").empty());
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(StorageFoldersTest, AFailingExistenceTestIsReported) {
  // Unlike the failures above, this one comes from the existence test, and it is reported as a
  // message naming the routine and Path not found.
  Profile().SetTempFolder("Temp\\");  // not rooted: the directory search refuses it
  EXPECT_FALSE(basWindowsFileRelated::CreateStorageFolders());
  EXPECT_EQ(Recorded("msgbox"),
            (std::vector<std::string>{"[16] basWindowsFileRelated.CreateStorageFolders - "
                                      "Scribbet: Error 76: Path not found"}));
}

// --- The storage folder of the category caches.

TEST_F(StorageFoldersTest, MakesAndFindsTheStorageFolderInApplicationData) {
  const std::string appData = Profile().ApplicationData();
  EXPECT_EQ(basGlobals::StorageFolder(), appData + "\\Tessaly\\Scribbet");
  EXPECT_FALSE(basGlobals::StorageFoldersExist());

  Files().MkDir(appData + "\\Tessaly");
  // The outer folder alone is not enough, because StorageFoldersExist needs the inner one too.
  EXPECT_FALSE(basGlobals::StorageFoldersExist());

  EXPECT_TRUE(basGlobals::qolmCreateStorageFolders());
  EXPECT_TRUE(basGlobals::StorageFoldersExist());
  EXPECT_TRUE(Files().FolderExists(appData + "\\Tessaly\\Scribbet"));
  // A second call on folders that already exist still answers true.
  EXPECT_TRUE(basGlobals::qolmCreateStorageFolders());
}

TEST_F(StorageFoldersTest, AnUnknownApplicationDataFolderMakesNoStorageFolder) {
  // An empty application data folder gives an empty storage path, a false answer and no folder
  // made.
  Profile().SetApplicationData("");
  EXPECT_EQ(basWindowsFileRelated::GetAppDataFolder(), "");
  EXPECT_EQ(basGlobals::StorageFolder(), "");
  EXPECT_FALSE(basGlobals::StorageFoldersExist());
  EXPECT_FALSE(basGlobals::qolmCreateStorageFolders());
  EXPECT_TRUE(Recorded("file").empty());
}

// --- Finding and reading files.

TEST_F(StorageFoldersTest, FolderExistsAlsoFindsAFileOfThatName) {
  UseTempFolder();
  Files().WriteAll("C:\\Temp\\notes.txt", "x");
  // FolderExists answers true for a file too, so it only tests that something of that name exists.
  EXPECT_TRUE(basWindowsFileRelated::FolderExists("C:\\Temp"));
  EXPECT_TRUE(basWindowsFileRelated::FolderExists("C:\\Temp\\notes.txt"));
  EXPECT_FALSE(basWindowsFileRelated::FolderExists("C:\\Temp\\Missing"));
}

TEST_F(StorageFoldersTest, ReadsAFileWholeAsAnsiText) {
  UseTempFolder();
  // The embedded zero and the line breaks survive, so the whole file is read, not just up to the
  // first zero.
  Files().WriteAll("C:\\Temp\\cafe.txt", std::string("Caf\xE9\r\nline 2\0end", 17));
  EXPECT_EQ(basGlobals::ReadFile("C:\\Temp\\cafe.txt"), std::string("Café\r\nline 2\0end", 18));

  Files().WriteAll("C:\\Temp\\empty.txt", "");
  EXPECT_EQ(basGlobals::ReadFile("C:\\Temp\\empty.txt"), "");
  // A missing file and a folder both read as empty text, the same as an empty file.
  EXPECT_EQ(basGlobals::ReadFile("C:\\Temp\\missing.txt"), "");
  EXPECT_EQ(basGlobals::ReadFile("C:\\Temp"), "");  // a folder is no file
}

}  // namespace
