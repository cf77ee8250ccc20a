// A second file with module data of its own in its unnamed namespace, under the same name as
// the data of instance_state_test.cpp: the two must never be taken for one another.
#include "shell/instance_state.h"

namespace {
struct State {
  long long otherUnitValue = 2;
};
}  // namespace

long long& OtherUnitModuleValue() {
  return shell::ModuleState<State>().otherUnitValue;
}
