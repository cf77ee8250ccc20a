// Finding and rewriting the references an HTML body makes to its attachments: "src" attribute
// values naming the file, and "cid:" references naming a content id. Only whole references
// are touched: a name inside prose or inside a longer name ("a.png" in "data.png") is not a
// reference. Names are compared without ASCII letter case, in the escaped form they take in
// HTML text, and new names are written escaped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace attachment_references {

// Every src value equal to the old name, and every "cid:" reference to the attachment, now
// name the new name. A reference is to the attachment when its content id is the
// attachment's (or, for an attachment without one, the old name); the old name at the start
// of such a content id ("name@suffix") is what changes.
std::string RenameFile(std::string_view html, std::string_view oldName, std::string_view contentId,
                       std::string_view newName);

// The first "cid:" reference whose content id is the key or starts with the key and "@":
// its whole text ("cid:key@..."), or "" when there is none.
std::string FindContentIdReference(std::string_view html, std::string_view key);

// Every occurrence of the whole reference replaced by the new one.
std::string ReplaceReference(std::string_view html, std::string_view oldReference,
                             std::string_view newReference);

}  // namespace attachment_references
