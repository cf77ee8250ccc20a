// The host program run from a test: a sandbox of its own (with a mailbox of the test's making),
// the command line that runs the host there, what it answered and printed, and the files it
// left.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "child_process.h"

namespace test_support {

// A sandbox folder of its own for each call, not made yet.
inline std::filesystem::path NewSandbox() {
  static int runs = 0;
  return std::filesystem::temp_directory_path() /
         ("scribbet-host-test-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
}

// A new sandbox whose mailbox file is the one given; the caller removes it.
inline std::filesystem::path SandboxWithMailbox(const nlohmann::ordered_json& mailbox) {
  auto sandbox = NewSandbox();
  std::filesystem::create_directories(sandbox);
  std::ofstream(sandbox / "mailbox.json") << mailbox.dump(2);
  return sandbox;
}

// The mailbox's folder of that name in its first store's root.
inline nlohmann::ordered_json& RootFolderNamed(nlohmann::ordered_json& mailbox,
                                               std::string_view name) {
  for (auto& folder : mailbox["stores"][0]["root"]["folders"]) {
    if (folder["name"] == name) return folder;
  }
  throw std::logic_error("the sample mailbox has no folder " + std::string(name));
}

// Runs a shell command line: its exit status and its error output with its output.
inline ChildRun RunCommand(const std::string& commandLine) {
  const std::string command = commandLine + " 2>&1";
  ChildRun result{0, {}};
  FILE* pipe = ::popen(command.c_str(), "r");
  std::array<char, 512> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) result.output += buffer.data();
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// The command line that runs the host program on the sandbox with the arguments, never for
// longer than a minute.
inline std::string HostCommandLine(const std::filesystem::path& program,
                                   const std::filesystem::path& sandbox,
                                   const std::string& arguments) {
  return "timeout 60 " + program.string() + " --sandbox " + sandbox.string() + " " + arguments;
}

// The command line that runs the host on the sandbox with the arguments, never for longer than
// a minute.
inline std::string HostCommandLine(const std::filesystem::path& sandbox,
                                   const std::string& arguments) {
  return HostCommandLine(SCRIBBET_HOST_PROGRAM, sandbox, arguments);
}

// Runs the host on the sandbox, which it keeps; never for longer than a minute.
inline ChildRun RunHostIn(const std::filesystem::path& sandbox, const std::string& arguments) {
  return RunCommand(HostCommandLine(sandbox, arguments));
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace test_support
