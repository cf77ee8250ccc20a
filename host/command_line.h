// The host's command line, and the options a script names on its first line
// ("#!scribbet-outlook --addin Scribbet"). A command line that cannot be read is refused with a
// message naming the option or the word that is wrong.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace host {

struct Options {
  std::filesystem::path sandbox = "scribbet-sandbox";
  std::filesystem::path mailbox;  // empty: mailbox.json in the sandbox
  std::vector<std::filesystem::path> addins;
  bool noExplorer = false;
  std::string outlookVersion;  // empty: the mailbox's
  std::string script;          // empty: standard input
  bool help = false;
};

// What is wrong with a command line or a script's first line, in words for the person.
class CommandLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The folder of the running program file, wherever it was started from (through PATH or a
// symbolic link): the deliverables lie beside it. `argv0` serves only where the system does not
// tell which file runs.
std::filesystem::path ProgramFolder(const char* argv0);

// The arguments after the program's name. `programFolder` is where a bare deliverable name
// ("Scribbet", "Scribbet_2007") is looked for. Raises CommandLineError for an unknown option,
// an option without its value, a second script or a version not of four numbers.
Options ParseCommandLine(const std::vector<std::string>& arguments,
                         const std::filesystem::path& programFolder);

// Adds the options that a script's first line names when it starts with "#!scribbet-outlook"
// (--addin, --no-explorer, --outlook-version); any other first line adds none. Raises
// CommandLineError for an option a script cannot set or one without its value.
void TakeScriptLineOptions(const std::string& firstLine, Options& options,
                           const std::filesystem::path& programFolder);

}  // namespace host
