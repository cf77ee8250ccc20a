// The reschedule wizard's result list: which rows Edit may act on, removing rows, and editing
// one row in the appointment editor.
#include <optional>
#include <string>

#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "process/process_dates.h"
#include "process/process_error_report.h"
#include "scheduling/frmRescheduleWizard.h"
#include "scheduling/modListView.h"
#include "scheduling/reschedule_rows.h"
#include "scheduling/result_rows.h"
#include "shell/basError.h"
#include "shell/shell_globals.h"

namespace {

constexpr long kBlack = 0;

// The record a row stands for: its key is "A" and the record's index.
vb::Long RecordIndex(const forms::ListItem& row) { return vb::CLng(vb::Mid(row.Key(), 2)); }

}  // namespace

void frmRescheduleWizard::DisableEnableEdit() {
  try {
    basError::TraceCall("DisableEnableEdit", 0);
    const auto& items = lstViewEvents.ListItems();
    if (items.Count() == 0) {
      cmdEdit.SetEnabled(false);
      return;
    }
    // Edit works on one row: two selected rows are enough to turn it off.
    int selected = 0;
    for (int row = 1; row <= items.Count() && selected < 2; ++row) {
      if (items.Item(row)->Selected()) ++selected;
    }
    cmdEdit.SetEnabled(selected < 2);
  } catch (...) {
    basError::TraceCall("DisableEnableEdit_Error", 10000);
    modProcess::ReportProcessError(vb::CurrentError(), "frmRescheduleWizard.DisableEnableEdit");
  }
}

void frmRescheduleWizard::cmdDelete_Click() {
  auto& items = lstViewEvents.ListItems();
  bool anySelected = false;
  for (int row = 1; row <= items.Count() && !anySelected; ++row) {
    anySelected = items.Item(row)->Selected();
  }
  if (!anySelected) {
    vb::MsgBox("Select an appointment to delete!", vb::vbOKOnly | vb::vbInformation,
               "No Appointment Selected" + shell::AppTitle());
  } else if (vb::MsgBox("Are you sure you want to delete this item?",
                        vb::vbYesNo | vb::vbQuestion, "Delete Appointment") == vb::vbYes) {
    // From the last row up, so that removing a row moves none still to be looked at.
    for (int row = items.Count(); row >= 1; --row) {
      const auto item = items.Item(row);
      if (!item->Selected()) continue;
      arrAppointments(RecordIndex(*item)).blnDeleted = true;
      items.Remove(row);
    }
  }
  if (items.Count() == 0) {
    cmdDelete.SetEnabled(false);
    return;
  }
  cmdDelete.SetEnabled(true);
  lstViewEvents.SetSelectedItem(items.Item(1));
  lstViewEvents.SetHideSelection(false);
}

void frmRescheduleWizard::lstViewEvents_DblClick() {
  if (lstViewEvents.ListItems().Count() == 0) return;
  // With no row selected there is nothing to edit.
  const auto row = lstViewEvents.SelectedItem();
  if (!row) return;
  const vb::Long index = RecordIndex(*row);
  EditRecord(index);

  // Saved or cancelled, the row shows the record as it now is, and goes to its place. A start
  // that does not read has been told to the person; the row stays as it was.
  const AppointmentRecord& record = arrAppointments(index);
  const std::optional<vb::Date> start = scheduling::RecordStart(record);
  if (!start) return;
  scheduling::WriteRescheduleRow(*row, record, start);
  const bool past = modProcess::CompareDateTime(*start, vb::Now());
  modListView::SetListItemColor(lstViewEvents, row->Index(),
                                past ? scheduling::kPastColour : kBlack);
  lstViewEvents.SetSorted(true);
}
