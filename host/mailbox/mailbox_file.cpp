// Reading and writing the mailbox file.
#include "host/mailbox/mailbox_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace host {

namespace {

// The whole text, on the disk (not only in the system's buffers) before the rename makes it
// the mailbox. The error when it cannot; a file it began is removed again.
std::error_code WriteDurably(const std::filesystem::path& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return {errno, std::generic_category()};
  std::error_code failed;
  if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0 ||
      fsync(fileno(file)) != 0) {
    failed = {errno, std::generic_category()};
  }
  if (std::fclose(file) != 0 && !failed) failed = {errno, std::generic_category()};
  if (failed) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  return failed;
}

}  // namespace

std::shared_ptr<outlook::memory::Application> OpenMailboxFile(const std::filesystem::path& path) {
  if (path.empty()) return LoadMailbox(SampleMailboxJson());
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read the mailbox file " + path.string());
  std::ostringstream text;
  text << file.rdbuf();
  try {
    return LoadMailbox(text.str());
  } catch (const std::runtime_error& failure) {
    throw std::runtime_error(path.string() + ": " + failure.what());
  }
}

void SaveMailboxFile(const outlook::memory::Application& application,
                     const std::filesystem::path& path) {
  const std::string text = SaveMailbox(application);
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  std::error_code failed = WriteDurably(temporary, text);
  if (!failed) {
    std::filesystem::rename(temporary, path, failed);
    std::error_code ignored;
    if (failed) std::filesystem::remove(temporary, ignored);
  }
  if (failed) {
    throw std::runtime_error("cannot write the mailbox file " + path.string() + ": " +
                             failed.message());
  }
}

}  // namespace host
