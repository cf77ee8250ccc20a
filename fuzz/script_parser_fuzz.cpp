// Feeds arbitrary text to the host's script language as a script file: its first line is read
// for the options a script may set (and, split into words, as a command line), the words of
// every line are split, the arguments read and each line carried out on a fresh stand-in
// desktop and the sample mailbox, with no add-in and no forms, so nothing can wait on a person.
// Half the inputs start with a question no line could have been written for, as the add-in may
// ask while it connects: the script's first lines answer it. No crash, no hang, the runner
// answers 0 or 1, and a refused line is always reported with its number (or, before any line,
// as at start).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "host/addin_loader.h"
#include "host/command_line.h"
#include "host/mailbox/mailbox_file.h"
#include "host/script/addin_commands.h"
#include "host/script/outlook_commands.h"
#include "host/script/script_error.h"
#include "host/script/script_runner.h"
#include "host/script/tokens.h"
#include "platform/forms/desktop.h"
#include "platform/outlook/memory/explorer.h"
#include "platform/outlook/namespace.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/clock.h"
#include "platform/vb/msgbox.h"
#include "platform/win/machine.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The number of a report "line N: ..." at the start of an output line; 0 when there is none.
std::size_t ReportedLine(const std::string& output) {
  std::size_t at = 0;
  while (at < output.size()) {
    if (output.compare(at, 5, "line ") == 0) {
      std::size_t digits = at + 5;
      std::size_t number = 0;
      while (digits < output.size() && output[digits] >= '0' && output[digits] <= '9' &&
             number < 1000000) {
        number = number * 10 + static_cast<std::size_t>(output[digits++] - '0');
      }
      if (digits > at + 5 && output.compare(digits, 2, ": ") == 0) return number;
    }
    at = output.find('\n', at);
    if (at == std::string::npos) break;
    ++at;
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static win::ScopedMachine machine;
  const std::string script(reinterpret_cast<const char*>(data), size);
  std::size_t lines = 0;
  for (char c : script) lines += c == '\n' ? 1 : 0;
  if (!script.empty() && script.back() != '\n') ++lines;

  // The splitter on its own: it either returns words or refuses an unclosed quote.
  std::istringstream each(script);
  for (std::string line; std::getline(each, line);) {
    try {
      host::SplitWords(line);
    } catch (const host::ScriptError&) {
    }
  }

  // The first line's options, and its words as a command line: taken, or refused in words.
  const std::string firstLine = script.substr(0, script.find('\n'));
  try {
    host::Options options;
    host::TakeScriptLineOptions(firstLine, options, "/program");
  } catch (const host::CommandLineError&) {
  }
  try {
    std::istringstream line(firstLine);
    std::vector<std::string> arguments;
    for (std::string word; line >> word;) arguments.push_back(word);
    host::ParseCommandLine(arguments, "/program");
  } catch (const host::CommandLineError&) {
  }

  transcript::Current().Clear();
  vb::Clock().SetMilliseconds(0);
  forms::ScopedDesktop desktop;
  auto outlook = host::LoadMailbox(host::SampleMailboxJson());
  std::istringstream input(script);
  std::ostringstream output;
  int status = 0;
  {
    host::ScriptRunner runner(input, output);
    runner.AddCommands(host::OutlookCommands(runner, outlook));
    // No add-in is registered: `addin` lines are refused, never left hanging.
    host::AddinLoader loader;
    runner.AddCommands(host::AddinCommands(std::make_shared<host::AddinSession>(loader, outlook)));
    outlook->ExplorerWindows()->Open(
        outlook->GetNamespace("MAPI")->GetDefaultFolder(outlook::olFolderInbox));
    const bool askAtStart = size % 2 == 1;
    status = runner.Run([askAtStart] {
      if (askAtStart) vb::MsgBox("Go to the download page?", vb::vbYesNo, "Wrong version");
    });
  }
  Check(status == 0 || status == 1);
  if (status == 1) {
    const std::size_t reported = ReportedLine(output.str());
    const bool atStart =
        output.str().find("at start, before the script's first line") != std::string::npos;
    Check(atStart || (reported >= 1 && reported <= lines));
  }
  return 0;
}
