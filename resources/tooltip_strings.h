// The string table: the balloon tip's texts by number, and at number + 30000 each tip's size
// code (0, 100 or 200) as text.
#pragma once

#include <string>

namespace resources {

// The error LoadResString and LoadResPicture raise for an id that is not there.
inline constexpr long kResourceNotFound = 326;

// The quick-start hint of the template window.
inline constexpr long kQuickStartTip = 101;

// The entry of that number; raises kResourceNotFound when there is none.
std::string LoadResString(long id);

}  // namespace resources
