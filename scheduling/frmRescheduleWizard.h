// frmRescheduleWizard: the "Reschedule Wizard". Opened from an appointment of a running
// process, it gathers the other appointments of that run from the default calendar, lets the
// person move a range of them forward, backward or so that the last one ends on a new date
// (with the weekend rule and a note), shows the result for review and editing, and Finish
// writes the new dates to the appointments and deletes the removed ones:
//
//   ShowRescheduleWizard();
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/list_view.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"
#include "platform/vb/date.h"
#include "platform/vb/integer_types.h"
#include "process/appointment_record.h"
#include "scheduling/named_record_fields.h"
#include "scheduling/wizard_labels.h"

class frmRescheduleWizard : public forms::Form {
 public:
  static constexpr int kPageCount = 3;
  enum NavButton : int { kHelp = 0, kCancel = 1, kBack = 2, kNext = 3, kFinish = 4 };

  frmRescheduleWizard();

  // Whether loading found the run of the open appointment (when not, the person was told).
  bool FoundGroup() const { return foundGroup_; }
  int CurrentStep() const { return intCurrentStep; }
  const AppointmentRecords& OriginalAppointments() const { return arrOriginalAppointments; }
  AppointmentRecords& Appointments() { return arrAppointments; }

  // Turns the Edit button on unless two or more result rows are selected.
  void DisableEnableEdit();

  // The appointment editor's access to one shifted record by field name (see
  // scheduling/named_record_fields.h). An index outside the range raises error 9.
  void Set_arrAppointments_Values(vb::Long lngIndex, std::string_view vField,
                                  const scheduling::FieldValue& vData);
  std::string Get_arrAppointments_Values(vb::Long lngIndex, std::string_view vField) const;

  std::array<forms::Frame, kPageCount> fraStep{
      {{*this, "fraStep(0)"}, {*this, "fraStep(1)"}, {*this, "fraStep(2)"}}};
  // Page 0: the range and how to move it.
  forms::ComboBox cboEvents1{fraStep[0], "cboEvents1"};
  forms::ComboBox cboEvents2{fraStep[0], "cboEvents2"};
  forms::OptionButton optSchXdays{fraStep[0], "optSchXdays"};
  forms::TextBox txtReschDays{fraStep[0], "txtReschDays"};
  forms::OptionButton optShiftBackwardByDays{fraStep[0], "optShiftBackwardByDays"};
  forms::TextBox txtBackwardDays{fraStep[0], "txtBackwardDays"};
  forms::OptionButton optReSchEndDate{fraStep[0], "optReSchEndDate"};
  forms::TextBox txtNewEndDate{fraStep[0], "txtNewEndDate"};
  forms::CommandButton cmdCalendar{fraStep[0], "cmdCalendar"};
  forms::Label txtRescheduleCurrentDate{fraStep[0], "txtRescheduleCurrentDate"};
  forms::Label lblRescheduleEndDate{fraStep[0], "lblRescheduleEndDate"};
  // Page 1: the weekend rule and a note put before every body.
  forms::OptionButton optShftAftWkEnd{fraStep[1], "optShftAftWkEnd"};
  forms::OptionButton optShftB4WkEnd{fraStep[1], "optShftB4WkEnd"};
  forms::OptionButton optLeaveInWkEnd{fraStep[1], "optLeaveInWkEnd"};
  forms::TextBox txtNotes{fraStep[1], "txtNotes"};
  // Page 2: the moved appointments.
  forms::ListView lstViewEvents{fraStep[2], "lstViewEvents"};
  forms::CommandButton cmdEdit{fraStep[2], "cmdEdit"};
  forms::CommandButton cmdDelete{fraStep[2], "cmdDelete"};

  std::array<forms::CommandButton, 5> cmdNav{{{*this, "cmdNav(0)"},
                                              {*this, "cmdNav(1)"},
                                              {*this, "cmdNav(2)"},
                                              {*this, "cmdNav(3)"},
                                              {*this, "cmdNav(4)"}}};

 private:
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;

  // Loading: the run of the open appointment, in start order.
  bool CollectGroup();
  void SetWeekendOptionFromSettings();

  // Navigation.
  void cmdNav_Click(int index);
  bool ShowStep(int page);
  void SetNavButtons(int page);
  void SetWizardCaption();
  bool NextChecksPass();

  // Page 0.
  void optSchXdays_Click();
  void optShiftBackwardByDays_Click();
  void optReSchEndDate_Click();
  void txtReschDays_LostFocus();
  void txtBackwardDays_LostFocus();
  void txtNewEndDate_LostFocus();
  void cmdCalendar_Click();
  void ShowShiftedEndDate(vb::Long days, const std::string& suffix);
  void ShowForwardLabel();
  void ShowBackwardLabel();
  void ShowEndDateLabel();

  // Page 2.
  bool ComputeResultPage();
  void FillResultList();

  // The result list.
  void lstViewEvents_DblClick();
  // Opens the appointment editor on record `index` and waits until it has closed.
  void EditRecord(vb::Long index);
  void cmdDelete_Click();

  // Finish.
  void Finish();

  AppointmentRecords arrOriginalAppointments;
  AppointmentRecords arrAppointments;
  std::string strProcessGroup;
  std::string strCurrentEndDate;
  vb::Long lngShiftDays = 0;
  std::string strShiftDirection;
  vb::Integer intCurrentStep = 0;
  bool blnCanFinish = false;
  bool foundGroup_ = false;
  WizardLabels labels_;
};

// The one shared instance, made on first use and kept by the add-in instance.
std::shared_ptr<frmRescheduleWizard> RescheduleWizardWindow();
// Drops the shared instance (the add-in's disconnection).
void ReleaseRescheduleWizardWindow();
// Loads the wizard on the appointment of the active item window and shows it modally; when
// that appointment's run cannot be found the person has been told and nothing is shown.
void ShowRescheduleWizard();
