// frmEditApptDetails: "Edit Appointment Details", the modal dialog in which a person edits one
// appointment record of a wizard's result list: subject, the run's ID, start and end date and
// time, the all-day flag and the notes. The wizard that owns the record opens it:
//
//   const auto editor = EditApptDetailsWindow();
//   editor->Load();
//   editor->blnReschedule = false;      // which wizard's records, on every opening
//   editor->lngArrIndx = index;         // before the all-day box is set: it reads the record
//   editor->txtSubject.SetText(...);    // ...the boxes, the all-day box, the notes
//   editor->Show(forms::vbModal);       // returns once the dialog has unloaded itself
//
// Save checks the boxes and writes eight fields back into that wizard's record by name; Cancel
// writes nothing. Moving the start date moves the end date by as many days.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "platform/vb/date.h"
#include "platform/vb/integer_types.h"
#include "scheduling/named_record_fields.h"

class frmEditApptDetails : public forms::Form {
 public:
  // The browse buttons: 0 picks the start date, 1 the end date.
  enum BrowseIndex : int { kStart = 0, kEnd = 1 };

  frmEditApptDetails();

  // Set by the opener on every opening; unloading keeps them. The index of the edited record
  // in the opener's array, and whether the opener is the reschedule wizard (else the
  // scheduling wizard).
  vb::Long lngArrIndx = 0;
  bool blnReschedule = false;
  // The start date as last accepted, without a time: where a new start moves the end from.
  vb::Date dtmStartDate;

  // Moves the end date shown in `ctlTextBox` by as many days as the start moves from
  // `oldStartDate` to `newStartDate`, and returns it; leaves a box that holds no date alone
  // and returns the zero date. An unexpected failure is reported and also gives the zero date.
  vb::Date SetEndDate(forms::TextBox& ctlTextBox, vb::Date oldStartDate, vb::Date newStartDate);

  forms::Label sub{*this, "sub"};
  forms::TextBox txtSubject{*this, "txtSubject"};
  forms::Label id{*this, "id"};
  forms::TextBox txtID{*this, "txtID"};
  forms::Label startTime{*this, "startTime"};
  forms::TextBox txtStartDate{*this, "txtStartDate"};
  forms::ComboBox cboStartTime{*this, "cboStartTime"};
  forms::CheckBox chkAllDayEvent{*this, "chkAllDayEvent"};
  forms::Label Label1{*this, "Label1"};
  forms::TextBox txtEndDate{*this, "txtEndDate"};
  forms::ComboBox cboEndTime{*this, "cboEndTime"};
  std::array<forms::CommandButton, 2> cmdBrowse{
      {{*this, "cmdBrowse(0)"}, {*this, "cmdBrowse(1)"}}};
  forms::Label Notes{*this, "Notes"};
  forms::TextBox txtNotes{*this, "txtNotes"};
  forms::CommandButton cmdSave{*this, "cmdSave"};
  forms::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  void cboStartTime_LostFocus();
  void cboEndTime_LostFocus();
  void chkAllDayEvent_Click();
  void txtStartDate_LostFocus();
  void txtEndDate_LostFocus();
  void cmdBrowse_Click(int index);
  void cmdSave_Click();
  void cmdCancel_Click();

  // The wizard that blnReschedule names: its record lngArrIndx, by field name.
  std::string GetOpenerField(std::string_view field) const;
  void SetOpenerField(std::string_view field, const scheduling::FieldValue& value);
  // Save's checks, in order; false after telling the person what is wrong.
  bool EntriesAreValid();
  void WriteBack();
};

// The one shared instance, made on first use and kept by the add-in instance.
std::shared_ptr<frmEditApptDetails> EditApptDetailsWindow();
void ReleaseEditApptDetailsWindow();
