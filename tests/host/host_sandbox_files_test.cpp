// The files the host itself makes in the sandbox: the add-in's shipped files and the lock files
// never lead out of it through a link, and a full device is told, not passed over.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "full_device.h"

namespace {

namespace fs = std::filesystem;

struct Result {
  int status;
  std::string output;
};

Result RunCommand(const std::string& commandLine) {
  Result result{0, {}};
  FILE* pipe = ::popen((commandLine + " 2>&1").c_str(), "r");
  std::array<char, 512> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) result.output += buffer.data();
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A folder of its own with the sandbox and, beside it, a folder "outside" holding a file the
// host must never touch.
class HostSandboxFiles : public ::testing::Test {
 protected:
  HostSandboxFiles() {
    fs::create_directories(addinFolder);
    fs::create_directories(outside);
    std::ofstream(outside / "victim.txt") << "the person's own file";
    std::ofstream(script) << "close\nprint folder\n";
  }
  ~HostSandboxFiles() override {
    std::error_code ignored;
    fs::remove_all(base, ignored);
  }

  Result RunHost() {
    return RunCommand("timeout 60 " + std::string(SCRIBBET_HOST_PROGRAM) + " --sandbox " +
                      sandbox.string() + " " + script.string());
  }

  const fs::path base =
      fs::temp_directory_path() / ("scribbet-sandbox-files-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  const fs::path sandbox = base / "sandbox";
  const fs::path addinFolder = sandbox / "C" / "Program Files" / "Scribbet";
  const fs::path outside = base / "outside";
  const fs::path script = base / "script.txt";
};

TEST_F(HostSandboxFiles, AShippedFileWhosePlaceIsALinkOutOfTheSandboxIsRefusedNamingIt) {
  fs::create_symlink(outside / "victim.txt", addinFolder / "Scribbet_manual.chm");
  const Result result = RunHost();
  EXPECT_EQ(result.status, 3) << result.output;
  EXPECT_NE(result.output.find("cannot install the add-in's file C:\\Program "
                               "Files\\Scribbet\\Scribbet_manual.chm: error 76"),
            std::string::npos)
      << result.output;
  EXPECT_EQ(ReadFile(outside / "victim.txt"), "the person's own file");
}

TEST_F(HostSandboxFiles, AShippedFileWhosePlaceIsADanglingLinkMakesNothingOutside) {
  fs::create_symlink(outside / "made.chm", addinFolder / "Scribbet_manual.chm");
  const Result result = RunHost();
  EXPECT_EQ(result.status, 3) << result.output;
  EXPECT_NE(result.output.find("Scribbet_manual.chm"), std::string::npos) << result.output;
  EXPECT_FALSE(fs::exists(outside / "made.chm"));
}

// A link that stays in the drive leads where it leads, as the add-in's own paths do.
TEST_F(HostSandboxFiles, AShippedFileWhosePlaceIsALinkInTheDriveIsWrittenThrough) {
  fs::create_directories(sandbox / "C" / "Help");
  std::ofstream(sandbox / "C" / "Help" / "manual.chm") << "an older manual";
  fs::create_symlink(sandbox / "C" / "Help" / "manual.chm", addinFolder / "Scribbet_manual.chm");
  const Result result = RunHost();
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_TRUE(fs::is_symlink(addinFolder / "Scribbet_manual.chm"));
  EXPECT_NE(ReadFile(sandbox / "C" / "Help" / "manual.chm"), "an older manual");
  EXPECT_EQ(ReadFile(sandbox / "C" / "Help" / "manual.chm").substr(0, 4), "ITSF");
}

TEST_F(HostSandboxFiles, ALockFileThatIsALinkIsRefusedNamingItAndMakesNothingOutside) {
  for (const char* lockFile : {"settings.json.lock", "mailbox.json.lock"}) {
    SCOPED_TRACE(lockFile);
    fs::create_directories(sandbox);
    fs::remove(sandbox / lockFile);  // the lock file an earlier start made
    fs::create_symlink(outside / "made.lock", sandbox / lockFile);
    const Result result = RunHost();
    EXPECT_EQ(result.status, 3) << result.output;
    EXPECT_NE(result.output.find("the lock file " + (sandbox / lockFile).string() +
                                 " is a symbolic link"),
              std::string::npos)
        << result.output;
    EXPECT_FALSE(fs::exists(outside / "made.lock"));
  }
}

// A named pipe in a lock file's place would hold the start up for ever, waiting for a writer.
TEST_F(HostSandboxFiles, ALockFileThatIsANamedPipeIsRefusedNamingIt) {
  for (const char* lockFile : {"settings.json.lock", "mailbox.json.lock"}) {
    SCOPED_TRACE(lockFile);
    fs::create_directories(sandbox);
    fs::remove(sandbox / lockFile);  // the lock file an earlier start made
    ASSERT_EQ(::mkfifo((sandbox / lockFile).c_str(), 0600), 0);
    const Result result = RunHost();
    EXPECT_EQ(result.status, 3) << result.output;
    EXPECT_NE(result.output.find("the lock file " + (sandbox / lockFile).string() +
                                 " is not a regular file"),
              std::string::npos)
        << result.output;
  }
}

// A folder in a lock file's place holds no lock: taken for another host running, it would leave
// the leftovers of a cut-short save beside the settings for ever.
TEST_F(HostSandboxFiles, ALockFileThatIsAFolderIsRefusedNamingIt) {
  for (const char* lockFile : {"settings.json.lock", "mailbox.json.lock"}) {
    SCOPED_TRACE(lockFile);
    fs::create_directories(sandbox);
    fs::remove_all(sandbox / lockFile);  // the lock file an earlier start made
    fs::create_directory(sandbox / lockFile);
    const Result result = RunHost();
    EXPECT_EQ(result.status, 3) << result.output;
    EXPECT_NE(result.output.find("the lock file " + (sandbox / lockFile).string() +
                                 " is not a regular file"),
              std::string::npos)
        << result.output;
    EXPECT_EQ(result.output.find("addin: connected"), std::string::npos) << result.output;
    fs::remove(sandbox / lockFile);
  }
}

// The sandbox on a small memory file system: the first session fills it in, then the device
// is filled up, and the next session cannot save its mailbox. It says so, and the mailbox file
// stays as the first session left it.
TEST_F(HostSandboxFiles, OnAFullDeviceTheMailboxThatCannotBeSavedIsToldAndKept) {
  const test_support::FullDevice device(sandbox, "16m");
  if (!device.Mounted()) GTEST_SKIP() << "mounting a memory file system is not permitted here";
  const Result first = RunHost();
  ASSERT_EQ(first.status, 0) << first.output;
  const std::string mailbox = ReadFile(sandbox / "mailbox.json");
  device.Fill();
  const Result second = RunHost();
  EXPECT_EQ(second.status, 3) << second.output;
  EXPECT_NE(second.output.find("cannot write the mailbox file " +
                               (sandbox / "mailbox.json").string() + ": No space left on device"),
            std::string::npos)
      << second.output;
  EXPECT_EQ(ReadFile(sandbox / "mailbox.json"), mailbox);
}

}  // namespace
