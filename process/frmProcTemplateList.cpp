/*
 * Runs the list of process templates: row 0 is the fixed add-new entry and the rows below are the
 * mails of the process folder, sorted by subject. Each shown row carries a number that indexes
 * keys_, where the process key of its mail is kept, so GetIndex on a row's text and
 * GetProcessEIDSID turn a row back into its process. Selection changes set Add, Edit and Delete,
 * and Add, Edit and a double click open the process editor for a new or the focused process.
 * ShowProcessTemplateList loads the window and shows it only when the folder was found.
 */
#include "process/frmProcTemplateList.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/constants.h"
#include "platform/forms/desktop_error.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/item.h"
#include "platform/outlook/items.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/text.h"
#include "process/delete_process.h"
#include "process/frmProcTemplate.h"
#include "process/process_editing.h"
#include "process/process_folder.h"
#include "process/process_keys.h"
#include "process/process_list_entries.h"
#include "shell/basError.h"
#include "shell/basWordMail.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"
#include "windows/screen_and_list_helpers.h"

namespace {

struct State {
  std::shared_ptr<frmProcTemplateList> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

// The editor opens with Up disabled, and Down too when there is nothing to move down to.
void SetEditorMoveButtons(frmProcTemplate& editor) {
  editor.cmdUpDown[0].SetEnabled(false);
  if (editor.lstViewEvents.ListItems().Count() < 2) editor.cmdUpDown[1].SetEnabled(false);
}

}  // namespace

frmProcTemplateList::frmProcTemplateList() {
  forms::Designing design(*this);
  SetCaption("Process Template List");
  Move(0, 0, 5760, 4560);
  Label1.SetCaption("Process Templates:");
  Label1.Move(120, 120, 3000, 255);
  // Extended selection lets several processes be picked for Delete; Edit needs exactly one.
  lstSeqTemplates.SetMultiSelect(forms::vbMultiSelectExtended);
  lstSeqTemplates.AddItem(modProcess::kAddNewEntry);
  lstSeqTemplates.Move(120, 420, 5415, 3180);
  cmdAdd.SetCaption("&Add");
  cmdAdd.Move(120, 3720, 1095, 375);
  cmdEdit.SetCaption("&Edit");
  cmdEdit.Move(1320, 3720, 1095, 375);
  cmdDeleteProcess.SetCaption("&Delete");
  cmdDeleteProcess.Move(2520, 3720, 1095, 375);
  cmdOK.SetCaption("&Close");
  cmdOK.SetDefault(true);
  cmdOK.SetCancel(true);
  cmdOK.Move(4440, 3720, 1095, 375);
  lstSeqTemplates.SetTabIndex(0);
  cmdOK.SetTabIndex(1);
  cmdAdd.SetTabIndex(2);
  cmdDeleteProcess.SetTabIndex(3);
  cmdEdit.SetTabIndex(4);

  lstSeqTemplates.OnClick = [this] { DisableEnableAddEdit(); };
  lstSeqTemplates.OnGotFocus = [this] { DisableEnableAddEdit(); };
  lstSeqTemplates.OnKeyUp = [this](int&, int) { DisableEnableAddEdit(); };
  lstSeqTemplates.OnDblClick = [this] { lstSeqTemplates_DblClick(); };
  cmdAdd.OnClick = [this] { cmdAdd_Click(); };
  cmdEdit.OnClick = [this] { cmdEdit_Click(); };
  cmdDeleteProcess.OnClick = [this] { cmdDeleteProcess_Click(); };
  cmdOK.OnClick = [this] { cmdOK_Click(); };
}

void frmProcTemplateList::Form_Load() {
  // Emptied so the numbers given in this load start again at 1.
  keys_.clear();
  const std::shared_ptr<outlook::Folder> folder = modProcess::ProcessFolderGet();
  folderFound_ = folder != nullptr;
  // Without the folder the person has been told; the opener closes the window again.
  if (!folderFound_) return;
  // Row 0 is selected while the list fills, which sets the buttons by the selection; then
  // they are set for the window as it opens: Delete enabled while the folder holds anything.
  ListProcesses(folder);
  cmdAdd.SetEnabled(true);
  cmdEdit.SetEnabled(false);
  cmdDeleteProcess.SetEnabled(folder->Items()->Count() > 0);
}

// The sort is stable and ignores case, so subjects equal but for case keep the folder's order.
// Items that are not mails get no number, so the numbers run 1, 2, ... over the mails in sorted
// order.
void frmProcTemplateList::ListProcesses(const std::shared_ptr<outlook::Folder>& folder) {
  const std::shared_ptr<outlook::Items> items = folder->Items();
  std::vector<std::shared_ptr<outlook::Item>> sorted;
  for (vb::Long index = 1; index <= items->Count(); ++index) sorted.push_back(items->Item(index));
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    return vb::StrComp(a->Subject(), b->Subject(), vb::vbTextCompare) < 0;
  });

  std::int32_t widest = 0;
  for (const std::shared_ptr<outlook::Item>& item : sorted) {
    if (item->Class() != outlook::olMail) continue;  // only mails are processes
    const vb::Long number =
        SetProcessEIDSID(modProcess::ProcessKey(item->EntryID(), folder->StoreID()));
    const std::string name = modProcess::ProcessListName(item->Subject());
    lstSeqTemplates.AddItem(modProcess::ProcessListEntry(name, number));
    // The widest name sets the horizontal scroll extent, so long names can be scrolled into view.
    widest = std::max(widest, modProcess::NameExtentPixels(*this, name));
  }
  lstSeqTemplates.SetListIndex(0);
  modHoriScrollBar::SetHorizontalExtent(lstSeqTemplates, widest);
}

// Here Edit is enabled only when exactly one process row is selected and the focused row is not
// the add-new one, and Delete also for two or more selected rows. Example: rows 0, 2 and 3
// selected counts 2, so Edit is off and Delete on. Counting stops at 2, since more changes
// nothing. Failures other than desktop errors are reported in a message.
void frmProcTemplateList::DisableEnableAddEdit() {
  try {
    basError::TraceCall("DisableEnableAddEdit", 0);
    cmdAdd.SetEnabled(true);
    const int rows = lstSeqTemplates.ListCount();
    int selected = 0;
    for (int row = 1; row < rows && selected < 2; ++row) {
      if (lstSeqTemplates.Selected(row)) ++selected;
    }
    const bool oneOpenable = selected == 1 && lstSeqTemplates.ListIndex() != 0;
    cmdEdit.SetEnabled(rows >= 2 && oneOpenable);
    cmdDeleteProcess.SetEnabled(rows >= 2 && (oneOpenable || selected >= 2));
  } catch (const forms::DesktopError&) {
    throw;
  } catch (...) {
    basError::TraceCall("DisableEnableAddEdit_Error", 10000);
    const vb::Error error = vb::CurrentError();
    basWordMail::MessageBox4Word(
        "Error " + std::to_string(error.Number()) + ": " + error.Description(), vb::vbCritical,
        "frmProcTemplateList.DisableEnableAddEdit - " + shell::AppTitle());
  }
}

// Numbers are 1-based: number 3 reads keys_[2], and 0 or one past the last raises subscript out of
// range.
std::string frmProcTemplateList::GetProcessEIDSID(vb::Long lngIndex) const {
  if (lngIndex < 1 || lngIndex > static_cast<vb::Long>(keys_.size())) {
    vb::Raise(vb::kSubscriptOutOfRange);
  }
  return keys_[static_cast<std::size_t>(lngIndex - 1)];
}

// Appends without looking for duplicates: each call gets the next number, equal to the new count.
vb::Long frmProcTemplateList::SetProcessEIDSID(const std::string& strText) {
  keys_.push_back(strText);
  return static_cast<vb::Long>(keys_.size());
}

void frmProcTemplateList::lstSeqTemplates_DblClick() {
  // With only the add-new row, or that row focused, the editor opens for a new process. Otherwise
  // the focused process's events are loaded first, and a failed load leaves the list as it is.
  const bool newProcess = lstSeqTemplates.ListCount() == 1 || lstSeqTemplates.ListIndex() == 0;
  if (!newProcess) {
    const vb::Long number = modProcess::GetIndex(lstSeqTemplates.Text());
    if (!modProcess::PopulateProcEventList(GetProcessEIDSID(number))) return;
  }
  ShowEditor(newProcess);
}

// Hides the list while the modal editor runs, and shows the list modally again once the editor
// closes.
void frmProcTemplateList::ShowEditor(bool newProcess) {
  const std::shared_ptr<frmProcTemplate> editor = ProcTemplateWindow();
  Hide();
  editor->Load();
  // Set after Load, so they hold when the editor first shows.
  SetEditorMoveButtons(*editor);
  editor->Show(forms::vbModal);
  // After a new process, Edit and Delete follow whether the add-new row is still selected.
  if (newProcess) {
    const bool addNewSelected = lstSeqTemplates.Selected(0);
    cmdDeleteProcess.SetEnabled(!addNewSelected);
    cmdEdit.SetEnabled(!addNewSelected);
    cmdAdd.SetEnabled(true);
  }
  Show(forms::vbModal);
}

// Focusing row 0 makes the double-click path open the editor for a new process.
void frmProcTemplateList::cmdAdd_Click() {
  lstSeqTemplates.SetListIndex(0);
  lstSeqTemplates_DblClick();
}

void frmProcTemplateList::cmdEdit_Click() {
  // The double-click path goes by the focused row, so any selection is enough to reach it.
  if (lstSeqTemplates.SelCount() > 0) {
    lstSeqTemplates_DblClick();
    return;
  }
  vb::MsgBox("Select a valid process to edit!", vb::vbInformation,
             "Invalid Process - " + shell::AppTitle());
}

void frmProcTemplateList::cmdDeleteProcess_Click() {
  if (lstSeqTemplates.SelCount() == 0) {
    vb::MsgBox("Select a process to delete!", vb::vbInformation,
               "No Process - " + shell::AppTitle());
    return;
  }
  // With the add-new row focused nothing is deleted and no message is shown.
  if (lstSeqTemplates.ListIndex() == 0) return;
  if (vb::MsgBox("Are you sure you want to delete the following item(s)?",
                 vb::vbYesNo + vb::vbQuestion, "Delete Process") != vb::vbYes) {
    return;
  }
  // The selection is read before the first deletion: focusing a row of an extended list by
  // code selects it alone. Going from the bottom up keeps the positions still to visit.
  std::vector<int> selectedRows;
  for (int row = lstSeqTemplates.ListCount() - 1; row >= 1; --row) {
    if (lstSeqTemplates.Selected(row)) selectedRows.push_back(row);
  }
  // Example: rows 2 and 5 selected are deleted as 5 then 2, so removing 5 does not move row 2;
  // each row's own text gives the number of its key.
  for (const int row : selectedRows) {
    lstSeqTemplates.SetListIndex(row);
    const vb::Long number = modProcess::GetIndex(lstSeqTemplates.List(row));
    modProcess::DeleteProcess(GetProcessEIDSID(number), row);
  }
}

void frmProcTemplateList::cmdOK_Click() {
  Unload();
}

std::shared_ptr<frmProcTemplateList> ProcTemplateListWindow() {
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmProcTemplateList>();
  return instance;
}

void ReleaseProcTemplateListWindow() {
  Data().instance.reset();
}

// Load decides whether the folder exists; without it the window is unloaded again, the folder
// lookup having told the person.
void ShowProcessTemplateList() {
  const std::shared_ptr<frmProcTemplateList> list = ProcTemplateListWindow();
  list->Load();
  if (!list->ProcessFolderFound()) {
    list->Unload();
    return;
  }
  list->Show(forms::vbModal);
}
