#include "platform/win/file_replacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

namespace win {

namespace {

std::error_code LastError() {
  return {errno, std::generic_category()};
}

// A new file beside the target under a name no other writer uses (the process and a counter),
// so that two writers, or a temporary file left by a crash, never get in each other's way.
// Returns its descriptor, or -1 with errno set.
int CreateTemporaryBeside(const std::filesystem::path& file, std::filesystem::path& temporary) {
  static std::atomic<unsigned> counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = file;
    temporary += "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

// The whole text, on the disk and not only in the system's buffers.
std::error_code WriteDurably(int descriptor, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(descriptor) != 0) return LastError();
  return {};
}

}  // namespace

std::error_code ReplaceFileContents(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::path temporary;
  int descriptor = CreateTemporaryBeside(file, temporary);
  if (descriptor < 0) return LastError();
  std::error_code failed = WriteDurably(descriptor, text);
  if (::close(descriptor) != 0 && !failed) failed = LastError();
  if (!failed) std::filesystem::rename(temporary, file, failed);
  if (failed) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
  }
  return failed;
}

}  // namespace win
