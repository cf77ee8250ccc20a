// Whether to warn that moving an event to or from the first place may have changed what the
// events' offsets mean. The person's "do not show again" lives in the setting
// blnNotNotifyWarningAlterEvents of the section named after the application title.
#pragma once

namespace modProcess {

// True when the warning is to be shown: the setting is "0". Any value but "0" or "1" (none
// included) is written back as "0" and counts as "0". A failure is reported and answers
// false, so no warning is shown.
bool ShowWarning();

}  // namespace modProcess
