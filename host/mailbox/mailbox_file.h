// The host's mailbox file: everything the stand-in Outlook holds, as JSON text (the format is
// described in docs/mailbox-format.md). The host opens one at start and saves it when it ends;
// without one it starts on the sample mailbox compiled into the program.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/outlook/memory/application.h"

namespace host {

// A new stand-in Outlook holding what the JSON text describes. Raises std::runtime_error naming
// what is wrong and where ("stores[0].root.folders[2].items[1].kind: unknown kind \"x\"") for a
// text that is not a mailbox.
std::shared_ptr<outlook::memory::Application> LoadMailbox(const std::string& jsonText);

// The JSON text of everything the application holds: its saved items, not its windows.
// Members at their defaults are left out; loading the text and saving again gives it back
// byte for byte. Raises std::runtime_error naming the folder when folders nest deeper than the
// file allows.
std::string SaveMailbox(const outlook::memory::Application& application);

// The sample mailbox: Jane Smith's Exchange mailbox with a few mails from the people of her
// address book. Every folder and item has a fixed entry id.
const std::string& SampleMailboxJson();

// The mailbox in the file; an empty path means the sample mailbox. Raises std::runtime_error
// naming the file when it cannot be read, is not a mailbox, or has no Inbox in its first store
// (Outlook opens on that Inbox).
std::shared_ptr<outlook::memory::Application> OpenMailboxFile(const std::filesystem::path& path);

// The file that saving replaces: a symbolic link is followed to the file it points at, so the
// link stays a link.
std::filesystem::path MailboxFileTarget(const std::filesystem::path& path);

// Raises std::runtime_error naming the file when saving it at the end would fail: its folder
// does not exist, cannot be written or is marked append-only or immutable; it is a folder, it is
// read-only or marked so, it is another user's in a sticky folder, it is a mount point (which
// no file can be renamed over), or it leads to a deleted file (/proc/self/fd/N). Checked at
// start so that no work is done on a mailbox that cannot be kept.
void CheckMailboxFileCanBeSaved(const std::filesystem::path& path);

// Writes a temporary file of its own name beside the target and renames it over the target, so
// that a failure or a crash never leaves half a mailbox. The file keeps its permissions and
// owner; a read-only file is refused. Raises std::runtime_error when it cannot: first what
// CheckMailboxFileCanBeSaved raises, then what SaveMailbox raises, then the write's failure.
void SaveMailboxFile(const outlook::memory::Application& application,
                     const std::filesystem::path& path);
// The same for the text SaveMailbox gave, made once by a caller that needs it again when this
// fails.
void SaveMailboxFile(const std::string& text, const std::filesystem::path& path);

}  // namespace host
