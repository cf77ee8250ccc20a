// How a merge lives with failures: a reply or a reply to all goes on past a step that fails,
// without a message, so that the person still gets a message with whatever could be merged; a
// forward stops at the first failure and hands it to the caller.
#pragma once

#include <memory>
#include <utility>

#include "platform/vb/error.h"
#include "platform/vb/failure.h"

namespace basGlobals {

class MergeSteps {
 public:
  explicit MergeSteps(bool skipFailures) : skipFailures_(skipFailures) {}

  bool SkipsFailures() const { return skipFailures_; }

  template <class Step>
  void Run(Step&& step) const {
    if (skipFailures_) {
      vb::PassOver(std::forward<Step>(step));
    } else {
      std::forward<Step>(step)();
    }
  }

  // A test whose failure, when failures are skipped, counts as passed: the steps it guards run.
  template <class Test>
  bool Passes(Test&& test) const {
    if (!skipFailures_) return std::forward<Test>(test)();
    bool passed = true;
    vb::PassOver([&] { passed = std::forward<Test>(test)(); });
    return passed;
  }

 private:
  bool skipFailures_;
};

// The object a step works on; error 91, as a call on nothing raises, when an earlier step that
// should have made it failed.
template <class T>
T& Must(const std::shared_ptr<T>& object) {
  if (!object) vb::Raise(vb::kObjectNotSet);
  return *object;
}

}  // namespace basGlobals
