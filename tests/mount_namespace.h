// Tests that mount do it in a mount namespace of their own: a forked child unshares its mounts
// and makes every one of them private, so that nothing it mounts reaches the machine's
// namespace, and all of it goes with the child, also when the child crashes or is killed.
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

#include "child_process.h"

namespace test_support {

// Runs the call in such a child and returns what it returned there (a report of what it saw),
// or "child failed" when the child did not end normally. None where the system does not let a
// process have mounts of its own (unshare not permitted).
inline std::optional<std::string> InPrivateMountNamespace(
    const std::function<std::string()>& call) {
  constexpr int kNotPermitted = 77;
  const ChildRun run = RunInChild([&](int channel) {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      ::_exit(kNotPermitted);
    }
    WriteAll(channel, call());
    ::_exit(0);
  });
  if (run.status == kNotPermitted) return std::nullopt;
  return run.status == 0 ? run.output : "child failed";
}

}  // namespace test_support
