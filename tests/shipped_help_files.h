// The help files that ship beside the deliverables, put into the machine's add-in folder as the
// installer puts them: for the tests of the entries that open them.
#pragma once

#include <filesystem>
#include <string>

#include "platform/win/machine.h"

namespace addin_test {

inline void InstallShippedHelpFiles(win::Machine& machine) {
  const std::filesystem::path folder = machine.Files().HostPath(machine.Profile().AppPath());
  for (const char* name : {"Scribbet_manual.chm", "Scribbet_tutorial.chm"}) {
    std::filesystem::copy_file(std::filesystem::path(SCRIBBET_HELP_DIR) / name, folder / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace addin_test
