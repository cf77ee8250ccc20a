#include "process/frmProcEvent.h"

#include "shell/instance_state.h"

namespace {

struct State {
  std::shared_ptr<frmProcEvent> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

}  // namespace

std::shared_ptr<frmProcEvent> ProcEventWindow() {
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmProcEvent>();
  return instance;
}
