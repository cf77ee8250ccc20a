#include "scheduling/reschedule_records.h"

#include "shell/instance_state.h"

namespace {

struct State {
  AppointmentRecords records;
};
State& Data() { return shell::ModuleState<State>(); }

}  // namespace

AppointmentRecords& RescheduleWizardRecords() { return Data().records; }
