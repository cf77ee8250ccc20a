/*
 * Hands out this add-in instance's Quillset State from the shell's per-instance module storage.
 */
#include "engine/quillset_state.h"

#include "shell/instance_state.h"

namespace Quillset {

State& Data() {
  return shell::ModuleState<State>();
}

}  // namespace Quillset
