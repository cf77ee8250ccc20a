/*
 * Checks the folder-path helpers against the fake machine's profile: the temp folder always gets
 * exactly one trailing backslash, and special folders come back without one, or as "" when unknown
 * or missing.
 */
#include "engine/known_folders.h"

#include <string>

#include "addin_fixture.h"
#include "platform/win/machine.h"

namespace {

class KnownFoldersTest : public addin_test::AddinTest {
 protected:
  win::Profile& Profile() { return machine->Profile(); }
};

TEST_F(KnownFoldersTest, TheTemporaryFolderEndsWithABackslashHoweverLong) {
  Profile().SetTempFolder("C:\\Temp");
  // A backslash is added when missing; the 204-character path already ending in one is returned
  // unchanged.
  EXPECT_EQ(basWindowsFileRelated::GetTempFolder(), "C:\\Temp\\");
  const std::string deep = "C:\\" + std::string(200, 't') + "\\";
  Profile().SetTempFolder(deep);
  EXPECT_EQ(basWindowsFileRelated::GetTempFolder(), deep);
}

TEST_F(KnownFoldersTest, SpecialFoldersComeWithoutTrailingBackslash) {
  EXPECT_EQ(basWindowsFileRelated::GetSpecialFolderPath(basWindowsFileRelated::kCsidlPersonal),
            Profile().Documents());
  EXPECT_EQ(basWindowsFileRelated::GetAppDataFolder(), Profile().ApplicationData());
  // Unknown CSIDL values such as -1 and 9999 give "" rather than raising.
  EXPECT_EQ(basWindowsFileRelated::GetSpecialFolderPath(-1), "");
  EXPECT_EQ(basWindowsFileRelated::GetSpecialFolderPath(9999), "");

  Profile().SetDocuments("C:\\Nowhere");
  // A documents path this test never creates gives "".
  EXPECT_EQ(basWindowsFileRelated::GetSpecialFolderPath(basWindowsFileRelated::kCsidlPersonal), "");
}

}  // namespace
