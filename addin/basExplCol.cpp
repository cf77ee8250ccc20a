#include "addin/basExplCol.h"

#include <string>

#include "platform/vb/error.h"
#include "shell/instance_state.h"

basExplCol::State& basExplCol::Data() {
  return shell::ModuleState<State>();
}

void basExplCol::KillExpl(vb::Integer key, std::shared_ptr<ExplorerWrap>& wrapper) {
  auto& wrappers = Data().gExplorerWrappers;
  const std::string keyText = std::to_string(key);
  if (wrappers.Item(keyText) != wrapper) vb::Raise(1, "Unexpected Error in KillExpl");
  wrappers.Remove(keyText);
  wrapper.reset();
}
