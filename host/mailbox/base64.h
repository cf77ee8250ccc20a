// Base64 (the standard alphabet, with "=" padding): how the mailbox file carries bytes that
// are not text, such as attachments.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host::mailbox {

std::string Base64Encode(std::string_view bytes);
// Nothing when the text is not base64.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace host::mailbox
