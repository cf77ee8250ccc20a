// The scheduling wizard's result list once it is filled: the Edit rule, Delete, and editing a
// row in the appointment editor, after which the row is written afresh and sorted into place.
#include <optional>
#include <string>

#include "platform/forms/constants.h"
#include "platform/vb/date_parse.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/text.h"
#include "process/process_dates.h"
#include "process/process_error_report.h"
#include "scheduling/date_texts.h"
#include "scheduling/frmEditApptDetails.h"
#include "scheduling/frmWizard.h"
#include "scheduling/result_rows.h"
#include "shell/basError.h"
#include "shell/shell_globals.h"

void frmWizard::DisableEnableEdit() {
  basError::TraceCall("DisableEnableEdit", 0);
  try {
    auto& rows = lstViewEvents.ListItems();
    const int count = rows.Count();
    if (count == 0) {
      cmdEdit.SetEnabled(false);
      return;
    }
    int selected = 0;
    for (int row = 1; row <= count && selected < 2; ++row) {
      if (rows.Item(row)->Selected()) ++selected;
    }
    cmdEdit.SetEnabled(selected < 2);
  } catch (const std::exception&) {
    basError::TraceCall("DisableEnableEdit_Error", 10000);
    modProcess::ReportProcessError(vb::CurrentError(), "frmWizard.DisableEnableEdit");
  }
}

void frmWizard::cmdDelete_Click() {
  auto& rows = lstViewEvents.ListItems();
  if (rows.Count() == 0) {
    cmdDelete.SetEnabled(false);
    cmdEdit.SetEnabled(false);
    return;
  }
  // Asked even with no row selected: Yes then removes nothing.
  const int answer =
      vb::MsgBox("Are you sure you want to delete the selected item(s)?",
                 vb::vbYesNo + vb::vbInformation, "Confirm delete - " + shell::AppTitle());
  if (answer == vb::vbYes) {
    // From the last row up, so that removing a row moves none still to be looked at. The
    // record stays in the run, marked: Finish creates no appointment for it.
    for (int row = rows.Count(); row >= 1; --row) {
      const auto item = rows.Item(row);
      if (!item->Selected()) continue;
      arrAppointments(scheduling::RecordIndexOf(*item)).blnDeleted = true;
      rows.Remove(row);
    }
  }
  if (rows.Count() == 0) {
    cmdDelete.SetEnabled(false);
    cmdEdit.SetEnabled(false);
  } else {
    lstViewEvents.SetFocus();
  }
}

void frmWizard::lstViewEvents_DblClick() {
  if (lstViewEvents.ListItems().Count() == 0) return;
  // With rows but none selected there is nothing to edit.
  const auto row = lstViewEvents.SelectedItem();
  if (!row) return;
  const vb::Long index = scheduling::RecordIndexOf(*row);
  OpenEditorOn(index);
  // Saved or cancelled, the row is written afresh from its record.
  RebuildRow(*row, index);
}

void frmWizard::OpenEditorOn(vb::Long index) {
  const auto editor = EditApptDetailsWindow();
  editor->Load();
  editor->blnReschedule = false;
  // Set before the all-day box: ticking it reads the record back through this index.
  editor->lngArrIndx = index;
  const AppointmentRecord record = arrAppointments(index);
  editor->txtSubject.SetText(record.strSubject);
  editor->txtID.SetText(record.strID);
  editor->txtStartDate.SetText(scheduling::WeekdayDateText(vb::CDate(record.strStartDate)));
  editor->dtmStartDate = vb::DateValue(record.strStartDate);
  editor->cboStartTime.SetText(record.strStartTime);
  editor->txtEndDate.SetText(scheduling::WeekdayDateText(vb::CDate(record.strEndDate)));
  editor->cboEndTime.SetText(record.strEndTime);
  SetCheckFromText(editor->chkAllDayEvent, record.blnAllDayEvent ? "True" : "False",
                   forms::vbUnchecked);
  editor->txtNotes.SetText(record.strNotes);
  editor->Show(forms::vbModal);
}

void frmWizard::RebuildRow(forms::ListItem& row, vb::Long index) {
  const AppointmentRecord& record = arrAppointments(index);
  const std::optional<vb::Date> start = scheduling::RecordStart(record);
  // A start that does not read has been told to the person; the row stays as it was.
  if (!start) return;
  scheduling::RebuildResultRow(lstViewEvents, row, record, *start);
  // A changed row text does not move the row by itself: sorting again puts it in its place.
  lstViewEvents.SetSorted(true);
}

void frmWizard::SetCheckFromText(forms::CheckBox& box, const std::string& text, int defaultValue) {
  if (vb::UCase(text) == "TRUE") {
    box.SetValue(forms::vbChecked);
  } else if (vb::UCase(text) == "FALSE") {
    box.SetValue(forms::vbUnchecked);
  } else {
    box.SetValue(defaultValue);
  }
}
