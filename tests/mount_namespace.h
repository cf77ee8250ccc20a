// Tests that mount do it in a mount namespace of their own: a forked child unshares its mounts
// and makes every one of them private, so that nothing it mounts reaches the machine's
// namespace, and all of it goes with the child, also when the child crashes or is killed.
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>

namespace test_support {

// Runs the call in such a child and returns what it returned there (a report of what it saw),
// or "child failed" when the child did not end normally. None where the system does not let a
// process have mounts of its own (unshare not permitted).
inline std::optional<std::string> InPrivateMountNamespace(
    const std::function<std::string()>& call) {
  constexpr int kNotPermitted = 77;
  int channel[2];
  if (::pipe(channel) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      ::_exit(kNotPermitted);
    }
    const std::string report = call();
    const char* at = report.data();
    std::size_t left = report.size();
    while (left > 0) {
      const ssize_t written = ::write(channel[1], at, left);
      if (written <= 0) break;
      at += written;
      left -= static_cast<std::size_t>(written);
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string report;
  char buffer[512];
  for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    report.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNotPermitted) return std::nullopt;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? report : "child failed";
}

}  // namespace test_support
