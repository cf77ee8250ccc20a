// The buttons of a message box: which results a box's flags offer, and the buttons' names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace forms {

// The results (vbOK, vbYes, ...) of the buttons that a box with these flags offers; raises
// vb::Error 5 for a button set Visual Basic does not have.
std::vector<int> MessageBoxButtons(int flags);

// "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"; "" for any other number.
std::string ButtonName(int result);

// The result of a button by its name, letter case ignored; 0 for a name no button has.
int ButtonResult(std::string_view name);

}  // namespace forms
