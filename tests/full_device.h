// Full devices for the tests of writes that fail. FullDevice mounts a small memory file system
// of its own on a folder and fills it, so that a write there fails as on a full disk; where
// mounting is not permitted it is not mounted and the test skips. InChildWithFileSizeLimit
// needs no right at all: a child process whose files may not grow past a limit (SIGXFSZ
// ignored) sees every write beyond it fail with EFBIG, as a full disk's fails. RunWithFileSizeLimit
// runs a program under such a limit, the signal left as the system sets it.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "child_process.h"

namespace test_support {

class FullDevice {
 public:
  explicit FullDevice(std::filesystem::path folder, const char* size = "64k")
      : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    const std::string options = std::string("size=") + size;
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~FullDevice() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  FullDevice(const FullDevice&) = delete;
  FullDevice& operator=(const FullDevice&) = delete;

  bool Mounted() const { return mounted_; }

  // Takes every free block with a file of its own at the top of the device.
  void Fill() const {
    const int filler = ::open((folder_ / ".filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (filler < 0) return;
    const std::string block(4096, 'f');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    ::close(filler);
  }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

// Runs the call in a child process that may not grow a file past `limit` bytes, and returns
// what the call returned there (a report of what it saw), or "child failed" when it did not
// end normally.
inline std::string InChildWithFileSizeLimit(rlim_t limit,
                                            const std::function<std::string()>& call) {
  return ReportFromChild([&]() -> std::string {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit size{limit, limit};
    return ::setrlimit(RLIMIT_FSIZE, &size) == 0 ? call() : "no limit";
  });
}

// Runs the shell command line in a process whose files may not grow past `limit` bytes: its
// exit status (128 + N when a signal N ended it) and its output with its error output. The
// file-size signal keeps the system's default there (it ends a process that writes past the
// limit), whatever this process does with it: the program run must ignore it itself.
inline ChildRun RunWithFileSizeLimit(rlim_t limit, const std::string& commandLine) {
  return RunShellInChild(commandLine, [limit] {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit size{limit, limit};
    return ::setrlimit(RLIMIT_FSIZE, &size) == 0;
  });
}

}  // namespace test_support
