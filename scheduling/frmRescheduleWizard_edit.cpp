// The reschedule wizard's side of the appointment editor: opening it on one record, and the
// named field access through which it reads and writes that record.
#include <string>

#include "engine/sharing_switch.h"
#include "platform/forms/constants.h"
#include "platform/vb/date_parse.h"
#include "scheduling/date_texts.h"
#include "scheduling/frmEditApptDetails.h"
#include "scheduling/frmRescheduleWizard.h"
#include "scheduling/named_record_fields.h"

void frmRescheduleWizard::Set_arrAppointments_Values(vb::Long lngIndex, std::string_view vField,
                                                     const scheduling::FieldValue& vData) {
  scheduling::SetRecordField(arrAppointments, lngIndex, vField, vData);
}

std::string frmRescheduleWizard::Get_arrAppointments_Values(vb::Long lngIndex,
                                                            std::string_view vField) const {
  return scheduling::GetRecordField(arrAppointments, lngIndex, vField);
}

void frmRescheduleWizard::EditRecord(vb::Long index) {
  const auto editor = EditApptDetailsWindow();
  editor->Load();
  // The notes belong to the appointments and the run's ID is not shown here.
  editor->txtNotes.SetLocked(true);
  editor->blnReschedule = true;
  editor->txtID.SetVisible(false);
  editor->id.SetVisible(false);
  // Both set before any box is filled: the all-day box reads the record back.
  editor->lngArrIndx = index;

  const AppointmentRecord& record = arrAppointments(index);
  editor->txtSubject.SetText(record.strSubject);
  editor->txtID.SetText(record.strID);
  editor->txtStartDate.SetText(scheduling::WeekdayDateText(vb::DateValue(record.strStartDate)));
  editor->dtmStartDate = vb::DateValue(record.strStartDate);
  editor->cboStartTime.SetText(record.strStartTime);
  editor->txtEndDate.SetText(scheduling::WeekdayDateText(vb::DateValue(record.strEndDate)));
  editor->cboEndTime.SetText(record.strEndTime);
  basGlobals::SetCheckBox(record.blnAllDayEvent ? "True" : "False", editor->chkAllDayEvent,
                          forms::vbUnchecked);
  editor->txtNotes.SetText(record.strNotes);
  editor->Show(forms::vbModal);
}
