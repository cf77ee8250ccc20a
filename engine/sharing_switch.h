// The sharing switch and the check-box switches of the settings: stored as "True" or "False"
// and read back ignoring letter case.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/check_box.h"

namespace basGlobals {

// True when the setting SharedTemplates is "True" (letter case ignored). A failure to read it
// is reported and counts as off.
bool SharingEnabled();

// "False" clears the box, "True" ticks it (letter case ignored); any other text, the empty one
// included, gives it the default state. Failures go to the caller.
void SetCheckBox(const std::string& text, forms::CheckBox& checkBox, int defaultState);

// Stores "False" for a clear box and "True" for a ticked one; a greyed box stores nothing, so
// the old value stays. Failures go to the caller.
void SaveCheckBox(std::string_view key, const forms::CheckBox& checkBox);

}  // namespace basGlobals
