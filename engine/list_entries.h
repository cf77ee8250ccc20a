// List entries with a hidden id. List and combo boxes hold only text, so an entry carries its
// id past the visible width: the text, blanks up to a fixed column, then the id. Folder list
// entries (sub-folder combo boxes) put a folder's EntryID from character 251; template list
// entries (the template window's list) put the row's position in the working list from
// character 601. Columns count characters, not bytes.
#pragma once

#include <string>
#include <string_view>

#include "platform/vb/numbers.h"

namespace Quillset {

// The name padded to 250 characters, then the id. A name longer than 250 characters raises
// error 5.
std::string PadListEntry(std::string_view name, std::string_view id);
// The entry from character 251 to its end; empty for a shorter entry.
std::string GetListEntryId(std::string_view entry);

}  // namespace Quillset

namespace basSearch {

// Where a template list entry's hidden position starts.
inline constexpr vb::Long kTemplateEntryColumns = 600;

// The text padded to 600 characters, then the position. A longer text is cut to 600
// characters so that every template can be listed and its position read back.
std::string MakeListEntry(std::string_view text, vb::Integer index);
// The number written from character 601 on; 0 when there is none.
vb::Long GetListId(std::string_view entry);

}  // namespace basSearch
