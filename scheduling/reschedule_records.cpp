/*
 * Reaches the reschedule wizard window's records through its accessor, handing back a reference.
 */
#include "scheduling/reschedule_records.h"

#include "scheduling/frmRescheduleWizard.h"

AppointmentRecords& RescheduleWizardRecords() { return RescheduleWizardWindow()->Appointments(); }
