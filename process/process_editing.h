// The work behind the process windows' buttons: opening a process into the process editor,
// saving its title and notes (making the process e-mail of a new process), filling the event
// editor from an event, and storing, deleting and listing events. The procedures read and
// write the windows' controls directly. Each reports its own failure ("Error N: ..." titled
// "modProcess.<name> - <app title>") and then ends, keeping what it wrote before.
#pragma once

#include <memory>
#include <string>

#include "platform/vb/integer_types.h"
#include "process/clsProcess.h"
#include "process/process_event_values.h"

namespace modProcess {

// Opens the process of the key and fills the process editor with its title, notes and one row
// per event; false (the editor not filled) when the process cannot be opened.
bool PopulateProcEventList(const std::string& processKey);

// Saves title and notes of the edited process. A new process ("<Add New>" with created false)
// gets its process e-mail and its list entry here, and the created flag, ids and list
// position are written back. The process list entry is rewritten with the saved name. False,
// with nothing stored or made, for a name too long for the list, for a new process without
// the process folder and when the first event has an offset; false too when the folder of a
// stored process is missing (title and notes are stored by then).
bool SaveProcessSettings(const std::string& processKey, const std::string& notes, bool& created,
                         const std::string& title, clsProcess& process, std::string& entryId,
                         std::string& storeId, vb::Long& listPosition);

// Whether the editor's first event has no days, hours or minutes.
bool ValidateFirstEvent();

// Fills the event editor from the event of the editor's selected row.
void PopulateProcessEvent(clsProcess& process);

// With true, sets the event editor's day, hour and minute boxes to "0" and locks them.
void SetInterfaceForFirstEvent(bool firstEvent);

// Deletes the event at that position (the selected row's text) and lists the events again.
void DeleteEvent(clsProcess& process, const std::string& position);

// Stores the values as a new event ("Add") or over the event at their number ("Edit"), and
// appends or rewrites its row. False when nothing was stored (the store refused a text, or a
// failure was reported); any other action does nothing and answers true.
bool SaveEvent(const ProcessEventValues& values);

// The name of a process as saved: the title, or "[No process name given]".
std::string SavedProcessName(const std::string& title);

}  // namespace modProcess
