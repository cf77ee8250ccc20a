// A forked child process for the tests that must run something apart from themselves: with a
// limit, in a namespace of its own, as another user or with its output sent elsewhere. The
// child writes to a pipe; the test reads all of it and waits for the child's end.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

namespace test_support {

// What a child did: its exit status (128 + N when a signal N ended it, -1 when it never ran)
// and what it wrote to the pipe.
struct ChildRun {
  int status;
  std::string output;
};

// Writes all of the text to the descriptor, as far as it takes it.
inline void WriteAll(int descriptor, const std::string& text) {
  const char* at = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(descriptor, at, left);
    if (written <= 0) break;
    at += written;
    left -= static_cast<std::size_t>(written);
  }
}

// Forks a child that runs `child` with the writing end of the pipe; `child` ends the process
// itself (_exit or exec), never returns. Reads what the child wrote to the end, then waits.
inline ChildRun RunInChild(const std::function<void(int channel)>& child) {
  int channel[2];
  if (::pipe(channel) != 0) return {-1, "no pipe"};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(channel[0]);
    child(channel[1]);
    ::_exit(127);
  }
  ::close(channel[1]);
  ChildRun run{-1, {}};
  char buffer[512];
  for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    run.output.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(channel[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.status = 128 + WTERMSIG(status);
  return run;
}

// Runs the call in a child and returns what it returned there (a report of what it saw), or
// "child failed" when the child did not end normally.
inline std::string ReportFromChild(const std::function<std::string()>& call) {
  const ChildRun run = RunInChild([&](int channel) {
    WriteAll(channel, call());
    ::_exit(0);
  });
  return run.status == 0 ? run.output : "child failed";
}

// Runs the shell command line in a child once `prepare` succeeded there (exit status 126 when
// it did not); its output with its error output.
inline ChildRun RunShellInChild(const std::string& commandLine,
                                const std::function<bool()>& prepare) {
  return RunInChild([&](int channel) {
    ::dup2(channel, STDOUT_FILENO);
    ::dup2(channel, STDERR_FILENO);
    ::close(channel);
    if (!prepare()) ::_exit(126);
    ::execl("/bin/sh", "sh", "-c", commandLine.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  });
}

}  // namespace test_support
