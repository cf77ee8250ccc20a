// The words the mailbox file uses for Outlook's enumerations ("inbox", "meetingrequest",
// "bcc") and the text of a MAPI property tag ("0x0040001E").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outlook/constants.h"
#include "platform/outlook/mapi_property.h"
#include "platform/outlook/memory/store.h"

namespace host::mailbox {

// The version of the file's layout that this program reads and writes.
inline constexpr int kFormatVersion = 1;

// The deepest this program nests a store's folders below its root folder, reading and writing.
// It keeps every walk of the folders short, and is far deeper than anyone files mail.
inline constexpr int kMaxFolderDepth = 100;

// The deepest the file's JSON may nest: room for the deepest folders' items with their
// recipients and properties (about twice the folder depth), and a bound on every reader of it.
inline constexpr int kMaxJsonDepth = 256;

// A value the file has no word for is written as its number, which reading then refuses.
std::string NameOf(outlook::OlObjectClass kind);
std::string NameOf(outlook::OlItemType type);
std::string NameOf(outlook::OlDefaultFolders role);
std::string NameOf(outlook::OlBodyFormat format);
std::string NameOf(outlook::OlMailRecipientType type);
std::string NameOf(outlook::memory::StoreKind kind);

std::optional<outlook::OlObjectClass> ItemKindNamed(std::string_view name);
std::optional<outlook::OlItemType> ItemTypeNamed(std::string_view name);
std::optional<outlook::OlDefaultFolders> RoleNamed(std::string_view name);
std::optional<outlook::OlBodyFormat> BodyFormatNamed(std::string_view name);
std::optional<outlook::OlMailRecipientType> RecipientTypeNamed(std::string_view name);
std::optional<outlook::memory::StoreKind> StoreKindNamed(std::string_view name);

// Every default-folder role, in the order the file lists a folder's roles.
const std::vector<outlook::OlDefaultFolders>& AllRoles();

// The kind an item has when the file does not say: what the folder holds (mail in a journal).
outlook::OlObjectClass DefaultKindIn(outlook::OlItemType folderType);

// "0x" and eight upper-case hexadecimal digits; reading takes either letter case.
std::string TagText(outlook::PropertyTag tag);
std::optional<outlook::PropertyTag> TagNamed(std::string_view text);

}  // namespace host::mailbox
