#include "platform/win/machine.h"

#include <stdlib.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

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
    if (!folder.empty()) std::filesystem::create_directories(files_.HostPath(folder));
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
