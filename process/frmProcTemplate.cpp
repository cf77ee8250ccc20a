/*
 * Runs the process editor window. The constructor lays out the controls and routes their events,
 * and Form_Load starts each opening with a fresh clsProcess and clears what an earlier opening
 * made, binding the object to the existing process e-mail when the process list's focused entry
 * names one. Adding or editing an event hides this window, shows the event editor modally and then
 * shows this window modally again. Delete and Up/Down act on the selected row through objProcess.
 * Save passes title and notes to SaveProcessSettings and then writes objProcess, and Cancel
 * deletes a process made in this opening that still has no events.
 */
#include "process/frmProcTemplate.h"

#include <string>

#include "platform/forms/constants.h"
#include "platform/forms/desktop_error.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item.h"
#include "platform/outlook/items.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "process/delete_process.h"
#include "process/frmProcEvent.h"
#include "process/frmProcTemplateList.h"
#include "process/frmWarnAlterEvents.h"
#include "process/process_editing.h"
#include "process/process_error_report.h"
#include "process/process_folder.h"
#include "process/process_keys.h"
#include "process/process_list_entries.h"
#include "process/process_warning.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"
#include "windows/screen_and_list_helpers.h"

namespace {

struct State {
  std::shared_ptr<frmProcTemplate> instance;
};
// Holds the one shared window in module state, made on first use by ProcTemplateWindow.
State& Data() {
  return shell::ModuleState<State>();
}

constexpr int kLongestTitle = 255;
// Fixed widths of the "#" and "Email" columns; the Title column takes what is left at load.
constexpr int kNumberColumnWidth = 495;
constexpr int kEmailColumnWidth = 795;

}  // namespace

frmProcTemplate::frmProcTemplate() {
  forms::Designing design(*this);
  SetCaption("Add/Edit Process Template");
  Move(0, 0, 7560, 6780);
  lblTitle.SetCaption("Title:");
  lblTitle.Move(120, 180, 855, 255);
  txtTitle.SetMaxLength(kLongestTitle);
  txtTitle.Move(1080, 120, 6255, 315);
  lblNotes.SetCaption("Notes:");
  lblNotes.Move(120, 600, 855, 255);
  txtNotes.SetMultiLine(true);
  // The notes are kept in a column of 255 characters.
  txtNotes.SetMaxLength(255);
  txtNotes.Move(1080, 540, 6255, 1095);
  lblEvents.SetCaption("Events:");
  lblEvents.Move(120, 1800, 855, 255);
  lstViewEvents.SetView(forms::lvwReport);
  lstViewEvents.SetFullRowSelect(true);
  lstViewEvents.Move(1080, 1740, 5655, 3375);
  // Added in order, so the columns are items 1, 2 and 3 when Form_Load sizes them.
  lstViewEvents.ColumnHeaders().Add(0, {}, "#", kNumberColumnWidth);
  lstViewEvents.ColumnHeaders().Add(0, {}, "Email", kEmailColumnWidth);
  lstViewEvents.ColumnHeaders().Add(0, {}, "Title");
  cmdUpDown[0].SetCaption("Up");
  cmdUpDown[0].Move(6840, 2400, 495, 495);
  cmdUpDown[1].SetCaption("Down");
  cmdUpDown[1].Move(6840, 3000, 495, 495);
  cmdAddEvent.SetCaption("&Add New Event");
  cmdAddEvent.Move(1080, 5280, 1695, 375);
  cmdEditEvent.SetCaption("&Edit Event");
  cmdEditEvent.SetEnabled(false);
  cmdEditEvent.Move(2880, 5280, 1455, 375);
  cmdDeleteEvent.SetCaption("&Delete Event");
  cmdDeleteEvent.SetEnabled(false);
  cmdDeleteEvent.Move(4440, 5280, 1455, 375);
  cmdSave.SetCaption("&Save");
  cmdSave.Move(4920, 5880, 1095, 375);
  cmdCancel.SetCaption("&Cancel");
  cmdCancel.Move(6240, 5880, 1095, 375);

  cmdAddEvent.OnClick = [this] { cmdAddEvent_Click(); };
  cmdEditEvent.OnClick = [this] { cmdEditEvent_Click(); };
  cmdDeleteEvent.OnClick = [this] { cmdDeleteEvent_Click(); };
  cmdUpDown[0].OnClick = [this] { cmdUpDown_Click(0); };
  cmdUpDown[1].OnClick = [this] { cmdUpDown_Click(1); };
  cmdSave.OnClick = [this] { cmdSave_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
  // Clicks and key presses in the list set Up and Down again after the selection moves.
  lstViewEvents.OnClick = [this] { SetUpDownButtons(); };
  lstViewEvents.OnItemClick = [this](const std::shared_ptr<forms::ListItem>&) {
    SetUpDownButtons();
  };
  lstViewEvents.OnKeyDown = [this](int&, int) { SetUpDownButtons(); };
  lstViewEvents.OnKeyUp = [this](int&, int) { SetUpDownButtons(); };
  lstViewEvents.OnDblClick = [this] { lstViewEvents_DblClick(); };
}

// objProcess is made here, so every handler that uses it needs the window loaded first.
void frmProcTemplate::Form_Load() {
  objProcess = std::make_shared<clsProcess>();
  // What an earlier opening made is not this opening's: Cancel deletes only a process made
  // now, and a new process always gets its own process e-mail.
  blnNewProcess = false;
  strProcEntryID.clear();
  strProcStoreID.clear();
  intProcListIndex = 0;

  // The list window's focused entry decides the process: the add-new entry leaves the ids empty,
  // and any other entry's key is split into entry and store ids. The process e-mail is opened only
  // when SetProcessEmail binds it.
  const std::string key = ProcessKeyOfListEntry();
  if (key != modProcess::kAddNewEntry) {
    modProcess::GetEntryIDStoreID(key, strProcEntryID, strProcStoreID);
    if (objProcess->SetProcessEmail(strProcStoreID, strProcEntryID)) objProcess->ProcessMailOpen();
  }
  // The Title column fills the rest of the list less a margin of 100: with the built widths, 5655
  // - 495 - 795 - 100 = 4265.
  const int titleWidth = lstViewEvents.Width() - lstViewEvents.ColumnHeaders().Item(1)->Width() -
                         lstViewEvents.ColumnHeaders().Item(2)->Width() - 100;
  lstViewEvents.ColumnHeaders().Item(3)->SetWidth(titleWidth);
}

int frmProcTemplate::SelectedEventRow() const {
  const std::shared_ptr<forms::ListItem> selected = lstViewEvents.SelectedItem();
  return selected ? selected->Index() : 0;
}

// Any other entry carries its list number, which GetIndex reads and the list window turns back
// into the stored key.
std::string frmProcTemplate::ProcessKeyOfListEntry() const {
  const std::shared_ptr<frmProcTemplateList> list = ProcTemplateListWindow();
  const std::string entry = list->lstSeqTemplates.Text();
  if (entry == modProcess::kAddNewEntry) return entry;
  return list->GetProcessEIDSID(modProcess::GetIndex(entry));
}

// Steps in order: folder, a name that fits the list, then the mail; nothing in the list or in this
// window's state changes until the mail exists. A null mail is raised as an error so it is
// reported like a failed creation, while desktop errors go on to the caller.
bool frmProcTemplate::MakeNewProcessEmail() {
  const std::shared_ptr<outlook::Folder> folder = modProcess::ProcessFolderGet();
  if (!folder) return false;  // the person has been told
  const std::string title = vb::Trim(txtTitle.Text());
  const std::string name = modProcess::ProcessListName(title);
  if (!modProcess::NameFitsTheList(name)) return false;
  std::shared_ptr<outlook::Item> mail;
  try {
    mail = objProcess->ProcessNewMailMake(folder, title, vb::Trim(txtNotes.Text()));
    if (!mail) vb::Raise(vb::kObjectNotSet);
  } catch (const forms::DesktopError&) {
    throw;
  } catch (...) {
    modProcess::ReportProcessError(vb::CurrentError(), "frmProcTemplate.cmdAddEvent_Click");
    return false;
  }

  // The key gets the next list number, and the entry shows name and number, so
  // ProcessKeyOfListEntry can find the key again.
  const std::shared_ptr<frmProcTemplateList> list = ProcTemplateListWindow();
  forms::ListBox& entries = list->lstSeqTemplates;
  const vb::Long number =
      list->SetProcessEIDSID(modProcess::ProcessKey(mail->EntryID(), folder->StoreID()));
  entries.AddItem(modProcess::ProcessListEntry(name, number));
  modHoriScrollBar::SetHorizontalExtent(entries, modProcess::NameExtentPixels(*list, name));
  blnNewProcess = true;
  strProcEntryID = mail->EntryID();
  strProcStoreID = folder->StoreID();
  // The entry was appended, so its zero-based index is the last one; Cancel passes it to
  // DeleteProcess.
  intProcListIndex = entries.ListCount() - 1;
  if (objProcess->SetProcessEmail(strProcStoreID, strProcEntryID)) objProcess->ProcessMailOpen();
  if (folder->Items()->Count() > 0) list->cmdDeleteProcess.SetEnabled(true);
  return true;
}

void frmProcTemplate::cmdAddEvent_Click() {
  // A new process gets its process e-mail before its first event, and once per opening:
  // blnNewProcess keeps a second Add from making another.
  if (ProcessKeyOfListEntry() == modProcess::kAddNewEntry && !blnNewProcess) {
    if (!MakeNewProcessEmail()) return;
  } else {
    // Looked up on every click, so that a missing folder is told; a process that has its
    // e-mail takes the event all the same.
    modProcess::ProcessFolderGet();
  }
  // The event editor is modal, so the lines after Show run once it closes; strActionTaken must be
  // set before, since its checks and collected values read it.
  Hide();
  const std::shared_ptr<frmProcEvent> dialog = ProcEventWindow();
  dialog->strActionTaken = "Add";
  dialog->Show(forms::vbModal);
  // After the editor closes, row 1 is selected, and Edit and Delete are enabled once the process
  // has an event.
  SelectFirstRow();
  SetUpDownButtons();
  if (objProcess->Count() > 0) {
    cmdDeleteEvent.SetEnabled(true);
    cmdEditEvent.SetEnabled(true);
  }
  Show(forms::vbModal);
}

void frmProcTemplate::cmdEditEvent_Click() {
  const int selectedRow = SelectedEventRow();
  if (selectedRow == 0) {
    vb::MsgBox("Select an event to edit!", vb::vbInformation,
               "No Event Selected - " + shell::AppTitle());
    return;
  }
  const std::shared_ptr<frmProcEvent> dialog = ProcEventWindow();
  // The dialog is loaded before the event is filled in and the first-event layout is set, and its
  // action is set before it is shown.
  dialog->Load();
  modProcess::PopulateProcessEvent(*objProcess);
  // The first event starts the run: its offset boxes are held at 0.
  modProcess::SetInterfaceForFirstEvent(selectedRow == 1);
  Hide();
  dialog->strActionTaken = "Edit";
  dialog->Show(forms::vbModal);
  Show(forms::vbModal);
}

void frmProcTemplate::cmdDeleteEvent_Click() {
  const std::shared_ptr<forms::ListItem> selected = lstViewEvents.SelectedItem();
  if (!selected) {
    vb::MsgBox("Select an event to delete!", vb::vbInformation,
               "No Event Selected - " + shell::AppTitle());
    return;
  }
  // The "#" text is the event's position: SetAbsolutePosition moves objProcess there so strSubject
  // names the event in the question, and the same text tells DeleteEvent which one to remove.
  const std::string position = selected->Text();
  objProcess->SetAbsolutePosition(position);
  const std::string subject = objProcess->strSubject;
  if (vb::MsgBox(std::string("Are you sure you want to delete the following event?") + vb::vbCrLf +
                     "Event: " + subject,
                 vb::vbYesNo + vb::vbQuestion, "Delete Event") != vb::vbYes) {
    return;
  }
  modProcess::DeleteEvent(*objProcess, position);
  // After a deletion row 1 is selected when any rows remain.
  if (lstViewEvents.ListItems().Count() > 0) {
    SelectFirstRow();
    SetUpDownButtons();
  }
}

void frmProcTemplate::cmdUpDown_Click(int index) {
  const int rows = lstViewEvents.ListItems().Count();
  const int a = SelectedEventRow();
  // No rows, or rows and none selected: there is nothing to move.
  if (rows == 0 || a == 0) return;
  // Up from row 1 has nowhere to go. Down from the last row is left to Swap, and SetUpDownButtons
  // disables that button there.
  if (index == 0 && a == 1) return;
  // Example: row 3 with Down gives b = 4; with Up, b = 2.
  const int b = index == 0 ? a - 1 : a + 1;
  // The list rows change only when Swap succeeds: their Email and Title texts trade places and the
  // selection follows the moved event to row b.
  if (objProcess->Swap(a, b)) {
    // The "#" texts stay, so the column keeps counting 1 to n.
    const std::shared_ptr<forms::ListItem> rowA = lstViewEvents.ListItems().Item(a);
    const std::shared_ptr<forms::ListItem> rowB = lstViewEvents.ListItems().Item(b);
    for (const int subItem : {1, 2}) {
      const std::string textA = rowA->SubItems(subItem);
      rowA->SetSubItems(subItem, rowB->SubItems(subItem));
      rowB->SetSubItems(subItem, textA);
    }
    lstViewEvents.SetSelectedItem(rowB);
    SetUpDownButtons();
  }
  // Checked whether or not Swap succeeded: any move that touches row 1 shows the warning window
  // when ShowWarning allows it.
  if ((a == 1 || b == 1) && modProcess::ShowWarning()) {
    WarnAlterEventsWindow()->Show(forms::vbModal);
  }
}

// A blank or all-space title keeps the window open with the focus on it. On success objProcess is
// written and dropped and the window unloads; when SaveProcessSettings refuses, the window stays
// and row 1 is selected again.
void frmProcTemplate::cmdSave_Click() {
  const std::string key = ProcessKeyOfListEntry();
  const std::string notes = vb::Trim(txtNotes.Text());
  const std::string title = vb::Trim(txtTitle.Text());
  if (title.empty()) {
    vb::MsgBox(std::string("The Title field is empty!") + vb::vbCrLf +
                   "Please enter a title for the process.",
               vb::vbInformation, "Empty Field! - " + shell::AppTitle());
    vb::PassOver([&] { txtTitle.SetFocus(); });
    return;
  }
  if (modProcess::SaveProcessSettings(key, notes, blnNewProcess, title, *objProcess, strProcEntryID,
                                      strProcStoreID, intProcListIndex)) {
    objProcess->Save();
    objProcess.reset();
    blnNewProcess = false;
    Unload();
    return;
  }
  SelectFirstRow();
}

void frmProcTemplate::cmdCancel_Click() {
  // Deletes only a process made in this opening, whose list entry is still the add-new one and
  // whose object exists and holds no event; any other process is left as it is.
  if (ProcessKeyOfListEntry() == modProcess::kAddNewEntry && blnNewProcess && objProcess &&
      objProcess->Count() < 1) {
    modProcess::DeleteProcess(modProcess::ProcessKey(strProcEntryID, strProcStoreID),
                              intProcListIndex);
  }
  Unload();
}

void frmProcTemplate::lstViewEvents_DblClick() {
  // With no events a double click adds one; otherwise it runs Edit, which needs a selected row.
  if (lstViewEvents.ListItems().Count() == 0) {
    cmdAddEvent_Click();
  } else {
    cmdEditEvent_Click();
  }
}

void frmProcTemplate::SelectFirstRow() {
  if (lstViewEvents.ListItems().Count() == 0) return;
  lstViewEvents.SetSelectedItem(lstViewEvents.ListItems().Item(1));
  // Keeps the row highlighted while the list lacks the focus.
  lstViewEvents.SetHideSelection(false);
}

void frmProcTemplate::SetUpDownButtons() {
  const int rows = lstViewEvents.ListItems().Count();
  // Example: with 3 rows and row 3 selected, Up is enabled and Down disabled; with 1 row both are
  // off.
  if (rows < 2) {
    cmdUpDown[0].SetEnabled(false);
    cmdUpDown[1].SetEnabled(false);
    return;
  }
  const int selected = SelectedEventRow();
  if (selected == 0) return;  // nothing selected: the buttons stay as they are
  cmdUpDown[0].SetEnabled(selected != 1);
  cmdUpDown[1].SetEnabled(selected != rows);
}

// Made on first call and kept in module state until ReleaseProcTemplateWindow resets it.
std::shared_ptr<frmProcTemplate> ProcTemplateWindow() {
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmProcTemplate>();
  return instance;
}

void ReleaseProcTemplateWindow() {
  Data().instance.reset();
}
