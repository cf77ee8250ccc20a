// frmProcTemplate: "Add/Edit Process Template", the editor of one process: its title, its
// notes and the ordered list of its events. What it edits is told by the focused entry of the
// process list window: "<Add New>" starts a new process, whose process e-mail is made on its
// first new event or at Save; any other entry names an existing process through its list
// number. Events are added and changed in the event editor and stored at once; moves are
// kept in memory until the next write of the process; title and notes are stored by Save.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_view.h"
#include "platform/forms/text_box.h"
#include "platform/vb/integer_types.h"
#include "process/clsProcess.h"

class frmProcTemplate : public forms::Form {
 public:
  frmProcTemplate();

  // The process being edited: a new object at each load, bound to the process e-mail once
  // there is one.
  std::shared_ptr<clsProcess> objProcess;

  forms::Label lblTitle{*this, "lblTitle"};
  forms::TextBox txtTitle{*this, "txtTitle"};
  forms::Label lblNotes{*this, "lblNotes"};
  forms::TextBox txtNotes{*this, "txtNotes"};
  forms::Label lblEvents{*this, "lblEvents"};
  // Columns "#" (the event's position), "Email" ("True" or "False") and "Title".
  forms::ListView lstViewEvents{*this, "lstViewEvents"};
  forms::CommandButton cmdAddEvent{*this, "cmdAddEvent"};
  forms::CommandButton cmdEditEvent{*this, "cmdEditEvent"};
  forms::CommandButton cmdDeleteEvent{*this, "cmdDeleteEvent"};
  // 0 moves the selected event up, 1 down.
  std::array<forms::CommandButton, 2> cmdUpDown{{{*this, "cmdUpDown(0)"}, {*this, "cmdUpDown(1)"}}};
  forms::CommandButton cmdSave{*this, "cmdSave"};
  forms::CommandButton cmdCancel{*this, "cmdCancel"};

  // The selected row's place in the event list (1 for the first); 0 when none is selected.
  int SelectedEventRow() const;

 private:
  void Form_Load() override;
  void cmdAddEvent_Click();
  void cmdEditEvent_Click();
  void cmdDeleteEvent_Click();
  void cmdUpDown_Click(int index);
  void cmdSave_Click();
  void cmdCancel_Click();
  void lstViewEvents_DblClick();

  // "<Add New>", or the process key of the focused entry of the process list.
  std::string ProcessKeyOfListEntry() const;
  // Makes the process e-mail of a new process and its list entry; false when it could not.
  bool MakeNewProcessEmail();
  // Selects row 1, shown also without the focus, when there are rows.
  void SelectFirstRow();
  // Up and Down by the selected row's place.
  void SetUpDownButtons();

  // The process made during this opening: whether it exists, its ids and the place of its
  // entry in the process list. Cleared at each load.
  bool blnNewProcess = false;
  std::string strProcEntryID;
  std::string strProcStoreID;
  vb::Long intProcListIndex = 0;
};

// The one shared instance (what the add-in's code calls frmProcTemplate).
std::shared_ptr<frmProcTemplate> ProcTemplateWindow();
// Drops the add-in instance's reference, so that the next use makes a fresh window.
void ReleaseProcTemplateWindow();
