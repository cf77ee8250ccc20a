/*
 * Moves process templates between their stored mail and the editing windows. It fills the editor's
 * event list from a process's mail and saves a process's name and notes, making its mail and list
 * entry on the first save of a new one. It also loads one event into the event dialog, writes the
 * dialog's values back, deletes events and checks that the first event has no offset. Each public
 * procedure runs through Reported, so a failure is told to the person and ends it with a default
 * result. The editor's rows carry each event's position as their text, and the event procedures
 * use that text to move the process to the event.
 */
#include "process/process_editing.h"

#include <string>

#include "platform/forms/desktop_error.h"
#include "platform/forms/list_view.h"
#include "platform/outlook/application.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item.h"
#include "platform/outlook/items.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "process/frmProcEvent.h"
#include "process/frmProcTemplate.h"
#include "process/frmProcTemplateList.h"
#include "process/process_error_report.h"
#include "process/process_event_template.h"
#include "process/process_folder.h"
#include "process/process_keys.h"
#include "process/process_list_entries.h"
#include "shell/basError.h"
#include "shell/basOutlook.h"
#include "shell/shell_globals.h"
#include "windows/screen_and_list_helpers.h"

namespace modProcess {

namespace {

// Runs the procedure's body with the trace calls and the report of the house: a failure is
// told to the person and ends the procedure, whose result is then `failed`.
template <class Result, class Body>
Result Reported(const std::string& name, Result failed, Body body) {
  // The entry trace is written before the body runs; the trace with the _Error suffix is written
  // only when the body fails.
  basError::TraceCall(name, 0);
  try {
    return body();
  } catch (const forms::DesktopError&) {
    // A desktop error is rethrown without a report, so it ends the caller too instead of giving
    // `failed`.
    throw;
  } catch (...) {
    basError::TraceCall(name + "_Error", 10000);
    ReportProcessError(vb::CurrentError(), "modProcess." + name);
    // For example, PopulateProcEventList gives false both after a failure and when the mail will
    // not open, so its callers cannot tell the two apart.
    return failed;
  }
}

template <class T>
T& Required(const std::shared_ptr<T>& object) {
  // Turns an absent object into the error kObjectNotSet, which Reported then reports, rather than
  // dereferencing null.
  if (!object) vb::Raise(vb::kObjectNotSet);
  return *object;
}

std::string EmailFlagText(bool email) {
  return email ? "True" : "False";
}

std::string RowTitle(const std::string& subject, bool marker) {
  // Marker events are told apart in the list only by this suffix: "Call client" becomes "Call
  // client [Marker Only]".
  return marker ? subject + " [Marker Only]" : subject;
}

// The event row: its position, the e-mail flag and the title.
void AppendEventRow(forms::ListView& list, const std::string& position, bool email,
                    const std::string& subject, bool marker) {
  // The row's text is the position, which PopulateProcessEvent and DeleteEvent later use to find
  // the event; subitems 1 and 2 hold the flag and the title.
  const std::shared_ptr<forms::ListItem> row = list.ListItems().Add(0, {}, position);
  row->SetSubItems(1, EmailFlagText(email));
  row->SetSubItems(2, RowTitle(subject, marker));
}

void AppendCurrentEventRow(forms::ListView& list, clsProcess& process, vb::Long position) {
  AppendEventRow(list, vb::CStr(position), process.blnEmail, process.strSubject,
                 process.blnMarkerEvent);
}

void SelectFirstRowShown(forms::ListView& list) {
  // An empty list gets no selection. Otherwise the first row is selected and stays highlighted
  // when the list loses focus.
  if (list.ListItems().Count() == 0) return;
  list.SetSelectedItem(list.ListItems().Item(1));
  list.SetHideSelection(false);
}

}  // namespace

std::string SavedProcessName(const std::string& title) {
  // A blank title is saved as kNoProcessName, so a saved process always has a non-empty name.
  return title.empty() ? std::string(kNoProcessName) : title;
}

bool PopulateProcEventList(const std::string& processKey) {
  return Reported<bool>("PopulateProcEventList", false, [&] {
    clsProcess process;
    std::string entryId;
    std::string storeId;
    // The list key is split into the two ids of the process's mail. A mail that will not open ends
    // the call with false and no message from here.
    GetEntryIDStoreID(processKey, entryId, storeId);
    process.SetProcessEmail(storeId, entryId);
    if (!process.ProcessMailOpen()) return false;

    const std::shared_ptr<frmProcTemplate> editor = ProcTemplateWindow();
    editor->Load();
    editor->txtTitle.SetText(process.strProcessName());
    editor->txtNotes.SetText(process.strPNotes);
    const vb::Long count = process.Count();
    // Edit and Delete are only switched on here; with no events they keep whatever state the
    // editor already had.
    if (count > 0) {
      editor->cmdDeleteEvent.SetEnabled(true);
      editor->cmdEditEvent.SetEnabled(true);
      // Positions run from 1 to Count, and each row is read after the process moves to that event,
      // so the process ends on the last event.
      for (vb::Long position = 1; position <= count; ++position) {
        process.SetAbsolutePosition(vb::CStr(position));
        AppendCurrentEventRow(editor->lstViewEvents, process, position);
      }
    }
    SelectFirstRowShown(editor->lstViewEvents);
    return true;
  });
}

// entryId, storeId, created and listPosition are written only when a new process's mail is made;
// the caller passes them back in on later saves.
bool SaveProcessSettings(const std::string& processKey, const std::string& notes, bool& created,
                         const std::string& title, clsProcess& process, std::string& entryId,
                         std::string& storeId, vb::Long& listPosition) {
  return Reported<bool>("SaveProcessSettings", false, [&] {
    const std::shared_ptr<outlook::Folder> folder = ProcessFolderGet();
    const std::string name = SavedProcessName(title);
    // A name the list cannot show is refused before anything is stored or made, so that a
    // later Save does not make a second mail for the same process.
    if (!NameFitsTheList(name)) return false;

    const std::shared_ptr<frmProcTemplateList> list = ProcTemplateListWindow();
    forms::ListBox& entries = list->lstSeqTemplates;
    // An existing process, or a new one whose mail an earlier save already made, takes the update
    // path; only the first save of a new process makes a mail.
    const bool addNew = processKey == kAddNewEntry;
    if (!addNew || created) {
      // The first event is checked before anything is stored: the save writes the events too,
      // so a refused save would otherwise keep a move that put an offset first.
      if (ProcTemplateWindow()->lstViewEvents.ListItems().Count() > 0 && !ValidateFirstEvent()) {
        vb::MsgBox("The first item in the sequence must have Days After set to 0.",
                   vb::vbInformation, "First event invalid - " + shell::AppTitle());
        return false;
      }
      process.SetSubject(name);
      process.strPNotes = notes;
      process.Save();
      // The entry shows the saved name under the number it had: the focused entry for a
      // process opened from the list, the entry made at creation for a new one.
      const int position = addNew ? static_cast<int>(listPosition) : entries.ListIndex();
      // GetIndex reads the hidden number out of the old entry text, so the renamed entry keeps its
      // key in the list window's table.
      entries.SetList(position, ProcessListEntry(name, GetIndex(entries.List(position))));
      // Without the folder this fails, after name and notes are stored.
      if (Required(folder).Items()->Count() > 0) list->cmdDeleteProcess.SetEnabled(true);
      return true;
    }

    // Without the folder nothing is made: a mail made then could never be moved into it.
    if (!folder) return false;
    const std::shared_ptr<outlook::Item> mail = process.ProcessNewMailMake(folder, name, notes);
    if (!mail) vb::Raise(vb::kObjectNotSet);
    // The new mail's ids are set and the mail opened before the name and notes are saved, so those
    // values go to that mail.
    process.SetProcessEmail(folder->StoreID(), mail->EntryID());
    process.ProcessMailOpen();
    process.SetSubject(name);
    process.strPNotes = notes;
    process.Save();
    entryId = mail->EntryID();
    storeId = folder->StoreID();
    // The key is kept under the next list number, which the entry text then carries. For example,
    // with four keys already kept it becomes number 5.
    const vb::Long number = list->SetProcessEIDSID(ProcessKey(entryId, storeId));
    entries.AddItem(ProcessListEntry(name, number));
    // The list's horizontal scroll extent is set from the new name's width in pixels.
    modHoriScrollBar::SetHorizontalExtent(entries, NameExtentPixels(*list, name));
    // For example, with "<Add New>" and two entries, ListCount is 3 and the new entry's position
    // is 2.
    created = true;
    listPosition = entries.ListCount() - 1;
    if (folder->Items()->Count() > 0) list->cmdDeleteProcess.SetEnabled(true);
    return true;
  });
}

bool ValidateFirstEvent() {
  return Reported<bool>("ValidateFirstEvent", false, [&] {
    // Checks the editor's process in memory, not its rows, and leaves the process on event 1.
    clsProcess& process = Required(ProcTemplateWindow()->objProcess);
    process.SetAbsolutePosition("1");
    return process.lngDays == 0 && process.lngHrs == 0 && process.lngMin == 0;
  });
}

void PopulateProcessEvent(clsProcess& process) {
  Reported<bool>("PopulateProcessEvent", false, [&] {
    const std::shared_ptr<frmProcTemplate> editor = ProcTemplateWindow();
    // The selected row's text is the event's position, so the process moves to the event that row
    // shows.
    const std::shared_ptr<forms::ListItem> selected = editor->lstViewEvents.SelectedItem();
    if (!selected) vb::Raise(vb::kObjectNotSet);
    process.SetAbsolutePosition(selected->Text());

    const std::shared_ptr<frmProcEvent> dialog = ProcEventWindow();
    dialog->txtSubject.SetText(process.strSubject);
    dialog->cboEmail.SetText(process.blnEmail ? "Yes" : "No");
    // Without a reminder the boxes hold 15 minutes, 0 hours and 0 days, and they are disabled
    // along with the clear tick box.
    if (process.blnReminder) {
      dialog->Check1.SetValue(forms::vbChecked);
      dialog->txtReminderMin.SetText(vb::CStr(process.lngReminderMinutes()));
      dialog->txtReminderHrs.SetText(vb::CStr(process.lngReminderHours()));
      dialog->txtReminderDays.SetText(vb::CStr(process.lngReminderDays()));
    } else {
      dialog->Check1.SetValue(forms::vbUnchecked);
      dialog->txtReminderMin.SetText("15");
      dialog->txtReminderHrs.SetText("0");
      dialog->txtReminderDays.SetText("0");
    }
    dialog->txtReminderMin.SetEnabled(process.blnReminder);
    dialog->txtReminderHrs.SetEnabled(process.blnReminder);
    dialog->txtReminderDays.SetEnabled(process.blnReminder);

    const std::string days = vb::CStr(process.lngDays);
    // Each timing kind shows its days in its own box and panel; any kind other than 2 or 3 gets
    // the all-day panel.
    if (process.intTime == 2) {
      dialog->Text2.SetText(days);
      dialog->ShowTimingPanel(2);
      // An empty stored time is shown as "0".
      dialog->cboStartTime.SetText(process.strStartTime.empty() ? "0" : process.strStartTime);
      dialog->cboEndTime.SetText(process.strEndTime.empty() ? "0" : process.strEndTime);
      dialog->optExactTime.SetValue(true);
    } else if (process.intTime == 3) {
      dialog->txtNumDays.SetText(days);
      dialog->ShowTimingPanel(3);
      dialog->txtHours.SetText(vb::CStr(process.lngHrs));
      dialog->txtminutes.SetText(vb::CStr(process.lngMin));
      dialog->optDHM.SetValue(true);
    } else {
      dialog->Text1.SetText(days);
      dialog->ShowTimingPanel(1);
      dialog->optAllDayEvent.SetValue(true);
    }
    dialog->txtNotes.SetText(process.strENotes);
    dialog->chkMarkerEvent.SetValue(process.blnMarkerEvent ? forms::vbChecked : forms::vbUnchecked);

    // Without e-mail, the template controls are cleared and disabled and no template is looked up.
    if (!process.blnEmail) {
      dialog->cboEmail.SetText("No");
      dialog->txtTemplate.SetEnabled(false);
      dialog->cmdBrowseTemplate.SetEnabled(false);
      dialog->lblShowTemplatePath.SetEnabled(false);
      dialog->txtTemplate.SetText("");
      return true;
    }
    dialog->cboEmail.SetText("Yes");
    dialog->txtTemplate.SetEnabled(true);
    dialog->cmdBrowseTemplate.SetEnabled(true);
    dialog->lblShowTemplatePath.SetEnabled(true);
    dialog->strTemplateStoreId = process.strTemplateStoreId;
    dialog->strTemplateEntryId = process.strTemplateEntryId;
    // An empty entry id skips the lookup; that case and a lookup that finds nothing both end in
    // the not-found display.
    const std::shared_ptr<outlook::Item> templateItem =
        process.strTemplateEntryId.empty()
            ? nullptr
            : FetchTemplate(process.strTemplateEntryId, process.strTemplateStoreId);
    if (!templateItem) {
      ShowTemplateNotFound(*dialog);
      return true;
    }
    const std::string subject = templateItem->Subject();
    // The path shown is the folder path of the template's parent, then a backslash, then the
    // template's subject.
    dialog->strTemplatePath = basOutlook::GetFolderPath(templateItem->Parent()) + "\\" + subject;
    dialog->txtTemplate.SetText(subject);
    dialog->strTemplateSubject = subject;
    return true;
  });
}

void SetInterfaceForFirstEvent(bool firstEvent) {
  Reported<bool>("SetInterfaceForFirstEvent", false, [&] {
    // Only the first event is locked: every offset box reads 0 and is disabled, the rule that
    // ValidateFirstEvent checks. For other events the boxes are left unchanged.
    if (!firstEvent) return true;
    const std::shared_ptr<frmProcEvent> dialog = ProcEventWindow();
    for (forms::TextBox* box : {&dialog->Text2, &dialog->txtNumDays, &dialog->txtHours,
                                &dialog->txtminutes, &dialog->Text1}) {
      box->SetText("0");
      box->SetEnabled(false);
    }
    return true;
  });
}

void DeleteEvent(clsProcess& process, const std::string& position) {
  Reported<bool>("DeleteEvent", false, [&] {
    const std::shared_ptr<frmProcTemplate> editor = ProcTemplateWindow();
    forms::ListView& list = editor->lstViewEvents;
    process.SetAbsolutePosition(position);
    process.Delete();
    const vb::Long count = process.Count();
    // With events left, every row is rebuilt so that the positions read 1 to Count again. For
    // example, after deleting event 2 of 4, the rows read 1, 2, 3.
    if (count == 0) {
      if (const std::shared_ptr<forms::ListItem> selected = list.SelectedItem()) {
        list.ListItems().Remove(selected->Index());
      }
    } else {
      list.ListItems().Clear();
      for (vb::Long row = 1; row <= count; ++row) {
        process.SetAbsolutePosition(vb::CStr(row));
        AppendCurrentEventRow(list, process, row);
      }
    }
    // Edit and Delete are switched off when no row is left, whichever branch ran.
    if (list.ListItems().Count() == 0) {
      editor->cmdDeleteEvent.SetEnabled(false);
      editor->cmdEditEvent.SetEnabled(false);
    }
    return true;
  });
}

bool SaveEvent(const ProcessEventValues& values) {
  return Reported<bool>("SaveEvent", false, [&] {
    // An action other than Add or Edit changes nothing and counts as success.
    if (values.action != "Add" && values.action != "Edit") return true;
    const std::shared_ptr<frmProcTemplate> editor = ProcTemplateWindow();
    clsProcess& process = Required(editor->objProcess);
    const bool adding = values.action == "Add";
    // Only an edit moves the process, finding the event by its number.
    if (!adding) process.SetAbsolutePosition(vb::CStr(values.eventNumber));
    process.lngEventNum = values.eventNumber;
    process.strSubject = values.subject;
    process.intTime = values.timingKind;
    process.lngDays = values.days;
    process.lngHrs = values.hours;
    process.lngMin = values.minutes;
    process.strStartTime = values.startTime;
    process.strEndTime = values.endTime;
    process.blnReminder = values.reminder;
    process.SetReminderDays(values.reminderDays);
    process.SetReminderHours(values.reminderHours);
    process.SetReminderMinutes(values.reminderMinutes);
    process.strENotes = values.notes;
    process.blnEmail = values.email;
    process.blnMarkerEvent = values.marker;
    process.strTemplateStoreId = values.templateStoreId;
    process.strTemplateEntryId = values.templateEntryId;
    if (adding) {
      process.AddNew();
    } else if (!process.Edit()) {
      // Without a current event an Update in a mode left from an earlier add would append.
      vb::Raise(vb::kObjectNotSet);
    }
    // A text the store cannot hold is refused there, with a message: no row for it. A save that
    // failed has told the person too, but the event is in the process in memory: the list
    // shows it, and the next save that succeeds stores it.
    if (!process.Update() && !process.ErrorReport.empty()) return false;

    forms::ListView& list = editor->lstViewEvents;
    // A new event gets a new row at the end of the list; an edit rewrites the selected row, which
    // is taken to be the edited event's row.
    if (adding) {
      AppendEventRow(list, vb::CStr(values.eventNumber), values.email, values.subject,
                     values.marker);
      return true;
    }
    const std::shared_ptr<forms::ListItem> row = list.SelectedItem();
    if (!row) vb::Raise(vb::kObjectNotSet);
    row->SetText(vb::CStr(values.eventNumber));
    row->SetSubItems(1, EmailFlagText(values.email));
    row->SetSubItems(2, RowTitle(values.subject, values.marker));
    return true;
  });
}

}  // namespace modProcess
