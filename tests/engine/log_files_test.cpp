/*
 * Checks the path helpers used for log files: FileNameFromPath keeps the text after the last
 * backslash, and blnFolderExist asks whether the folder before it exists on the fake machine.
 */
#include "engine/log_files.h"

#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/win/file_system.h"
#include "platform/win/machine.h"

namespace {

constexpr char kLogFolder[] = "C:\\Logs";

class LogFilesTest : public addin_test::AddinTest {
 protected:
  // Creates C:\Logs so that the first case's folder exists.
  LogFilesTest() { machine->Files().MkDir(kLogFolder); }
};

TEST_F(LogFilesTest, PathParts) {
  struct Case {
    std::string path, fileName;
    bool folderExists;
  };
  const std::vector<Case> cases = {
      {"C:\\Logs\\use.csv", "use.csv", true},
      {"C:\\Gone.csv\\Gone.csv", "Gone.csv", false},  // not "C:\\", where the name first occurs
      {"C:\\use.csv", "use.csv", true},
      {"C:\\Nowhere\\use.csv", "use.csv", false},
      {"use.csv", "use.csv", false},
      {"", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(basGlobals::FileNameFromPath(c.path), c.fileName) << c.path;
    // A bare name or "" has no folder part and so is reported as not existing.
    EXPECT_EQ(basGlobals::blnFolderExist(c.path), c.folderExists) << c.path;
  }
}

}  // namespace
