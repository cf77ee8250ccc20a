// scribbet-outlook: the stand-in Outlook program. It sets up the stand-in machine and desktop,
// loads the add-in deliverables registered for it, and plays a script of user actions from a
// file or, interactively, from standard input, printing the transcript as it goes.
//
//   scribbet-outlook [--sandbox FOLDER] [--mailbox FILE] [--addin LIBRARY]... [--no-explorer]
//                    [--outlook-version VERSION] [SCRIPT]
//
// A script whose first line starts with "#!scribbet-outlook" names on that line the options it
// is meant to run with (--addin, --no-explorer, --outlook-version), after those given here.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/addin_loader.h"
#include "host/mailbox/mailbox_file.h"
#include "host/mailbox/mailbox_file_lock.h"
#include "host/script/command_bar_commands.h"
#include "host/script/form_catalog.h"
#include "host/script/outlook_commands.h"
#include "host/script/ribbon_commands.h"
#include "host/script/script_runner.h"
#include "platform/ado/registration.h"
#include "platform/com/registry.h"
#include "platform/forms/desktop.h"
#include "platform/outlook/memory/explorer.h"
#include "platform/outlook/memory/ribbons.h"
#include "platform/outlook/namespace.h"
#include "platform/office/ribbon.h"
#include "platform/redemption/memory/library.h"
#include "platform/win/machine.h"

namespace {

struct Options {
  std::filesystem::path sandbox = "scribbet-sandbox";
  std::filesystem::path mailbox;  // empty: mailbox.json in the sandbox
  std::vector<std::filesystem::path> addins;
  bool noExplorer = false;
  std::string outlookVersion;  // empty: the mailbox's
  std::string script;          // empty: standard input
};

// Exit statuses (docs/host-script.md): 0 the script ran to its end, 1 a line failed or an
// `expect` did not see its text, 2 the command line is wrong (an unknown option, a script that
// cannot be read), 3 the stand-in Outlook could not start (sandbox, mailbox, add-in).
constexpr int kWrongArguments = 2;
constexpr int kCannotStart = 3;

void PrintUsage(std::ostream& out) {
  out << "usage: scribbet-outlook [--sandbox FOLDER] [--mailbox FILE] [--addin LIBRARY]... "
         "[--no-explorer] [--outlook-version VERSION] [SCRIPT]\n"
         "Plays SCRIPT (or standard input) in the stand-in Outlook with the add-in loaded.\n"
         "--addin Scribbet or Scribbet_2007 picks a deliverable beside the program.\n"
         "--no-explorer starts Outlook without its main window.\n"
         "--outlook-version plays that Outlook (\"11.0.0.8312\" is 2003) on the mailbox.\n"
         "A script's first line \"#!scribbet-outlook OPTION...\" adds the options it needs.\n"
         "The script language is described in docs/host-script.md.\n";
}

int Usage() {
  PrintUsage(std::cerr);
  return kWrongArguments;
}

std::filesystem::path ProgramFolder(const char* program) {
  return std::filesystem::absolute(program).parent_path();
}

// A bare deliverable name ("Scribbet", "Scribbet_2007") is the library of that name beside the
// program; anything else is a path.
std::filesystem::path AddinPath(const std::string& given, const char* program) {
  const std::filesystem::path path = given;
  if (!path.has_parent_path() && !path.has_extension()) {
    return ProgramFolder(program) / (given + ".so");
  }
  return path;
}

// One option of those a script may name too; false when `words[i]` is none of them (or lacks
// its value).
bool TakeScriptOption(const std::vector<std::string>& words, std::size_t& i, Options& options,
                      const char* program) {
  const std::string& word = words[i];
  if (word == "--no-explorer") {
    options.noExplorer = true;
  } else if (word == "--addin" && i + 1 < words.size()) {
    options.addins.push_back(AddinPath(words[++i], program));
  } else if (word == "--outlook-version" && i + 1 < words.size()) {
    options.outlookVersion = words[++i];
  } else {
    return false;
  }
  return true;
}

// The options on the script's "#!scribbet-outlook" line; false when one is not understood.
bool TakeScriptLineOptions(std::istream& script, Options& options, const char* program) {
  std::string first;
  std::getline(script, first);
  script.clear();
  script.seekg(0);
  constexpr std::string_view kMarker = "#!scribbet-outlook";
  if (!first.starts_with(kMarker)) return true;
  std::istringstream line(first.substr(kMarker.size()));
  std::vector<std::string> words{std::istream_iterator<std::string>(line), {}};
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!TakeScriptOption(words, i, options, program)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      PrintUsage(std::cout);
      return 0;
    }
    if (argument == "--sandbox" && i + 1 < arguments.size()) {
      options.sandbox = arguments[++i];
    } else if (argument == "--mailbox" && i + 1 < arguments.size()) {
      options.mailbox = arguments[++i];
    } else if (TakeScriptOption(arguments, i, options, argv[0])) {
      continue;
    } else if (!argument.starts_with("--") && options.script.empty()) {
      options.script = argument;
    } else {
      return Usage();
    }
  }

  std::ifstream file;
  if (!options.script.empty()) {
    // A folder opens as a stream on some systems and then reads as an empty script.
    std::error_code ignored;
    if (std::filesystem::is_directory(options.script, ignored)) {
      std::cerr << "scribbet-outlook: the script " << options.script
                << " is a folder; give the script file\n";
      return kWrongArguments;
    }
    file.open(options.script);
    if (!file) {
      std::cerr << "scribbet-outlook: cannot read the script " << options.script << "\n";
      return kWrongArguments;
    }
    if (!TakeScriptLineOptions(file, options, argv[0])) {
      std::cerr << "scribbet-outlook: the first line of " << options.script
                << " names an option a script cannot set\n";
      return kWrongArguments;
    }
  }
  // The 2007 and later deliverable unless one was named.
  if (options.addins.empty()) options.addins.push_back(AddinPath("Scribbet_2007", argv[0]));
  bool interactive = options.script.empty() && isatty(STDIN_FILENO) != 0;

  try {
    win::Machine machine(options.sandbox);
    win::SetCurrentMachine(&machine);
    if (options.mailbox.empty()) options.mailbox = options.sandbox / "mailbox.json";
    // Before the script runs: a mailbox that cannot be kept, or that another host holds, stops
    // the start instead of losing the run's changes at the end.
    host::CheckMailboxFileCanBeSaved(options.mailbox);
    const host::MailboxFileLock mailboxLock(options.mailbox);
    // A mailbox file that does not exist yet starts as the sample mailbox.
    auto outlook = std::filesystem::exists(options.mailbox)
                       ? host::OpenMailboxFile(options.mailbox)
                       : host::LoadMailbox(host::SampleMailboxJson());
    if (!options.outlookVersion.empty()) outlook->SetVersion(options.outlookVersion);
    // On a machine where Outlook runs, "Outlook.Application" reaches that Outlook.
    com::Register("Outlook.Application", [outlook] { return outlook; });
    com::RegisterRunning("Outlook.Application", outlook);
    auto redemption = std::make_shared<redemption::memory::Library>(outlook);
    redemption->Register();
    // ADO comes with Windows: "ADODB.Recordset" and "ADODB.Stream" are there on every machine.
    ado::RegisterClasses();

    host::ScriptRunner runner(options.script.empty() ? std::cin : file, std::cout, interactive);
    runner.AddCommands(host::OutlookCommands(runner, outlook));
    runner.AddCommands(host::CommandBarCommands(runner, outlook));
    // Outlook starts with its main window on the Inbox, unless started without one.
    if (!options.noExplorer) {
      outlook->ExplorerWindows()->Open(
          outlook->GetNamespace("MAPI")->GetDefaultFolder(outlook::olFolderInbox));
    }
    host::AddinLoader loader;
    for (const auto& addin : options.addins) loader.Register(addin);
    loader.ConnectAll(outlook);
    // Outlook asks the first connected add-in that has the ribbon interface for its ribbons.
    const auto addins = std::make_shared<host::AddinSession>(loader, outlook);
    addins->ServeRibbons();
    runner.AddCommands(host::RibbonCommands(runner, addins));
    runner.AddCommands(host::AddinCommands(addins));
    outlook->Startup().Raise();
    int status = runner.Run();
    loader.DisconnectAll();
    host::ReleaseScriptForms();
    host::SaveMailboxFile(*outlook, options.mailbox);
    win::SetCurrentMachine(nullptr);
    // The add-in passes over a setting it could not save; the user still has to know.
    if (const std::string& failure = machine.Settings().SaveFailure(); !failure.empty()) {
      std::cerr << "scribbet-outlook: settings: " << failure << "\n";
      if (status == 0) status = 1;
    }
    return status;
  } catch (const std::exception& failure) {
    // The script's own failures are caught by the runner: this is the program that could not
    // start (or save the mailbox), told apart from a failing script.
    std::cerr << "scribbet-outlook: " << failure.what() << "\n";
    return kCannotStart;
  }
}
