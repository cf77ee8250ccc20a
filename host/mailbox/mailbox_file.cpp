// Reading and writing the mailbox file.
#include "host/mailbox/mailbox_file.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/outlook/memory/session.h"
#include "platform/outlook/memory/store.h"
#include "platform/win/file_replaceability.h"
#include "platform/win/file_replacement.h"

namespace host {

std::shared_ptr<outlook::memory::Application> OpenMailboxFile(const std::filesystem::path& path) {
  // An empty path loads the compiled-in sample text and skips every file check below.
  if (path.empty()) return LoadMailbox(SampleMailboxJson());
  // An error from asking whether the path is a folder is ignored here; the regular-file check and
  // the open that follow still report a path that cannot be read.
  if (std::error_code ignored; std::filesystem::is_directory(path, ignored)) {
    throw std::runtime_error("cannot read the mailbox file " + path.string() + ": it is a folder");
  }
  if (const std::string kind = win::NotARegularFile(path); !kind.empty()) {
    throw std::runtime_error("cannot read the mailbox file " + path.string() + ": it is " + kind +
                             ", not a regular file");
  }
  // Binary mode hands the bytes to the JSON reader unchanged on every platform.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read the mailbox file " + path.string());
  std::ostringstream text;
  text << file.rdbuf();
  std::shared_ptr<outlook::memory::Application> application;
  try {
    application = LoadMailbox(text.str());
  } catch (const std::runtime_error& failure) {
    // The loader's message names the place in the JSON; the path prefix tells which file that
    // place is in.
    throw std::runtime_error(path.string() + ": " + failure.what());
  }
  const auto& stores = application->Mailbox()->Stores();
  // A mailbox whose first store lacks an inbox still loads, so it is refused here instead.
  if (stores.empty() || stores.front()->DefaultFolder(outlook::olFolderInbox) == nullptr) {
    throw std::runtime_error(path.string() +
                             ": the first store has no \"inbox\" folder, which Outlook opens on");
  }
  return application;
}

std::filesystem::path MailboxFileTarget(const std::filesystem::path& path) {
  return win::LinkTarget(path);
}

void CheckMailboxFileCanBeSaved(const std::filesystem::path& path) {
  const std::string why = win::WhyNotReplaceable(path, MailboxFileTarget(path));
  if (!why.empty()) {
    throw std::runtime_error("cannot write the mailbox file " + path.string() + ": " + why);
  }
}

namespace {

// Puts the text in place of the file, which CheckMailboxFileCanBeSaved passed.
void ReplaceMailboxFile(const std::string& text, const std::filesystem::path& path) {
  // The check and the write both go through MailboxFileTarget, so a symbolic link is replaced at
  // its target and stays a link.
  if (const std::error_code failed = win::ReplaceFileContents(MailboxFileTarget(path), text)) {
    throw std::runtime_error("cannot write the mailbox file " + path.string() + ": " +
                             failed.message());
  }
}

}  // namespace

void SaveMailboxFile(const std::string& text, const std::filesystem::path& path) {
  CheckMailboxFileCanBeSaved(path);
  ReplaceMailboxFile(text, path);
}

void SaveMailboxFile(const outlook::memory::Application& application,
                     const std::filesystem::path& path) {
  CheckMailboxFileCanBeSaved(path);
  // SaveMailbox runs only after the check passes, and if it throws, nothing has been written, so
  // the file is left untouched.
  ReplaceMailboxFile(SaveMailbox(application), path);
}

}  // namespace host
