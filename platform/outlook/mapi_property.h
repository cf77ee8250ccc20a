// MAPI properties of items, address entries and attachments, addressed by property tag (the
// property id in the high 16 bits, its type in the low 16). Outlook keeps them behind its
// objects; Redemption reads and writes them through its Fields collections.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/vb/integer_types.h"

namespace outlook {

using PropertyTag = std::uint32_t;

// std::monostate is Empty: what a property that was never set reads as. Text is UTF-8 whatever
// the tag's 8-bit or Unicode type; 16- and 32-bit integers are both held as a Long.
using PropertyValue =
    std::variant<std::monostate, bool, vb::Long, std::string, std::vector<std::string>>;

inline constexpr PropertyTag PR_RECEIVED_BY_NAME = 0x0040001E;
// Boolean: the attachment is not shown in the message's attachment list.
inline constexpr PropertyTag PR_ATTACHMENT_HIDDEN = 0x7FFE000B;
inline constexpr PropertyTag PR_SENDER_ADDRTYPE = 0x0C1E001E;
inline constexpr PropertyTag PR_EMS_AB_PROXY_ADDRESSES =
    0x800F101E;  // "SMTP:a@b", "smtp:c@d", "X400:..."
inline constexpr PropertyTag PR_ATTACH_CONTENT_ID = 0x3712001E;

}  // namespace outlook
