// The host program running as a child process on its own sandbox, its lines written to it
// through a pipe as a person's session, everything it prints read back: for the tests of what
// happens while a host runs (a signal, another host starting beside it).
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace test_support {

// The host on its own sandbox, its lines written to it through a pipe as a person's session,
// everything it prints read back.
class RunningHost {
 public:
  explicit RunningHost(const std::vector<std::string>& arguments) {
    int input[2];
    int output[2];
    // Not passed on to the hosts started after this one: one holding this one's input open
    // would keep it from ever seeing its end.
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(input[0], STDIN_FILENO);
      ::dup2(output[1], STDOUT_FILENO);
      ::dup2(output[1], STDERR_FILENO);
      for (int descriptor : {input[0], input[1], output[0], output[1]}) ::close(descriptor);
      std::vector<char*> argv{const_cast<char*>(SCRIBBET_HOST_PROGRAM)};
      for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      ::execv(SCRIBBET_HOST_PROGRAM, argv.data());
      ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    input_ = input[1];
    output_ = output[0];
  }
  ~RunningHost() {
    if (input_ >= 0) ::close(input_);
    if (output_ >= 0) ::close(output_);
    if (pid_ > 0 && status_ == kRunning) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  RunningHost(const RunningHost&) = delete;
  RunningHost& operator=(const RunningHost&) = delete;

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }

  void Write(const std::string& lines) {
    ASSERT_EQ(::write(input_, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  }

  // The end of the session's input, as Ctrl-D at a terminal.
  void CloseInput() {
    ::close(input_);
    input_ = -1;
  }

  // Reads what the host prints until the text appears, the output ends or half a minute passes;
  // true when the text appeared.
  bool ReadUntil(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (printed_.find(text) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd ready{output_, POLLIN, 0};
      if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
      char buffer[4096];
      const ssize_t got = ::read(output_, buffer, sizeof buffer);
      if (got <= 0) return false;
      printed_.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
  }

  // The exit status once the host ended (reading what it printed on the way); -1 when it did
  // not end within half a minute, or was killed by a signal.
  int Wait() {
    ReadUntil(std::string(1, '\0'));  // never printed: reads to the end of the output
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) return -1;
      ::usleep(10'000);
    }
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return status_;
  }

  const std::string& Printed() const { return printed_; }

 private:
  static constexpr int kRunning = -2;
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int status_ = kRunning;
  std::string printed_;
};

}  // namespace test_support
