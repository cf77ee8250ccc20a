// Keeping the session's mailbox in a file of its own when the mailbox file could not be saved.
#include "host/mailbox/unsaved_mailbox.h"

#include <ctime>
#include <system_error>
#include <vector>

#include "host/mailbox/mailbox_file.h"
#include "platform/win/file_replacement.h"

namespace host {

namespace {

// The local time of the save, so that the person tells one session's file from another's.
std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// The first free name of the naming in the folder, written; the error when none could be.
std::error_code WriteIn(const std::filesystem::path& folder, const std::string& stem,
                        const std::string& text, std::filesystem::path& written) {
  for (int taken = 1; taken <= 100; ++taken) {
    const std::filesystem::path file =
        folder / (taken == 1 ? stem : stem + "-" + std::to_string(taken));
    const std::error_code failed = win::WriteNewFile(file, text);
    if (failed == std::errc::file_exists) continue;
    if (!failed) written = file;
    return failed;
  }
  return std::make_error_code(std::errc::file_exists);
}

}  // namespace

UnsavedMailbox WriteUnsavedMailbox(const std::string& text, const std::filesystem::path& mailbox,
                                   const std::filesystem::path& otherFolder) {
  const std::filesystem::path target = MailboxFileTarget(mailbox);
  std::vector<std::filesystem::path> folders{target.has_parent_path() ? target.parent_path() : "."};
  if (std::error_code unknown;
      !std::filesystem::equivalent(folders.front(), otherFolder, unknown)) {
    folders.push_back(otherFolder);
  }
  const std::string stem = target.filename().string() + ".unsaved-" + TimeStamp();
  UnsavedMailbox unsaved;
  for (const std::filesystem::path& folder : folders) {
    const std::error_code failed = WriteIn(folder, stem, text, unsaved.file);
    if (!failed) return {unsaved.file, {}};
    unsaved.why +=
        (unsaved.why.empty() ? "in " : "; in ") + folder.string() + ": " + failed.message();
  }
  return unsaved;
}

}  // namespace host
