// scribbet-outlook: the stand-in Outlook program. It sets up the stand-in machine and desktop,
// loads the add-in deliverables registered for it, and plays a script of user actions from a
// file or, interactively, from standard input, printing the transcript as it goes.
//
//   scribbet-outlook [--sandbox FOLDER] [--mailbox FILE] [--addin LIBRARY]... [--no-explorer]
//                    [--outlook-version VERSION] [SCRIPT]
//
// A script whose first line starts with "#!scribbet-outlook" names on that line the options it
// is meant to run with (--addin, --no-explorer, --outlook-version), after those given here.
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/addin_loader.h"
#include "host/command_line.h"
#include "host/mailbox/mailbox_file.h"
#include "host/mailbox/mailbox_file_lock.h"
#include "host/mailbox/unsaved_mailbox.h"
#include "host/run_lock.h"
#include "host/script/addin_commands.h"
#include "host/script/command_bar_commands.h"
#include "host/script/form_catalog.h"
#include "host/script/outlook_commands.h"
#include "host/script/ribbon_commands.h"
#include "host/script/script_runner.h"
#include "host/stale_temporary_files.h"
#include "host/stop_signals.h"
#include "platform/ado/registration.h"
#include "platform/com/registry.h"
#include "platform/forms/desktop.h"
#include "platform/outlook/memory/explorer.h"
#include "platform/outlook/memory/ribbons.h"
#include "platform/outlook/namespace.h"
#include "platform/office/ribbon.h"
#include "platform/redemption/memory/library.h"
#include "platform/win/file_replacement.h"
#include "platform/win/machine.h"

namespace {

// Exit statuses (docs/host-script.md): 0 the script ran to its end, 1 a line failed or an
// `expect` did not see its text (or a setting, or the transcript, did not all reach its file),
// 2 the command line is wrong (an unknown option, a script that cannot be read), 3 the
// stand-in Outlook could not start (sandbox, mailbox, add-in) or the mailbox could not be saved,
// 128 + N ended by signal N.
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

int WrongArguments(const std::string& what) {
  std::cerr << "scribbet-outlook: " << what << "\n";
  PrintUsage(std::cerr);
  return kWrongArguments;
}

// Removes what a save killed in the middle left beside the file; says so, since the person may
// wonder where those files went.
void RemoveStaleTemporaries(const std::filesystem::path& file) {
  for (const auto& removed : host::RemoveStaleTemporaryFiles(file)) {
    std::cerr << "scribbet-outlook: removed " << removed.string()
              << ", left by a save that did not finish\n";
  }
}

// Removes what an install of the add-in's shipped files cut short left in the add-in's folder.
void RemoveStaleInstallTemporaries(win::Machine& machine, const std::filesystem::path& library) {
  std::vector<std::string> names;
  for (const auto& shipped : host::ShippedFiles(library)) names.push_back(shipped.filename());
  for (const std::string& removed :
       host::RemoveStaleInstallTemporaries(machine.Files(), machine.Profile().AppPath(), names)) {
    std::cerr << "scribbet-outlook: removed " << removed
              << ", left by an install that did not finish\n";
  }
}

// The end of every run that got as far as the script: the add-in lets go of Outlook and the
// windows go. What fails here is reported with the transcript, through the runner, which tells
// when it could not be written; the mailbox is still saved after it.
int EndSession(host::AddinLoader& loader, host::ScriptRunner& runner) {
  try {
    loader.DisconnectAll();
    host::ReleaseScriptForms();
    return 0;
  } catch (const std::exception& failure) {
    runner.Print(std::string("at the end, while the add-in was disconnected:\n  ") +
                 failure.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit (ulimit -f) would kill the host at the first write past it, losing the
  // session with its mailbox. Ignored, the write fails as on a full disk: the add-in is told
  // (error 61), and so is the person when the mailbox cannot be saved, or the transcript cut.
  ::signal(SIGXFSZ, SIG_IGN);
  // Likewise a reader of the transcript that went away (the end of a pipe closed): the session
  // goes on to its end and its mailbox is saved; the person is told the transcript is cut.
  ::signal(SIGPIPE, SIG_IGN);
  const std::filesystem::path programFolder = host::ProgramFolder(argv[0]);
  host::Options options;
  try {
    options = host::ParseCommandLine({argv + 1, argv + argc}, programFolder);
  } catch (const host::CommandLineError& wrong) {
    return WrongArguments(wrong.what());
  }
  if (options.help) {
    PrintUsage(std::cout);
    return 0;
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
    std::string firstLine;
    std::getline(file, firstLine);
    file.clear();
    file.seekg(0);
    try {
      host::TakeScriptLineOptions(firstLine, options, programFolder);
    } catch (const host::CommandLineError& wrong) {
      std::cerr << "scribbet-outlook: the first line of " << options.script << ": "
                << wrong.what() << "\n";
      return kWrongArguments;
    }
  }
  // The 2007 and later deliverable unless one was named.
  if (options.addins.empty()) options.addins.push_back(programFolder / "Scribbet_2007.so");
  bool interactive = options.script.empty() && isatty(STDIN_FILENO) != 0;
  // From here on a signal lets the session end as it would at the end of its script.
  host::CatchStopSignals();

  try {
    win::Machine machine(options.sandbox);
    win::SetCurrentMachine(&machine);
    if (options.mailbox.empty()) options.mailbox = options.sandbox / "mailbox.json";
    // Before the script runs: a mailbox that cannot be kept, or that another host holds, stops
    // the start instead of losing the run's changes at the end.
    host::CheckMailboxFileCanBeSaved(options.mailbox);
    // Likewise the settings: the add-in's settings are never refused during the session.
    machine.Settings().CheckCanBeSaved();
    const host::MailboxFileLock mailboxLock(options.mailbox);
    RemoveStaleTemporaries(options.mailbox);
    // The settings and the add-in's folder are shared by every host on the sandbox: their
    // leftovers are removed only when no other host is running on it. The run lock is held
    // to the end of the run, so that a host starting later knows this one runs.
    const std::filesystem::path settingsFile = machine.Settings().File();
    const host::RunLock runLock(win::LinkTarget(settingsFile).string() + ".lock", [&] {
      RemoveStaleTemporaries(settingsFile);
      for (const auto& addin : options.addins) RemoveStaleInstallTemporaries(machine, addin);
    });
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
    runner.StopWhen([] { return host::StopSignal() != 0; });
    runner.AddCommands(host::OutlookCommands(runner, outlook));
    runner.AddCommands(host::CommandBarCommands(runner, outlook));
    host::AddinLoader loader;
    for (const auto& addin : options.addins) loader.Register(addin);
    // The add-ins as Outlook holds them: their ribbons are served once they have connected, and
    // the script's `addin` commands untick and tick them.
    const auto addins = std::make_shared<host::AddinSession>(loader, outlook);
    runner.AddCommands(host::RibbonCommands(runner, addins));
    runner.AddCommands(host::AddinCommands(addins));
    // Outlook starting: what the add-in shows as it connects is answered by the script's first
    // lines, and a failure there is the script's, ending the run as a failing line does.
    const auto startOutlook = [&] {
      // Outlook starts with its main window on the Inbox, unless started without one.
      if (!options.noExplorer) {
        outlook->ExplorerWindows()->Open(
            outlook->GetNamespace("MAPI")->GetDefaultFolder(outlook::olFolderInbox));
      }
      loader.ConnectAll(outlook);
      // Outlook asks the first connected add-in that has the ribbon interface for its ribbons.
      addins->ServeRibbons();
      outlook->Startup().Raise();
    };
    int status = runner.Run(startOutlook);
    if (EndSession(loader, runner) != 0 && status == 0) status = 1;
    const std::string transcriptFailure = runner.OutputFailure();
    // The session's mailbox made into its text once, for its file and, should that save fail,
    // for a new file of its own.
    std::string mailboxText;
    std::string whyNoText;
    try {
      mailboxText = host::SaveMailbox(*outlook);
    } catch (const std::exception& failure) {
      whyNoText = failure.what();
    }
    bool mailboxSaved = true;
    try {
      if (!whyNoText.empty()) {
        // What is wrong with the file itself is told first, as the save tells it.
        host::CheckMailboxFileCanBeSaved(options.mailbox);
        throw std::runtime_error(whyNoText);
      }
      host::SaveMailboxFile(mailboxText, options.mailbox);
    } catch (const std::exception& failure) {
      std::cerr << "scribbet-outlook: " << failure.what() << "\n";
      mailboxSaved = false;
      // What the person did in the session is kept all the same, in a new file of its own.
      const auto unsaved =
          whyNoText.empty()
              ? host::WriteUnsavedMailbox(mailboxText, options.mailbox, options.sandbox)
              : host::UnsavedMailbox{{}, whyNoText};
      if (!unsaved.file.empty()) {
        std::cerr << "scribbet-outlook: the session's mailbox was written to "
                  << unsaved.file.string() << " instead\n";
      } else {
        std::cerr << "scribbet-outlook: nor could the session's mailbox be written to a new file ("
                  << unsaved.why << "): the session's changes to it are lost\n";
      }
    }
    win::SetCurrentMachine(nullptr);
    // A setting the file did not take counted for the session; the user still has to know,
    // also when the mailbox could not be saved either.
    if (const std::string failure = machine.Settings().SaveFailure(); !failure.empty()) {
      std::cerr << "scribbet-outlook: settings: " << failure << "\n";
      if (status == 0) status = 1;
    }
    // A transcript cut short (a full disk, a file-size limit, a reader gone) is no record of
    // the session: whoever reads it must know, as for a setting the file did not take.
    if (!transcriptFailure.empty()) {
      std::cerr << "scribbet-outlook: cannot write the transcript to standard output: "
                << transcriptFailure << "\n";
      if (status == 0) status = 1;
    }
    if (!mailboxSaved) return kCannotStart;
    if (const int signal = host::StopSignal(); signal != 0) {
      std::cerr << "scribbet-outlook: stopped by " << host::StopSignalName(signal)
                << ": the add-in was disconnected and the mailbox saved\n";
      return 128 + signal;
    }
    return status;
  } catch (const std::exception& failure) {
    // The script's own failures are caught by the runner: this is the program that could not
    // start (or save the mailbox), told apart from a failing script.
    std::cerr << "scribbet-outlook: " << failure.what() << "\n";
    return kCannotStart;
  }
}
