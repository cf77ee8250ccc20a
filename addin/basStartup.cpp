/*
 * Hands the target to the current machine's shell to open.
 */
#include "addin/basStartup.h"

#include "win/machine.h"

namespace basStartup {

void ShellOpen(std::string_view target) {
  win::CurrentMachine().Shell().ShellOpen(target);
}

}  // namespace basStartup
