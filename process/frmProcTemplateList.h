// frmProcTemplateList: "Process Template List", the list of the process templates in the
// process folder, from which a person starts a new process, opens one in the process editor
// or deletes several at once. Row 0 is "<Add New>"; every other row is a process list entry
// whose hidden number finds the process's key in the window's key table. The list is read
// from the folder once, when the window loads; the editor and the editing back end then keep
// rows and buttons up to date while the window is hidden.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/outlook/folder.h"
#include "platform/vb/integer_types.h"

class frmProcTemplateList : public forms::Form {
 public:
  frmProcTemplateList();

  forms::Label Label1{*this, "Label1"};
  forms::ListBox lstSeqTemplates{*this, "lstSeqTemplates"};
  forms::CommandButton cmdAdd{*this, "cmdAdd"};
  forms::CommandButton cmdEdit{*this, "cmdEdit"};
  forms::CommandButton cmdDeleteProcess{*this, "cmdDeleteProcess"};
  forms::CommandButton cmdOK{*this, "cmdOK"};

  // Sets Edit and Delete from the rows selected below "<Add New>"; Add is always enabled.
  void DisableEnableAddEdit();
  // The process key kept under that list number; error 9 for a number the table lacks.
  std::string GetProcessEIDSID(vb::Long lngIndex) const;
  // Keeps the key under the next list number and returns that number.
  vb::Long SetProcessEIDSID(const std::string& strText);

  // False when the last load found no process folder (the person has been told); the window
  // is then not to be shown.
  bool ProcessFolderFound() const { return folderFound_; }

 private:
  void Form_Load() override;
  void lstSeqTemplates_DblClick();
  void cmdAdd_Click();
  void cmdEdit_Click();
  void cmdDeleteProcess_Click();
  void cmdOK_Click();

  // Fills the list from the folder's mail items, sorted by subject.
  void ListProcesses(const std::shared_ptr<outlook::Folder>& folder);
  // Hides this window, shows the editor modally and shows this window again.
  void ShowEditor(bool newProcess);

  // The process keys, the key of list number n at [n - 1]. Numbers are never given back.
  std::vector<std::string> keys_;
  bool folderFound_ = false;
};

// The one shared instance (what the add-in's code calls frmProcTemplateList).
std::shared_ptr<frmProcTemplateList> ProcTemplateListWindow();
// Drops the add-in instance's reference, so that the next use makes a fresh window.
void ReleaseProcTemplateListWindow();

// What "&Process Templates..." does: loads the list and shows it modally; without a process
// folder the person is told so and the window closes again.
void ShowProcessTemplateList();
