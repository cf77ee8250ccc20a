// Appends on a file system that has no locks (NFS without its lock service): flock answers
// ENOLCK or EOPNOTSUPP there, and the append goes on without the lock, as it worked before
// appends took one. Any other failure of the lock still refuses the append.
#include <gtest/gtest.h>

#include <sys/file.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "error_number.h"
#include "full_device.h"
#include "platform/vb/error.h"
#include "platform/win/file_system.h"
#include "platform/win/machine.h"

namespace {

namespace fs = std::filesystem;
using test_support::ErrorNumberOf;

// What the stand-in lock call answers: the file system's refusal.
int gLockRefusal = 0;

int RefusedLock(int /*descriptor*/, int /*operation*/) {
  errno = gLockRefusal;
  return -1;
}

std::string Content(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class AppendWithoutLocks : public ::testing::Test {
 protected:
  AppendWithoutLocks() { files.SetLockCall(RefusedLock); }

  win::ScopedMachine machine;
  win::FileSystem& files = machine->Files();
  const std::string log = "C:\\Users\\jsmith\\Documents\\Template uses.csv";
  const fs::path logFile =
      machine->Sandbox() / "C" / "Users" / "jsmith" / "Documents" / "Template uses.csv";
};

TEST_F(AppendWithoutLocks, AFileSystemWithoutLocksAppendsWithoutTheLock) {
  for (const int refusal : {ENOLCK, EOPNOTSUPP, ENOTSUP}) {
    SCOPED_TRACE(refusal);
    gLockRefusal = refusal;
    fs::remove(logFile);
    files.Append(log, "Date,Template\r\n");  // made by the append
    files.Append(log, "2024-03-01,Quote\r\n");
    EXPECT_EQ(Content(logFile), "Date,Template\r\n2024-03-01,Quote\r\n");
  }
}

TEST_F(AppendWithoutLocks, AnyOtherFailureOfTheLockStillRefusesTheAppend) {
  std::ofstream(logFile) << "Date,Template\r\n";
  const struct {
    int refusal;
    vb::Long error;
  } cases[] = {{EIO, vb::kDeviceIOError}, {EBADF, vb::kPathFileAccessError}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.refusal);
    gLockRefusal = test.refusal;
    EXPECT_EQ(ErrorNumberOf([&] { files.Append(log, "2024-03-01,Quote\r\n"); }), test.error);
    EXPECT_EQ(Content(logFile), "Date,Template\r\n");
  }
}

// Without the lock, an append that cannot be written whole still takes its bytes back.
TEST_F(AppendWithoutLocks, AnAppendThatFailsWithoutTheLockLeavesTheFileAsItWas) {
  gLockRefusal = ENOLCK;
  const std::string header(4000, 'h');
  std::ofstream(logFile) << header;
  const std::string seen = test_support::InChildWithFileSizeLimit(4096, [&] {
    const int error = ErrorNumberOf([&] { files.Append(log, std::string(200, 'x')); });
    return std::to_string(error) + " " + Content(logFile);
  });
  EXPECT_EQ(seen, std::to_string(vb::kDiskFull) + " " + header);
}

// Without the lock, a failed append that made the file does not remove it: another append may
// have it open meanwhile and write its line there, which would be lost with the file. Its own
// bytes are cut back, leaving the file empty.
TEST_F(AppendWithoutLocks, AFailedAppendThatMadeTheFileLeavesItEmptyRatherThanRemovingIt) {
  gLockRefusal = ENOLCK;
  fs::remove(logFile);
  const std::string seen = test_support::InChildWithFileSizeLimit(4096, [&] {
    return std::to_string(ErrorNumberOf([&] { files.Append(log, std::string(5000, 'x')); }));
  });
  EXPECT_EQ(seen, std::to_string(vb::kDiskFull));
  EXPECT_TRUE(fs::is_regular_file(logFile));
  EXPECT_EQ(Content(logFile), "");
}

}  // namespace
