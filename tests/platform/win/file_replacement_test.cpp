/*
 * Tests win's file replacement in a temporary folder named after the process id, which the fixture
 * creates and removes with all its contents afterwards. ReplaceFileContents returns false on
 * success and true on failure. A success keeps the file's permission bits, writes through a
 * symbolic link to its target and leaves no temporary file, which Entries checks by counting the
 * folder's names. WriteNewFile is made to fail part-way in a child process under a file-size
 * limit. NotARegularFile and IsReplacementTemporary are checked against tables of paths and names.
 */
#include "platform/win/file_replacement.h"

#include <gtest/gtest.h>

#include <linux/fs.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "child_process.h"
#include "file_marks.h"

namespace {

namespace fs = std::filesystem;

class WinFileReplacement : public ::testing::Test {
 protected:
  // Naming the folder after the process id keeps test processes running at the same time out of
  // each other's way.
  WinFileReplacement()
      : folder(fs::temp_directory_path() / ("replace-" + std::to_string(::getpid()))) {
    fs::create_directories(folder);
  }
  ~WinFileReplacement() override { fs::remove_all(folder); }

  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  static mode_t ModeOf(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits, so the result compares directly with 0600.
    return status.st_mode & 07777;
  }
  // The names in the folder: a replacement leaves no temporary file behind.
  std::size_t Entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
  }

  fs::path folder;
};

TEST_F(WinFileReplacement, KeepsTheFilesPermissions) {
  const fs::path file = folder / "settings.json";
  Write(file, "old");
  // An explicit 0600 differs from the usual default mode, so a replacement that made a fresh file
  // with default permissions would show up.
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  EXPECT_FALSE(win::ReplaceFileContents(file, "new"));
  EXPECT_EQ(Read(file), "new");
  EXPECT_EQ(ModeOf(file), 0600u);
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(WinFileReplacement, WritesThroughALinkToItsTarget) {
  const fs::path target = folder / "real.json";
  const fs::path link = folder / "settings.json";
  Write(target, "old");
  // The link is relative, so it resolves inside the folder.
  fs::create_symlink("real.json", link);
  EXPECT_FALSE(win::ReplaceFileContents(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(win::LinkTarget(link), target);
  // Two names, the link and its target, show the link was not swapped for a regular file.
  EXPECT_EQ(Entries(), 2u);
}

TEST_F(WinFileReplacement, ALinkThatLeadsNowhereIsRefusedNotReplaced) {
  // a.json and b.json point at each other, so neither leads to a file.
  fs::create_symlink("b.json", folder / "a.json");
  fs::create_symlink("a.json", folder / "b.json");
  EXPECT_TRUE(win::ReplaceFileContents(folder / "a.json", "text"));
  EXPECT_TRUE(fs::is_symlink(folder / "a.json"));
  EXPECT_EQ(Entries(), 2u);
}

TEST_F(WinFileReplacement, ANewFileIsMadeAndAFailureLeavesNothingBehind) {
  EXPECT_FALSE(win::ReplaceFileContents(folder / "new.json", "text"));
  EXPECT_EQ(Read(folder / "new.json"), "text");
  // A folder that is not there: the error comes back, nothing is written.
  EXPECT_TRUE(win::ReplaceFileContents(folder / "missing" / "x.json", "text"));
  // Only new.json is there; the missing subfolder was not created.
  EXPECT_EQ(Entries(), 1u);
}

// A new file whose write fails part-way (here at a file-size limit) is removed again; in a
// folder marked append-only, which refuses the removal, it stays, but empty: no half-written
// copy is left to be taken for the whole.
TEST_F(WinFileReplacement, ANewFileNotWrittenWholeIsRemovedOrElseLeftEmpty) {
  for (const bool appendOnlyFolder : {false, true}) {
    SCOPED_TRACE(appendOnlyFolder ? "in an append-only folder" : "in a plain folder");
    const fs::path file = folder / (appendOnlyFolder ? "kept.json" : "removed.json");
    std::unique_ptr<test_support::FileMark> mark;
    if (appendOnlyFolder) {
      mark = std::make_unique<test_support::FileMark>(folder, FS_APPEND_FL);
      if (!mark->Marked()) GTEST_SKIP() << "the file system here has no such marks";
    }
    const test_support::ChildRun run = test_support::RunInChild([&](int channel) {
      // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of killing the
      // child.
      std::signal(SIGXFSZ, SIG_IGN);
      // A 16-byte limit lets the first bytes of the 4096-byte write land, so the failure comes
      // part-way through.
      const rlimit size{16, 16};
      // Exit status 126 marks a limit that could not be set, which the parent's check for 0
      // catches.
      if (::setrlimit(RLIMIT_FSIZE, &size) != 0) ::_exit(126);
      // WriteNewFile returns a std::error_code, and its message goes to the parent over the
      // channel.
      test_support::WriteAll(channel, win::WriteNewFile(file, std::string(4096, 'x')).message());
      ::_exit(0);
    });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, std::make_error_code(std::errc::file_too_large).message());
    if (appendOnlyFolder) {
      EXPECT_EQ(Read(file), "");
    } else {
      EXPECT_FALSE(fs::exists(file));
    }
  }
}

// What a path names when it is no regular file, links followed.
TEST_F(WinFileReplacement, NamesWhatAPathIsWhenItIsNoRegularFile) {
  Write(folder / "plain.json", "{}");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  fs::create_symlink(folder / "loop-a", folder / "loop-b");
  fs::create_symlink(folder / "loop-b", folder / "loop-a");
  // A link to /dev/null shows that links are followed before the kind is named.
  fs::create_symlink("/dev/null", folder / "null");
  // An empty string stands for a regular file or for a path that does not exist.
  const std::pair<fs::path, std::string> cases[] = {
      {folder / "plain.json", ""},
      {folder / "missing.json", ""},
      {folder, "a folder"},
      {"/dev/zero", "a character device"},
      {folder / "null", "a character device"},
      {folder / "pipe", "a named pipe (FIFO)"},
      {folder / "loop-a", "a link that leads nowhere it can be followed"},
  };
  for (const auto& [path, kind] : cases) EXPECT_EQ(win::NotARegularFile(path), kind) << path;
}

// The temporary files a replacement makes, and only those, are told apart by their names.
TEST_F(WinFileReplacement, TellsItsOwnTemporaryFilesByTheirNames) {
  const fs::path file = folder / "mailbox.json";
  const std::pair<std::string, bool> cases[] = {
      {"mailbox.json.tmp-a1B2c3", true},  {"mailbox.json.tmp-XXXXXX", true},
      {"mailbox.json.tmp-a1B2c", false},  {"mailbox.json.tmp-a1B2c34", false},
      {"mailbox.json.tmp-a1-2c3", false}, {"mailbox.json.tmp-", false},
      {"other.json.tmp-a1B2c3", false},   {"mailbox.json", false},
      {"xmailbox.json.tmp-a1B2c3", false}, {"mailbox.json.lock", false},
  };
  for (const auto& [name, ours] : cases) {
    EXPECT_EQ(win::IsReplacementTemporary(file, folder / name), ours) << name;
  }
  // Beside the file only.
  EXPECT_FALSE(win::IsReplacementTemporary(file, folder / "sub" / "mailbox.json.tmp-a1B2c3"));
}

}  // namespace
