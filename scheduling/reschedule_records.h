// The appointment records of the reschedule wizard, where the appointment editor reads and
// writes the record it edits for that wizard.
#pragma once

#include "process/appointment_record.h"

AppointmentRecords& RescheduleWizardRecords();
