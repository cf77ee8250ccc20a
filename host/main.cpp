// scribbet-outlook: the stand-in Outlook program. It sets up the stand-in machine and desktop,
// loads the add-in deliverables registered for it, and plays a script of user actions from a
// file or, interactively, from standard input, printing the transcript as it goes.
//
//   scribbet-outlook [--sandbox FOLDER] [--addin LIBRARY] [SCRIPT]
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "forms/desktop.h"
#include "host/addin_loader.h"
#include "host/script/form_catalog.h"
#include "host/script/script_runner.h"
#include "win/machine.h"

namespace {

struct Options {
  std::filesystem::path sandbox = "scribbet-sandbox";
  std::vector<std::filesystem::path> addins;
  std::string script;  // empty: standard input
};

int Usage() {
  std::cerr << "usage: scribbet-outlook [--sandbox FOLDER] [--addin LIBRARY]... [SCRIPT]\n";
  return 2;
}

// The deliverable for the Outlook being played, found beside the program.
std::filesystem::path DefaultAddin(const char* program) {
  std::filesystem::path folder = std::filesystem::absolute(program).parent_path();
  return folder / "Scribbet_2007.so";
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if ((argument == "--sandbox" || argument == "--addin") && i + 1 < argc) {
      (argument == "--sandbox" ? options.sandbox = argv[++i]
                               : options.addins.emplace_back(argv[++i]));
    } else if (!argument.starts_with("--") && options.script.empty()) {
      options.script = argument;
    } else {
      return Usage();
    }
  }
  if (options.addins.empty()) options.addins.push_back(DefaultAddin(argv[0]));

  std::ifstream file;
  if (!options.script.empty()) {
    file.open(options.script);
    if (!file) {
      std::cerr << "scribbet-outlook: cannot read the script " << options.script << "\n";
      return 2;
    }
  }
  bool interactive = options.script.empty() && isatty(STDIN_FILENO) != 0;

  try {
    win::Machine machine(options.sandbox);
    win::SetCurrentMachine(&machine);
    host::ScriptRunner runner(options.script.empty() ? std::cin : file, std::cout, interactive);
    host::AddinLoader loader;
    for (const auto& addin : options.addins) loader.Register(addin);
    loader.ConnectAll();
    int status = runner.Run();
    loader.DisconnectAll();
    host::ReleaseScriptForms();
    win::SetCurrentMachine(nullptr);
    return status;
  } catch (const std::exception& failure) {
    std::cerr << "scribbet-outlook: " << failure.what() << "\n";
    return 1;
  }
}
