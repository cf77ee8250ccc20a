// Feeds arbitrary text to the host's script language as a script file: the words are split,
// the arguments read and each line carried out on a fresh stand-in desktop and the sample
// mailbox, with no add-in and no forms, so nothing can wait on a person. No crash, no hang, the
// runner answers 0 or 1, and a refused line is always reported with its number.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "host/addin_loader.h"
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
    status = runner.Run();
  }
  Check(status == 0 || status == 1);
  if (status == 1) {
    const std::size_t reported = ReportedLine(output.str());
    Check(reported >= 1 && reported <= lines);
  }
  return 0;
}
