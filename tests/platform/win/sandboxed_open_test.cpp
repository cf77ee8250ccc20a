/*
 * Checks win::PlaceBeneath, which walks a list of names down from a root folder, matching them
 * without letter case. It follows links only while they stay inside the root, and raises
 * vb::kPathNotFound for any walk that leaves it. The PlacedEntry it returns is opened with
 * OpenPlaced, which opens the entry within the folder the walk reached. A link later swapped in at
 * the last step is not followed, and a moved folder does not redirect the open.
 */
#include "platform/win/sandboxed_open.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "error_number.h"
#include "platform/vb/error.h"

namespace {

using test_support::ErrorNumberOf;

namespace fs = std::filesystem;

// A root folder "root" beside a folder "outside" that holds a secret:
//   root/Inside/mine.txt           root/ToInside -> root/Inside (absolute)
//   root/Relative -> Inside        root/ToOutside -> outside
//   root/Up -> ../outside          root/secret.txt -> outside/secret.txt
class SandboxedOpen : public ::testing::Test {
 protected:
  // Builds the layout drawn above the fixture, with links of each kind: absolute and relative,
  // inside and outside the root.
  SandboxedOpen() {
    fs::create_directories(root / "Inside");
    fs::create_directories(outside);
    std::ofstream(outside / "secret.txt") << "secret";
    std::ofstream(root / "Inside" / "mine.txt") << "mine";
    fs::create_directory_symlink(root / "Inside", root / "ToInside");
    // A relative link is resolved from the folder holding it, here the root.
    fs::create_directory_symlink("Inside", root / "Relative");
    fs::create_directory_symlink(outside, root / "ToOutside");
    // This relative link leaves the root through the parent folder.
    fs::create_directory_symlink("../outside", root / "Up");
    fs::create_symlink(outside / "secret.txt", root / "secret.txt");
  }
  ~SandboxedOpen() override { fs::remove_all(base); }

  // mkdtemp replaces the XXXXXX with a unique name and creates the folder, so concurrent runs do
  // not share one; failure throws.
  static fs::path NewFolder() {
    std::string pattern = fs::temp_directory_path() / "scribbet-sandboxed-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    return pattern;
  }
  static std::string Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Gives the first 64 bytes of the entry, or "errno N" when OpenPlaced fails; UniqueDescriptor
  // closes the descriptor.
  static std::string Read(const win::PlacedEntry& entry) {
    win::UniqueDescriptor file(win::OpenPlaced(entry, O_RDONLY));
    if (!file) return "errno " + std::to_string(errno);
    char buffer[64];
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    return std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
  }

  const fs::path base = NewFolder();
  const fs::path root = base / "root";
  const fs::path outside = base / "outside";
};

TEST_F(SandboxedOpen, LinksThatStayInTheRootAreFollowedWithoutLetterCase) {
  for (const std::vector<std::string>& names : std::vector<std::vector<std::string>>{
           {"inside", "MINE.txt"}, {"ToInside", "mine.txt"}, {"relative", "mine.txt"}}) {
    // names[0] tells which case failed.
    EXPECT_EQ(Read(win::PlaceBeneath(root, names, win::LastLink::Follow)), "mine") << names[0];
  }
}

TEST_F(SandboxedOpen, AWalkOutOfTheRootIsRefused) {
  for (const std::vector<std::string>& names :
       std::vector<std::vector<std::string>>{{"ToOutside", "secret.txt"},
                                             {"Up", "secret.txt"},
                                             {"..", "outside", "secret.txt"},
                                             {"secret.txt"}}) {
    // Four ways out: an absolute link, a relative link upward, a literal "..", and a last name
    // that is itself a link outward.
    EXPECT_EQ(ErrorNumberOf([&] { win::PlaceBeneath(root, names, win::LastLink::Follow); }),
              vb::kPathNotFound)
        << names[0];
  }
  // The link itself, kept, is an entry of the root: it can be renamed or removed.
  const win::PlacedEntry link = win::PlaceBeneath(root, {"secret.txt"}, win::LastLink::Keep);
  EXPECT_EQ(link.name, "secret.txt");
  EXPECT_EQ(Read(link), "errno " + std::to_string(ELOOP));
}

// Another program swaps links in after the walk: the folder held open stays the one checked,
// and a link at the last step is not followed.
TEST_F(SandboxedOpen, ALinkSwappedInAfterTheCheckLeadsNowhere) {
  // The entry is placed first; then the file is replaced by a link to the secret, and the open
  // must not reach the secret.
  const win::PlacedEntry mine =
      win::PlaceBeneath(root, {"Inside", "mine.txt"}, win::LastLink::Follow);
  fs::remove(root / "Inside" / "mine.txt");
  fs::create_symlink(outside / "secret.txt", root / "Inside" / "mine.txt");
  EXPECT_EQ(win::OpenPlaced(mine, O_WRONLY | O_TRUNC), -1);
  EXPECT_EQ(errno, ELOOP);

  const win::PlacedEntry made =
      win::PlaceBeneath(root, {"Inside", "new.txt"}, win::LastLink::Follow);
  // The checked folder is moved and a link to outside takes its name; the new file still lands in
  // the moved folder, and outside stays untouched.
  fs::rename(root / "Inside", root / "Moved");
  fs::create_directory_symlink(outside, root / "Inside");
  win::UniqueDescriptor file(win::OpenPlaced(made, O_WRONLY | O_CREAT | O_EXCL, 0600));
  EXPECT_TRUE(file);
  EXPECT_TRUE(fs::exists(root / "Moved" / "new.txt"));
  EXPECT_FALSE(fs::exists(outside / "new.txt"));
  EXPECT_EQ(Content(outside / "secret.txt"), "secret");
}

}  // namespace
