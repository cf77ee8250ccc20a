/*
 * Tracks the current add-in instance in a file-local pointer; two guards swap it in and restore
 * the previous one, so nested guards unwind innermost first.
 */
#include "shell/instance_state.h"

namespace shell {

namespace {
AddinInstance* gCurrent = nullptr;
}

AddinInstance& CurrentInstance() {
  static AddinInstance processInstance;
  return gCurrent != nullptr ? *gCurrent : processInstance;
}

AddinInstance& AddinInstance::WordSide() {
  // Made on first request and owned by this instance, so it lives as long as this instance does.
  if (!wordSide_) wordSide_ = std::make_unique<AddinInstance>();
  return *wordSide_;
}

EnteredInstance::EnteredInstance(AddinInstance& instance) : previous_(gCurrent) {
  gCurrent = &instance;
}
EnteredInstance::~EnteredInstance() { gCurrent = previous_; }

ScopedAddinInstance::ScopedAddinInstance() : previous_(gCurrent) { gCurrent = &instance_; }
ScopedAddinInstance::~ScopedAddinInstance() { gCurrent = previous_; }

}  // namespace shell
