// frmWizard: the scheduling wizard ("Use Process Wizard"). Four pages share one navigation
// bar: the process and the event to start at, the run's name, ID and notes, when the run starts
// or ends and what happens on weekends, and the laid-out appointments to review. Finish makes
// one linked appointment per kept row and, for a run from now whose first appointment carries
// an e-mail, that e-mail as the start mode says:
//
//   ShowSchedulingWizard(frmWizard::kStartNewMail);
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/list_view.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"
#include "platform/outlook/item.h"
#include "platform/vb/integer_types.h"
#include "process/appointment_record.h"
#include "process/clsProcess.h"
#include "scheduling/named_record_fields.h"
#include "scheduling/wizard_labels.h"

class frmWizard : public forms::Form {
 public:
  static constexpr int kPageCount = 4;
  enum NavButton : int { kHelp = 0, kCancel = 1, kBack = 2, kNext = 3, kFinish = 4 };
  // How the run's first e-mail is made (intWizardInitiatedAt): a new e-mail; a reply, reply to
  // all or forward of the explorer's first selected item; the same of the open item.
  enum StartMode : vb::Integer {
    kStartNewMail = 1,
    kStartReplyToSelection = 2,
    kStartReplyAllToSelection = 3,
    kStartForwardSelection = 4,
    kStartReplyToOpenItem = 5,
    kStartReplyAllToOpenItem = 6,
    kStartForwardOpenItem = 7,
  };
  // The start and end controls of page 2 are arrays: 0 the start, 1 the end.
  enum DateIndex : int { kStart = 0, kEnd = 1 };

  frmWizard();

  // Set by the opener before the window is shown; only Finish reads it.
  vb::Integer intWizardInitiatedAt = kStartNewMail;

  // Whether loading found the process folder (its absence was told to the person).
  bool FoundProcessFolder() const { return foundProcessFolder_; }
  int CurrentStep() const { return intCurrentStep; }
  const AppointmentRecords& Appointments() const { return arrAppointments; }

  // The appointment editor's access to one record of the run by field name (see
  // scheduling/named_record_fields.h). An index outside the run raises error 9.
  void Set_arrAppointments_Values(vb::Long lngIndex, std::string_view vField,
                                  const scheduling::FieldValue& vData);
  std::string Get_arrAppointments_Values(vb::Long lngIndex, std::string_view vField) const;
  // Edit works on one row: enabled unless the list is empty or two or more rows are selected.
  void DisableEnableEdit();

  std::array<forms::Frame, kPageCount> fraStep{{{*this, "fraStep(0)"},
                                                {*this, "fraStep(1)"},
                                                {*this, "fraStep(2)"},
                                                {*this, "fraStep(3)"}}};
  // Page 0.
  forms::ListBox lstProcTemplateList{fraStep[0], "lstProcTemplateList"};
  forms::ComboBox cboEvents{fraStep[0], "cboEvents"};
  // Page 1.
  forms::TextBox txtProcName{fraStep[1], "txtProcName"};
  forms::TextBox txtID{fraStep[1], "txtID"};
  forms::TextBox txtNotes{fraStep[1], "txtNotes"};
  // Page 2: the start options and date controls, then the weekend options, each group in a
  // frame of its own so that the two groups of options stay apart.
  forms::Frame fraEventDate{fraStep[2], "fraEventDate"};
  forms::OptionButton optNow{fraEventDate, "optNow"};
  forms::OptionButton optStartOnDate{fraEventDate, "optStartOnDate"};
  forms::OptionButton optEndOnDate{fraEventDate, "optEndOnDate"};
  forms::TextBox txtStartOnDate{fraEventDate, "txtStartOnDate"};
  forms::TextBox txtEndOnDate{fraEventDate, "txtEndOnDate"};
  std::array<forms::CommandButton, 2> cmdDateBrowse{
      {{fraEventDate, "cmdDateBrowse(0)"}, {fraEventDate, "cmdDateBrowse(1)"}}};
  std::array<forms::ComboBox, 2> cboTime{{{fraEventDate, "cboTime(0)"},
                                          {fraEventDate, "cboTime(1)"}}};
  std::array<forms::CheckBox, 2> chkAllDayEvent{
      {{fraEventDate, "chkAllDayEvent(0)"}, {fraEventDate, "chkAllDayEvent(1)"}}};
  forms::Frame fraWeekend{fraStep[2], "fraWeekend"};
  forms::OptionButton optShiftAfter{fraWeekend, "optShiftAfter"};
  forms::OptionButton optShiftBefore{fraWeekend, "optShiftBefore"};
  forms::OptionButton optLeaveInWeekend{fraWeekend, "optLeaveInWeekend"};
  // Page 3.
  forms::ListView lstViewEvents{fraStep[3], "lstViewEvents"};
  forms::CommandButton cmdEdit{fraStep[3], "cmdEdit"};
  forms::CommandButton cmdDelete{fraStep[3], "cmdDelete"};

  std::array<forms::CommandButton, 5> cmdNav{{{*this, "cmdNav(0)"},
                                              {*this, "cmdNav(1)"},
                                              {*this, "cmdNav(2)"},
                                              {*this, "cmdNav(3)"},
                                              {*this, "cmdNav(4)"}}};

 private:
  // The start option a layout was made with.
  enum class StartOption { Now, StartOnDate, EndOnDate };

  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_Unload(int& cancel) override;

  // Navigation.
  void cmdNav_Click(int index);
  bool ShowStep(int page, int how);
  void SetNavButtons(int page);
  void SetWizardCaption();
  bool NextChecksPass();
  bool DateAndTimeAreValid(int index);

  // Page 0: the process list and the choice of a process.
  void FillProcessList();
  void lstProcTemplateList_Click();
  // Page 2.
  void StartOptionClicked();
  void chkAllDayEvent_Click(int index);
  void cmdDateBrowse_Click(int index);
  void DateBoxLostFocus(forms::TextBox& box);
  void SetWeekendOptionFromSettings();
  // Any change to the way the run is laid out: the rows on page 3 no longer match it.
  void LayoutChoiceChanged();
  StartOption ChosenStartOption() const;
  // Page 3.
  void ResetAppointments();
  bool LayOutRun();
  void FillResultList();
  // Page 3: editing the result list (frmWizard_results.cpp).
  void lstViewEvents_DblClick();
  void cmdDelete_Click();
  void OpenEditorOn(vb::Long index);
  void RebuildRow(forms::ListItem& row, vb::Long index);
  // Ticks the box for "True", clears it for "False", gives it `defaultValue` for any other text.
  static void SetCheckFromText(forms::CheckBox& box, const std::string& text, int defaultValue);

  // Finish.
  void Finish();
  void MakeRunEmail(vb::Long firstCreated, const std::string& groupId);
  std::shared_ptr<outlook::Item> ItemToAnswer(bool& fromInspector);

  vb::Integer intCurrentStep = 0;
  bool blnCanFinish = false;
  bool foundProcessFolder_ = false;
  // While a layout is being made, a change event must not clear Finish.
  bool layingOut_ = false;
  StartOption laidOutWith_ = StartOption::Now;
  std::unique_ptr<clsProcess> objProcess;
  vb::Array<std::string> arrProcKeys;
  AppointmentRecords arrAppointments;
  WizardLabels labels_;
};

// The one shared instance, made on first use and kept by the add-in instance.
std::shared_ptr<frmWizard> WizardWindow();
// Drops the add-in instance's reference, so that the next use makes a fresh window.
void ReleaseWizardWindow();
// Loads the wizard with that start mode and shows it modally; with no process folder the
// person has been told, and the window closes without showing.
void ShowSchedulingWizard(vb::Integer startMode);
