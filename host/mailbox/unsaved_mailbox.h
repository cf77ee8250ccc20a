// When the mailbox file cannot be saved at the end of a session, what the person did in it is
// not lost: the session's mailbox goes to a new file of its own, which the person may rename
// to the mailbox file's name once its place can be written again.
#pragma once

#include <filesystem>
#include <string>

namespace host {

struct UnsavedMailbox {
  std::filesystem::path file;  // where the mailbox was written; empty when nowhere
  std::string why;             // when nowhere: what failed, folder by folder
};

// Writes the mailbox's text (SaveMailbox's) to a new file "NAME.unsaved-YYYYMMDD-HHMMSS" (with
// "-2", "-3"... after it when that name is taken) beside the file `mailbox` names (its links
// followed), or, where that fails, in `otherFolder`. Never replaces a file; a file not written
// whole is removed again.
UnsavedMailbox WriteUnsavedMailbox(const std::string& text, const std::filesystem::path& mailbox,
                                   const std::filesystem::path& otherFolder);

}  // namespace host
