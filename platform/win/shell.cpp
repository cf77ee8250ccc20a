/*
 * Carries out the shell's open verb and HTML Help against the machine's file system. Each success
 * is added to the opened list and written to the transcript. ShellOpen takes any text shaped like
 * a URL without looking further, but a path must name an existing file or folder. HtmlHelp splits
 * the help text at "::", opens the compiled help file and settles the page before it records
 * anything.
 */
#include "platform/win/shell.h"

#include <optional>

#include "platform/transcript/transcript.h"
#include "platform/win/compiled_help.h"

namespace win {

namespace {

// A URL starts with a scheme of two or more letters (one letter is a drive) and a colon.
bool IsUrl(std::string_view target) {
  const std::size_t colon = target.find(':');
  // A colon at index 0 or 1 fails the test, so "C:\x", whose colon is at 1, is never taken for a
  // URL.
  if (colon == std::string_view::npos || colon < 2) return false;
  for (std::size_t i = 0; i < colon; ++i) {
    const char c = target[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // Only a letter may come first; digits, "+", "-" and "." count only after it, so "2x:" is not
    // a URL but "ms-help:" is.
    const bool allowed =
        letter || (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
    if (!allowed) return false;
  }
  return true;
}

}  // namespace

bool Shell::Exists(std::string_view path) const {
  return files_.FileExists(path) || files_.FolderExists(path);
}

int Shell::ShellOpen(std::string_view target) {
  if (!IsUrl(target) && !Exists(target)) return kShellFileNotFound;
  opened_.push_back(Opened{"open", std::string(target), 0, {}});
  transcript::Record("open", std::string(target));
  return kShellOpened;
}

long Shell::HtmlHelp(std::string_view helpFile, int command, std::string_view topic) {
  const std::size_t separator = helpFile.find("::");
  const std::string file(helpFile.substr(0, separator));
  std::string page(topic);
  // A topic passed apart wins over one after "::". For "a.chm::/b.htm" with no topic the page is
  // "/b.htm", and its leading slash is dropped next.
  if (page.empty() && separator != std::string_view::npos) page = helpFile.substr(separator + 2);
  if (page.starts_with('/')) page.erase(0, 1);

  std::optional<CompiledHelp> help;
  // Opening is tried only for a file that exists, and a failed open also leaves help empty; both
  // cases record "missing FILE".
  if (files_.FileExists(file)) help = CompiledHelp::Open(files_.HostPath(file));
  if (!help) {
    transcript::Record("help", "missing " + file);
    return 0;
  }
  if (page.empty()) page = help->StartPage();
  if (!page.empty() && !help->HasPage(page)) {
    transcript::Record("help", "missing " + file + "::/" + page);
    return 0;
  }
  opened_.push_back(Opened{"help", std::string(helpFile), command, page});
  transcript::Record("help", page.empty() ? file : file + "::/" + page);
  return 1;
}

}  // namespace win
