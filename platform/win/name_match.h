// Name comparison the way Windows compares file, key, setting and format names: letters
// without their case. Only ASCII letters fold; other characters must match exactly.
#pragma once

#include <string>
#include <string_view>

namespace win {

std::string AsciiLower(std::string_view text);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// True when a sorts before b with letter case ignored (ties broken by the bytes, so the
// order is total and stable).
bool LessIgnoringCase(std::string_view a, std::string_view b);

// File-name wildcards without letter case: "*" any run of characters, "?" one character.
// "*.*" matches every name, as on Windows, also names without a dot.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace win
