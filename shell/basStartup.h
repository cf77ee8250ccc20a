// Opening a document or a web address as if the person had double-clicked it.
#pragma once

#include <string_view>

namespace basStartup {

// The shell's "Open" verb on the target (a file path or a URL). Whether it opened is not
// looked at: nothing is reported when it did not.
void ShellOpen(std::string_view target);

}  // namespace basStartup
