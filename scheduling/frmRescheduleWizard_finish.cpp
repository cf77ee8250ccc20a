// The reschedule wizard's Finish: every record of the range is written to its appointment, or
// the appointment deleted when its row was removed, and a summary says what was done.
#include <exception>
#include <string>

#include "platform/forms/constants.h"
#include "platform/outlook/application.h"
#include "platform/outlook/item.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/date_parse.h"
#include "platform/vb/error.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/text.h"
#include "process/process_dates.h"
#include "scheduling/frmRescheduleWizard.h"
#include "scheduling/reschedule_texts.h"
#include "shell/shell_globals.h"

namespace {

// The record's date at its time; a text that does not read has been reported by GetDate and
// fails the row.
vb::Date DateAt(const std::string& date, const std::string& time) {
  const auto when = modProcess::GetDate(vb::DateValue(date), time);
  if (!when) vb::Raise(vb::kTypeMismatch);
  return *when;
}

bool Differs(const AppointmentRecord& record) {
  return record.strOldStartDate != record.strStartDate ||
         record.strOldStartTime != record.strStartTime ||
         record.strOldEndDate != record.strEndDate || record.strOldEndTime != record.strEndTime;
}

}  // namespace

void frmRescheduleWizard::Finish() {
  scheduling::RescheduleOutcome outcome;
  outcome.shiftDays = lngShiftDays;
  outcome.direction = strShiftDirection;
  outcome.notesGiven = !vb::Trim(txtNotes.Text()).empty();

  const auto mapi = shell::Data().gOutlookApp->GetNamespace("MAPI");
  for (vb::Long index = arrAppointments.LBound(); index <= arrAppointments.UBound(); ++index) {
    const AppointmentRecord& record = arrAppointments(index);
    // One appointment that cannot be fetched, deleted or saved must not keep the others from
    // being rescheduled: it is named in the summary.
    try {
      const auto appointment = mapi->GetItemFromID(record.strApptEntryID, record.strApptStoreID);
      if (!appointment) vb::Raise(vb::kObjectNotSet);
      if (record.blnDeleted) {
        Hide();
        appointment->Delete();
        ++outcome.deleted;
        continue;
      }
      // Both times are read before the item is touched, so a row that fails leaves its
      // appointment as it was.
      const vb::Date start = DateAt(record.strStartDate, record.strStartTime);
      const vb::Date end = DateAt(record.strEndDate, record.strEndTime);
      appointment->SetStart(start);
      const bool changed = Differs(record);
      appointment->SetEnd(end);
      appointment->SetAllDayEvent(record.blnAllDayEvent);
      appointment->SetSubject(record.strSubject);
      appointment->SetBody(record.strNotes);
      appointment->Save();
      if (changed) ++outcome.changed;
      ++outcome.updated;
    } catch (const std::exception&) {
      outcome.failed.push_back(record.strSubject);
    }
  }

  Hide();
  Show(forms::vbModeless);
  const std::string summary = scheduling::RescheduleSummary(outcome);
  if (!summary.empty()) {
    vb::MsgBox(summary, vb::vbInformation, "Reschedule Completed - " + shell::AppTitle());
  }
  Unload();
}
