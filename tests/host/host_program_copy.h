// The host program with everything it loads, copied into a temporary folder of its own that
// every user may reach: for the tests that run the host as another user, who may not reach the
// build folder (a checkout in the superuser's home, or in any folder closed to others).
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "host/addin_loader.h"
#include "host_program_support.h"

namespace test_support {

class HostProgramCopy {
 public:
  // Copies the program, the platform library it is linked with, the libraries beside it (the
  // deliverables, which it finds there) and the files that ship beside those (the help files,
  // the introduction message, the Word template); raises std::filesystem::filesystem_error when
  // it cannot.
  HostProgramCopy() : folder_(NewFolder()) {
    const std::filesystem::path program = SCRIBBET_HOST_PROGRAM;
    CopyIn(program);
    CopyIn(SCRIBBET_PLATFORM_LIBRARY);
    for (const auto& entry : std::filesystem::directory_iterator(program.parent_path())) {
      if (!entry.is_regular_file() || entry.path().extension() != ".so") continue;
      CopyIn(entry.path());
      for (const std::filesystem::path& shipped : host::ShippedFiles(entry.path())) CopyIn(shipped);
    }
  }
  ~HostProgramCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  HostProgramCopy(const HostProgramCopy&) = delete;
  HostProgramCopy& operator=(const HostProgramCopy&) = delete;

  // The command line that runs the copy on the sandbox with the arguments, as HostCommandLine
  // runs the program itself. The copy's libraries come first: the program's own search path
  // names the build folder, which the other user may not reach.
  std::string CommandLine(const std::filesystem::path& sandbox,
                          const std::string& arguments) const {
    return "LD_LIBRARY_PATH=" + folder_.string() + " " +
           HostCommandLine(folder_ / std::filesystem::path(SCRIBBET_HOST_PROGRAM).filename(),
                           sandbox, arguments);
  }

 private:
  // A new folder under the temporary folder, readable and searchable by every user.
  static std::filesystem::path NewFolder() {
    std::string name =
        (std::filesystem::temp_directory_path() / "scribbet-host-copy-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr || ::chmod(name.c_str(), 0755) != 0) {
      throw std::filesystem::filesystem_error("cannot make a folder for the host's copy", name,
                                              std::error_code(errno, std::generic_category()));
    }
    return name;
  }

  // The file's copy in the folder, with its permissions; once only.
  void CopyIn(const std::filesystem::path& file) const {
    std::filesystem::copy_file(file, folder_ / file.filename(),
                               std::filesystem::copy_options::skip_existing);
  }

  const std::filesystem::path folder_;
};

}  // namespace test_support
