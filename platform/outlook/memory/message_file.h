// The stand-in's message file (what Outlook saves as a .msg file): one item in the form the
// mailbox file gives its items (docs/mailbox-format.md, "Message files"). Only the members of a
// message's own content are read; a file with anything else, or that is no such item, is
// refused.
#pragma once

#include <string>
#include <string_view>

#include "platform/outlook/memory/item.h"
#include "platform/vb/integer_types.h"

namespace outlook::memory {

// What the file's item holds; raises kMessageFileCorrupt for text that is no message file.
ItemContent ReadMessageFile(std::string_view text);

inline constexpr vb::Long kMessageFileCorrupt = -2147221221;  // MAPI_E_CORRUPT_DATA

}  // namespace outlook::memory
