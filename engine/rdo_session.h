// The Redemption session through which the add-in reads stores and folders without security
// prompts.
#pragma once

namespace basPickFolder {

// Replaces shell::Data().objRDOSession by a fresh session attached to Outlook's MAPI session
// (logged on to the profile under Outlook 2000). Does nothing while gOutlookApp is empty; a
// failure is reported, and the session is left as the failing step left it.
void InitializeRDOSession();

}  // namespace basPickFolder
