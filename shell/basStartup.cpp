/*
 * Hands the target to the current machine's shell open.
 */
#include "shell/basStartup.h"

#include "platform/win/machine.h"

namespace basStartup {

void ShellOpen(std::string_view target) {
  win::CurrentMachine().Shell().ShellOpen(target);
}

}  // namespace basStartup
