// The program itself: it loads the add-in through its registration, runs a script file and
// answers with the script's exit status.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Result {
  int status;
  std::string output;
};

Result RunHost(const std::string& arguments) {
  static int runs = 0;
  auto sandbox =
      std::filesystem::temp_directory_path() /
      ("scribbet-host-test-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
  std::string command = std::string(SCRIBBET_HOST_PROGRAM) + " --sandbox " + sandbox.string() +
                        " " + arguments + " 2>&1";
  Result result{0, {}};
  FILE* pipe = ::popen(command.c_str(), "r");
  std::array<char, 512> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) result.output += buffer.data();
  int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::filesystem::remove_all(sandbox);
  return result;
}

std::string WriteScript(const std::string& text) {
  auto path = std::filesystem::temp_directory_path() /
              ("scribbet-script-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(path) << text;
  return path.string();
}

TEST(HostProgram, RunsTheDemoWithTheAddinConnected) {
  Result result = RunHost(std::string(SCRIBBET_EXAMPLES_DIR) + "/demo.txt");
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find("addin: connected Scribbet.Connect"), std::string::npos);
  EXPECT_NE(result.output.find("addin: disconnected Scribbet.Connect"), std::string::npos);
}

TEST(HostProgram, AnswersOneWhenALineFailsAndTwoForWrongArguments) {
  Result failing = RunHost(WriteScript("expect \"connected\"\nexpect \"never printed\"\n"));
  EXPECT_EQ(failing.status, 1);
  EXPECT_NE(failing.output.find("line 2: expect \"never printed\""), std::string::npos)
      << failing.output;
  EXPECT_EQ(RunHost("--no-such-option").status, 2);
  EXPECT_EQ(RunHost("/no/such/script.txt").status, 2);
}

}  // namespace
