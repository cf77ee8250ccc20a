/*
 * Checks win::ScopedMachine and the profile it holds. Each scope installs a fresh machine with its
 * own sandbox folder and settings as the current one, and puts back the enclosing machine when it
 * ends. The outermost scope's sandbox is removed when that scope ends, and CurrentMachine throws
 * when no machine is installed. The profile's folders are derived from the user name and created
 * in the sandbox. Environ reads profile values by a variable name compared without letter case.
 */
#include "platform/win/machine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace {

TEST(WinMachine, ScopedMachineInstallsAFreshMachineAndRestoresThePreviousOne) {
  std::filesystem::path outerSandbox;
  {
    win::ScopedMachine outer;
    outerSandbox = outer->Sandbox();
    // Comparing addresses shows that CurrentMachine returns the very object the scope holds.
    EXPECT_EQ(&win::CurrentMachine(), &*outer);
    outer->Settings().SaveSetting("App", "Section", "Key", "outer");
    {
      win::ScopedMachine inner;
      EXPECT_EQ(&win::CurrentMachine(), &*inner);
      EXPECT_NE(inner->Sandbox(), outerSandbox);
      // The inner machine has a settings store of its own, so the outer's saved value is not found
      // there and the default comes back.
      EXPECT_EQ(inner->Settings().GetSetting("App", "Section", "Key", "none"), "none");
    }
    EXPECT_EQ(&win::CurrentMachine(), &*outer);
    EXPECT_TRUE(std::filesystem::exists(outerSandbox));
  }
  // Once the outermost scope ends, its sandbox is gone and no machine is current.
  EXPECT_FALSE(std::filesystem::exists(outerSandbox));
  EXPECT_THROW(win::CurrentMachine(), std::logic_error);
}

TEST(WinMachine, ProfileFoldersFollowTheUserNameAndExistInTheSandbox) {
  win::ScopedMachine machine;
  win::Profile& profile = machine->Profile();
  EXPECT_EQ(profile.UserName(), "jsmith");
  EXPECT_EQ(profile.ApplicationData(), "C:\\Users\\jsmith\\AppData\\Roaming");
  EXPECT_EQ(profile.LocalApplicationData(), "C:\\Users\\jsmith\\AppData\\Local");
  EXPECT_EQ(profile.Documents(), "C:\\Users\\jsmith\\Documents");
  // The temp folder keeps its trailing backslash; the TEMP variable read through Environ gives it
  // without one.
  EXPECT_EQ(profile.TempFolder(), "C:\\Users\\jsmith\\AppData\\Local\\Temp\\");
  EXPECT_EQ(profile.AppPath(), "C:\\Program Files\\Scribbet");
  for (const std::string& folder :
       {profile.ApplicationData(), profile.Documents(), profile.TempFolder(), profile.AppPath()}) {
    EXPECT_TRUE(machine->Files().FolderExists(folder)) << folder;
  }

  // The roaming folder follows the new user name, while the documents folder, set on its own,
  // keeps what was set.
  profile.SetUserName("Ana Lopez");
  profile.SetDocuments("D:\\Docs");
  EXPECT_EQ(profile.ApplicationData(), "C:\\Users\\Ana Lopez\\AppData\\Roaming");
  EXPECT_EQ(profile.Documents(), "D:\\Docs");
  // Changing the profile creates no folders: CreateProfileFolders has to be called for them to
  // exist.
  EXPECT_FALSE(machine->Files().FolderExists(profile.ApplicationData()));
  machine->CreateProfileFolders();
  EXPECT_TRUE(machine->Files().FolderExists(profile.ApplicationData()));
  EXPECT_TRUE(machine->Files().FolderExists("D:\\Docs"));
}

TEST(WinMachine, EnvironReadsTheProfileWithoutLetterCase) {
  win::ScopedMachine machine;
  // The const reference names the same profile that is changed later through machine->Profile(),
  // so the later checks see those changes.
  const win::Profile& profile = machine->Profile();
  struct Case {
    const char* name;
    const char* value;
  } cases[] = {{"USERNAME", "jsmith"},
               {"username", "jsmith"},
               {"UserProfile", "C:\\Users\\jsmith"},
               {"APPDATA", "C:\\Users\\jsmith\\AppData\\Roaming"},
               {"LocalAppData", "C:\\Users\\jsmith\\AppData\\Local"},
               {"TEMP", "C:\\Users\\jsmith\\AppData\\Local\\Temp"},
               {"tmp", "C:\\Users\\jsmith\\AppData\\Local\\Temp"},
               {"PATH", ""},
               {"", ""}};
  // Unknown names such as PATH, and the empty name, read as an empty string.
  for (const Case& c : cases) EXPECT_EQ(profile.Environ(c.name), c.value) << c.name;

  machine->Profile().SetTempFolder("C:\\");
  // A drive root keeps its backslash in TEMP, unlike the default folder, whose trailing backslash
  // is dropped.
  EXPECT_EQ(profile.Environ("TEMP"), "C:\\");
  machine->Profile().SetTempFolder("");
  EXPECT_EQ(profile.Environ("TEMP"), "");
  EXPECT_EQ(profile.TempFolder(), "");
}

}  // namespace
