#include "shell/instance_state.h"

namespace shell {

namespace {
AddinInstance* gCurrent = nullptr;
}

AddinInstance& CurrentInstance() {
  static AddinInstance processInstance;
  return gCurrent != nullptr ? *gCurrent : processInstance;
}

ScopedAddinInstance::ScopedAddinInstance() : previous_(gCurrent) { gCurrent = &instance_; }
ScopedAddinInstance::~ScopedAddinInstance() { gCurrent = previous_; }

}  // namespace shell
