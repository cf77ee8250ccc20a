#include "platform/win/file_replacement.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

class WinFileReplacement : public ::testing::Test {
 protected:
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
  fs::create_symlink("real.json", link);
  EXPECT_FALSE(win::ReplaceFileContents(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(win::LinkTarget(link), target);
  EXPECT_EQ(Entries(), 2u);
}

TEST_F(WinFileReplacement, ALinkThatLeadsNowhereIsRefusedNotReplaced) {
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
  EXPECT_EQ(Entries(), 1u);
}

}  // namespace
