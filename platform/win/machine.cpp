#include "platform/win/machine.h"

#include <stdlib.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/vb/error.h"
#include "platform/win/name_match.h"
#include "platform/win/windows_path.h"

namespace win {

namespace {

Machine* current = nullptr;

std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "scribbet-machine-XXXXXX");
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
  }
  return pattern;
}

std::filesystem::path Prepared(std::filesystem::path sandbox) {
  std::filesystem::create_directories(sandbox);
  return sandbox;
}

// The entry of the folder with the name, without letter case as Windows finds it.
std::filesystem::path EntryNamed(const std::filesystem::path& folder, const std::string& name) {
  std::error_code ignored;
  if (std::filesystem::exists(std::filesystem::symlink_status(folder / name, ignored))) {
    return folder / name;
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    if (EqualsIgnoringCase(entry.path().filename().string(), name)) return entry.path();
  }
  return folder / name;
}

// The entry, named as Windows and the sandbox see it, when it is a link: it leads out of the
// sandbox or nowhere; empty when it is no link.
std::string LinkBlamed(const WindowsPath& reached, const std::filesystem::path& entry) {
  std::error_code ignored;
  if (!std::filesystem::is_symlink(entry, ignored)) return {};
  return reached.Text() + " (" + entry.string() + ") is a link that leads " +
         (std::filesystem::exists(entry, ignored) ? "out of the sandbox" : "nowhere");
}

// Why the sandbox finds no path to a Windows folder: the link on its way that leads out of
// the sandbox or nowhere, named as Windows and the sandbox see it; empty when no link is to
// blame.
std::string LinkOnTheWay(const FileSystem& files, const std::string& folder) {
  try {
    WindowsPath reached = ParseWindowsPath(folder);
    const std::vector<std::string> names = std::move(reached.names);
    reached.names.clear();
    std::filesystem::path host;
    try {
      host = files.HostPath(reached.Text());
    } catch (const vb::Error&) {
      // The drive's own folder in the sandbox may be the link.
      return LinkBlamed(reached, files.Root(reached));
    }
    for (const std::string& name : names) {
      reached.names.push_back(name);
      try {
        host = files.HostPath(reached.Text());
        continue;
      } catch (const vb::Error&) {
      }
      return LinkBlamed(reached, EntryNamed(host, name));
    }
  } catch (const vb::Error&) {
  }
  return {};
}


}  // namespace

Machine::Machine(std::filesystem::path sandbox)
    : sandbox_(Prepared(std::move(sandbox))),
      files_(sandbox_),
      settings_(sandbox_ / "settings.json"),
      shell_(files_) {
  CreateProfileFolders();
}

void Machine::CreateProfileFolders() {
  const std::string folders[] = {profile_.ApplicationData(), profile_.LocalApplicationData(),
                                 profile_.Documents(), profile_.TempFolder(), profile_.AppPath()};
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    std::filesystem::path host;
    try {
      host = files_.HostPath(folder);
    } catch (const vb::Error& error) {
      // "Path not found" alone would leave the person guessing which folder, and why.
      const std::string link =
          error.Number() == vb::kPathNotFound ? LinkOnTheWay(files_, folder) : std::string();
      if (link.empty()) throw;
      throw std::runtime_error("the profile folder " + folder + " is refused: " + link);
    }
    std::filesystem::create_directories(host);
  }
}

Machine& CurrentMachine() {
  if (current == nullptr) throw std::logic_error("no win::Machine is installed");
  return *current;
}

Machine* SetCurrentMachine(Machine* machine) {
  Machine* previous = current;
  current = machine;
  return previous;
}

ScopedMachine::ScopedMachine()
    : folder_(MakeTemporaryFolder()), machine_(std::make_unique<Machine>(folder_)) {
  previous_ = SetCurrentMachine(machine_.get());
}

ScopedMachine::~ScopedMachine() {
  SetCurrentMachine(previous_);
  machine_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace win
