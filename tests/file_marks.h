// Marks that bind even the superuser: a file or folder marked append-only or immutable (chattr
// +a, +i) cannot be removed or renamed over, and an immutable folder takes no new file. The
// mark is taken off again when the FileMark goes, so that the test's folder can be removed.
// Where the file system has no such marks, nothing is marked and the test skips.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace test_support {

class FileMark {
 public:
  // FS_APPEND_FL or FS_IMMUTABLE_FL.
  FileMark(std::filesystem::path path, int mark) : path_(std::move(path)), mark_(mark) {
    marked_ = Set(true);
  }
  ~FileMark() {
    if (marked_) Set(false);
  }
  FileMark(const FileMark&) = delete;
  FileMark& operator=(const FileMark&) = delete;

  bool Marked() const { return marked_; }

 private:
  bool Set(bool on) const {
    const int descriptor = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    int marks = 0;
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &marks) == 0;
    marks = on ? (marks | mark_) : (marks & ~mark_);
    done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &marks) == 0;
    ::close(descriptor);
    return done;
  }

  std::filesystem::path path_;
  int mark_;
  bool marked_ = false;
};

}  // namespace test_support
