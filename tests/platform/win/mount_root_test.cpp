// Telling a file mounted in its place, which saving cannot replace, from an ordinary file, also
// on a system that does not say which files are mount roots. Each case mounts in a namespace of
// its own.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win/mount_root.h"
#include "mount_namespace.h"

namespace {

namespace fs = std::filesystem;

class MountRoot : public ::testing::Test {
 protected:
  MountRoot() { fs::create_directories(base); }
  ~MountRoot() override {
    std::error_code ignored;
    fs::remove_all(base, ignored);
  }

  // Both ways of asking, as "attribute: ..., mount ids: ...".
  static std::string Answers(const fs::path& file) {
    const auto said = [](bool mountRoot) { return mountRoot ? "mount root" : "ordinary"; };
    return std::string("attribute: ") + said(win::IsMountRoot(file, file.parent_path())) +
           ", mount ids: " +
           said(win::IsMountRoot(file, file.parent_path(), win::MountRootQuery::kMountIdsOnly));
  }

  const fs::path base =
      fs::temp_directory_path() / ("scribbet-mount-root-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

bool DevicesDiffer(const fs::path& file) {
  struct stat fileStatus {};
  struct stat folderStatus {};
  return ::stat(file.c_str(), &fileStatus) == 0 &&
         ::stat(file.parent_path().c_str(), &folderStatus) == 0 &&
         fileStatus.st_dev != folderStatus.st_dev;
}

// On overlayfs with its layers on two file systems (as containers run), a file of the lower
// layer reports that layer's device, not its folder's: it is no mount point, whether the system
// tells through the attribute, through mount ids (file handles given out), or cannot tell at
// all (none given out).
TEST_F(MountRoot, AnOverlayFileOnAnotherDeviceThanItsFolderIsOrdinary) {
  const auto report = test_support::InPrivateMountNamespace([&]() -> std::string {
    std::string answers;
    for (const std::string options : {"", ",index=on,nfs_export=on"}) {
      const fs::path lower = base / "lower";
      const fs::path upper = base / "upper";
      const fs::path merged = base / "merged";
      for (const fs::path& folder : {lower, upper, merged}) fs::create_directories(folder);
      if (::mount("tmpfs", lower.c_str(), "tmpfs", 0, nullptr) != 0 ||
          ::mount("tmpfs", upper.c_str(), "tmpfs", 0, nullptr) != 0) {
        return "skip: mounting is not permitted";
      }
      std::ofstream(lower / "mailbox.json") << "{}";
      fs::create_directories(upper / "files");
      fs::create_directories(upper / "work");
      const std::string overlay = "lowerdir=" + lower.string() +
                                  ",upperdir=" + (upper / "files").string() +
                                  ",workdir=" + (upper / "work").string() + options;
      if (::mount("overlay", merged.c_str(), "overlay", 0, overlay.c_str()) != 0) {
        return "skip: overlayfs " + options + " cannot be mounted here";
      }
      const fs::path file = merged / "mailbox.json";
      if (!DevicesDiffer(file)) return "skip: the overlay file reports its folder's device";
      answers += Answers(file) + "\n";
      for (const fs::path& folder : {merged, upper, lower}) ::umount2(folder.c_str(), MNT_DETACH);
    }
    return answers;
  });
  if (!report) GTEST_SKIP() << "a mount namespace of its own is not permitted here";
  if (report->starts_with("skip: ")) GTEST_SKIP() << *report;
  EXPECT_EQ(*report,
            "attribute: ordinary, mount ids: ordinary\n"
            "attribute: ordinary, mount ids: ordinary\n");
}

// A file bind-mounted over another is a mount root both ways: its mount id is not its folder's.
TEST_F(MountRoot, AFileMountedInItsPlaceIsAMountRootBothWays) {
  const auto report = test_support::InPrivateMountNamespace([&]() -> std::string {
    const fs::path held = base / "held.json";
    const fs::path placed = base / "folder" / "mailbox.json";
    fs::create_directories(placed.parent_path());
    std::ofstream(held) << "{}";
    std::ofstream(placed) << "";
    const std::string before = Answers(placed);
    if (::mount(held.c_str(), placed.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      return "skip: mounting is not permitted";
    }
    return before + "\n" + Answers(placed);
  });
  if (!report) GTEST_SKIP() << "a mount namespace of its own is not permitted here";
  if (report->starts_with("skip: ")) GTEST_SKIP() << *report;
  EXPECT_EQ(*report,
            "attribute: ordinary, mount ids: ordinary\n"
            "attribute: mount root, mount ids: mount root");
}

// What a test mounts in its namespace goes with it: a child that crashes after mounting leaves
// no mount behind on the machine.
TEST_F(MountRoot, ATestsMountsGoWithItsChildAlsoWhenItCrashes) {
  const fs::path folder = base / "mounted";
  fs::create_directories(folder);
  const auto report = test_support::InPrivateMountNamespace([&]() -> std::string {
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, nullptr) != 0) return "not mounted";
    std::abort();
  });
  if (!report) GTEST_SKIP() << "a mount namespace of its own is not permitted here";
  if (*report == "not mounted") GTEST_SKIP() << "mounting is not permitted here";
  EXPECT_EQ(*report, "child failed");
  EXPECT_FALSE(win::IsMountRoot(folder, base));
  std::ifstream mounts("/proc/self/mountinfo");
  for (std::string line; std::getline(mounts, line);) {
    EXPECT_EQ(line.find(folder.string()), std::string::npos) << line;
  }
}

}  // namespace
