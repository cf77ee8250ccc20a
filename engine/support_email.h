// The support e-mail: a new mail to the support mailbox that names the versions in use.
#pragma once

#include <string_view>

namespace basGlobals {

// Where the support e-mail goes; our own choice of mailbox.
inline constexpr std::string_view kSupportAddress = "support@tessaly.example";

// Composes a new mail to the support mailbox with Outlook's and the add-in's versions and
// displays it. Failures (Outlook unreachable) go to the caller.
void CreateSupportEmail();

}  // namespace basGlobals
