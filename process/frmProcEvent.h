// frmProcEvent: "Process Event", the editor of one event of a process: its subject, when it
// happens after the event before it (all day, at an exact time, or days, hours and minutes
// later), its reminder, notes, marker flag and the e-mail template it creates a message
// from. The process editor sets strActionTaken ("Add" or "Edit") and shows it modally; for
// Edit the editing back end fills it first. Save checks the boxes in a fixed order and hands
// the values to the back end, which stores them in the editor's process and event list.
#pragma once

#include <memory>
#include <string>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/styled_label.h"
#include "platform/forms/text_box.h"
#include "platform/vb/integer_types.h"
#include "process/process_event_values.h"
#include "windows/picked_template_receiver.h"

class frmProcEvent : public forms::Form, public PickedTemplateReceiver {
 public:
  frmProcEvent();

  // "Add" or "Edit", set by the process editor before the window is shown.
  std::string strActionTaken;
  // The picked template: its ids (the template window hands them over in its picking mode), its
  // folder path with "\" and subject, and its subject. Kept between openings.
  std::string strTemplateEntryId;
  std::string strTemplateStoreId;
  std::string strTemplatePath;
  std::string strTemplateSubject;

  forms::Label lblSubject{*this, "lblSubject"};
  forms::TextBox txtSubject{*this, "txtSubject"};
  forms::Label lblTime{*this, "lblTime"};
  forms::OptionButton optAllDayEvent{*this, "optAllDayEvent"};
  forms::OptionButton optExactTime{*this, "optExactTime"};
  forms::OptionButton optDHM{*this, "optDHM"};

  forms::PictureBox pctAllDayEvent{*this, "pctAllDayEvent"};
  forms::TextBox Text1{pctAllDayEvent, "Text1"};
  forms::Label lblAllDayAfter{pctAllDayEvent, "lblAllDayAfter"};

  forms::PictureBox pctExactTime{*this, "pctExactTime"};
  forms::TextBox Text2{pctExactTime, "Text2"};
  forms::Label lblExactAfter{pctExactTime, "lblExactAfter"};
  forms::ComboBox cboStartTime{pctExactTime, "cboStartTime"};
  forms::Label lblTo{pctExactTime, "lblTo"};
  forms::ComboBox cboEndTime{pctExactTime, "cboEndTime"};

  forms::PictureBox pctDaysHrsMin{*this, "pctDaysHrsMin"};
  forms::TextBox txtNumDays{pctDaysHrsMin, "txtNumDays"};
  forms::Label lblDays{pctDaysHrsMin, "lblDays"};
  forms::TextBox txtHours{pctDaysHrsMin, "txtHours"};
  forms::Label lblHours{pctDaysHrsMin, "lblHours"};
  forms::TextBox txtminutes{pctDaysHrsMin, "txtminutes"};
  forms::Label lblMinutesAfter{pctDaysHrsMin, "lblMinutesAfter"};

  forms::CheckBox Check1{*this, "Check1"};
  forms::TextBox txtReminderDays{*this, "txtReminderDays"};
  forms::Label lblReminderDays{*this, "lblReminderDays"};
  forms::TextBox txtReminderHrs{*this, "txtReminderHrs"};
  forms::Label lblReminderHrs{*this, "lblReminderHrs"};
  forms::TextBox txtReminderMin{*this, "txtReminderMin"};
  forms::Label lblReminderMin{*this, "lblReminderMin"};
  forms::CheckBox chkMarkerEvent{*this, "chkMarkerEvent"};
  forms::Label lblNotes{*this, "lblNotes"};
  forms::TextBox txtNotes{*this, "txtNotes"};
  forms::Label lblEmail{*this, "lblEmail"};
  forms::ComboBox cboEmail{*this, "cboEmail"};
  forms::TextBox txtTemplate{*this, "txtTemplate"};
  forms::CommandButton cmdBrowseTemplate{*this, "cmdBrowseTemplate"};
  forms::StyledLabel lblShowTemplatePath{*this, "lblShowTemplatePath"};
  forms::CommandButton cmdSave{*this, "cmdSave"};
  forms::CommandButton cmdCancel{*this, "cmdCancel"};

  // Shows and enables the panel of the timing kind (1 all day, 2 exact time, 3 days, hours and
  // minutes; any other number all day), hiding and disabling the other two.
  void ShowTimingPanel(vb::Integer kind);

  // The template window's picking mode: keeps the ids for Browse to read.
  void ReceivePickedTemplate(const std::string& entryId, const std::string& storeId) override;

 private:
  void Form_Load() override;
  void Form_MouseMove(std::int16_t button, std::int16_t shift, float x, float y) override;
  void cboEmail_Click();
  void Check1_Click();
  void cmdBrowseTemplate_Click();
  void lblShowTemplatePath_Click();
  void cmdSave_Click();
  void cmdCancel_Click();

  // The checks made when a box loses the focus (and again at Save for the boxes whose values
  // are taken); each failure tells the person, puts the focus back and answers false.
  bool CheckTimeBox(forms::ComboBox& box);
  // A whole number from 0 to `highest` or nothing; the two texts tell of a text that is no
  // number and of one outside the range.
  bool CheckNumberBox(forms::TextBox& box, const std::string& notANumber,
                      const std::string& outOfRange, vb::Long highest);
  bool CheckDayBox(forms::TextBox& box);
  // Only the first event may wait 0 days: asked when the editor's selected row is not row 1.
  bool CheckDaysAfterFirst(forms::TextBox& box);
  bool CheckHoursBox();
  bool CheckMinutesBox();
  bool CheckReminderDaysBox();
  bool CheckReminderHoursBox();
  bool CheckReminderMinutesBox();

  // Tells the person why the box's text is refused, unless that box refused it on being left
  // by this same click on Save, and puts the focus back in it; false.
  bool Refuse(forms::Control& box, const std::string& prompt, const std::string& titlePrefix);
  // The box refused last, and the one whose leaving refused its text on the click that is
  // saving (nothing outside Save).
  const forms::Control* lastRefusedBox_ = nullptr;
  const forms::Control* refusedOnLeaving_ = nullptr;

  // Save's checks in order; false (after telling the person) at the first that fails.
  bool SaveChecksPass();
  // The values the boxes hold, as they are stored; false when a number cannot be taken.
  bool CollectValues(modProcess::ProcessEventValues& values);
  // Whether the event being saved is the process's first (Add on an empty list, or Edit of
  // row 1).
  bool IsFirstEvent() const;
};

// The one shared instance (what the add-in's code calls frmProcEvent), made on first use and
// kept by the add-in instance.
std::shared_ptr<frmProcEvent> ProcEventWindow();
// Drops the add-in instance's reference, so that the next use makes a fresh window.
void ReleaseProcEventWindow();
