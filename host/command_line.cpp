/*
 * Turns the host program's words into Options. ParseCommandLine walks the arguments and takes
 * --help, --sandbox and --mailbox itself. It hands every other word to TakeScriptOption, which
 * TakeScriptLineOptions also uses for a script's first line. An option that needs a value reads
 * the next word through ValueOf, which moves the shared index past it. Bad input is refused with a
 * CommandLineError that names the word.
 */
#include "host/command_line.h"

#include <iterator>
#include <sstream>
#include <string_view>
#include <system_error>

#include "host/outlook_version.h"

namespace host {

namespace {

// A bare deliverable name ("Scribbet", "Scribbet_2007") is the library of that name beside the
// program; anything else is a path.
std::filesystem::path AddinPath(const std::string& given,
                                const std::filesystem::path& programFolder) {
  const std::filesystem::path path = given;
  // "Scribbet" has neither a parent path nor an extension, so it becomes
  // programFolder/Scribbet.so; "lib/Scribbet" or "Scribbet.so" is kept as given.
  if (!path.has_parent_path() && !path.has_extension()) return programFolder / (given + ".so");
  return path;
}

// The value after an option, which must be there.
const std::string& ValueOf(const std::vector<std::string>& words, std::size_t& i,
                           const char* placeholder) {
  // An option that is the last word has no value: for words {"--addin"}, i is 0 and 1 >= 1, so
  // this throws "--addin needs a value: --addin LIBRARY" rather than reading past the end.
  if (i + 1 >= words.size()) {
    throw CommandLineError(words[i] + " needs a value: " + words[i] + " " + placeholder);
  }
  // The pre-increment leaves i on the value, so the caller's loop ++i moves on to the word after
  // it.
  return words[++i];
}

// One option of those a script may name too; false when `words[i]` is none of them.
bool TakeScriptOption(const std::vector<std::string>& words, std::size_t& i, Options& options,
                      const std::filesystem::path& programFolder) {
  const std::string& word = words[i];
  if (word == "--no-explorer") {
    options.noExplorer = true;
  } else if (word == "--addin") {
    options.addins.push_back(AddinPath(ValueOf(words, i, "LIBRARY"), programFolder));
  } else if (word == "--outlook-version") {
    const std::string& version = ValueOf(words, i, "VERSION");
    if (!IsOutlookVersion(version)) {
      throw CommandLineError("--outlook-version takes four numbers such as " +
                             std::string(kOutlookVersionExample) + ", not \"" + version + "\"");
    }
    options.outlookVersion = version;
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::filesystem::path ProgramFolder(const char* argv0) {
  std::error_code failed;
  // When the /proc link cannot be read, argv0 is made absolute instead, and its folder is
  // returned.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (!failed) return program.parent_path();
  return std::filesystem::absolute(argv0, failed).parent_path();
}

Options ParseCommandLine(const std::vector<std::string>& arguments,
                         const std::filesystem::path& programFolder) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--sandbox") {
      options.sandbox = ValueOf(arguments, i, "FOLDER");
    } else if (argument == "--mailbox") {
      options.mailbox = ValueOf(arguments, i, "FILE");
    } else if (TakeScriptOption(arguments, i, options, programFolder)) {
      // TakeScriptOption has already moved i past any value it took.
      continue;
    } else if (argument.starts_with("--")) {
      throw CommandLineError("unknown option " + argument);
    } else if (!options.script.empty()) {
      throw CommandLineError("one script only, not both " + options.script + " and " + argument);
    } else {
      options.script = argument;
    }
  }
  return options;
}

void TakeScriptLineOptions(const std::string& firstLine, Options& options,
                           const std::filesystem::path& programFolder) {
  constexpr std::string_view kMarker = "#!scribbet-outlook";
  // A first line without the marker sets nothing and raises nothing.
  if (!firstLine.starts_with(kMarker)) return;
  std::istringstream line(firstLine.substr(kMarker.size()));
  const std::vector<std::string> words{std::istream_iterator<std::string>(line), {}};
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Only --addin, --no-explorer and --outlook-version are accepted here, so --sandbox, --mailbox
    // and --help are refused.
    if (!TakeScriptOption(words, i, options, programFolder)) {
      throw CommandLineError(words[i] +
                             " is an option a script cannot set (it may set --addin, "
                             "--no-explorer and --outlook-version)");
    }
  }
}

}  // namespace host
