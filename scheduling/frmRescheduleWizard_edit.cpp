#include "scheduling/frmRescheduleWizard.h"

void frmRescheduleWizard::EditRecord(vb::Long /*index*/) {}
