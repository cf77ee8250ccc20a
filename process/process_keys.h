// The texts by which the process windows name a process without holding it.
//
// A process key names the process e-mail: "EID", its entry id, ",SID", the store id of its
// folder, "ESID" (EIDA1B2,SIDC3D4ESID). Outlook's ids are hexadecimal, so they hold neither a
// comma nor the letters S and I, which the split relies on.
//
// A process list entry is what the process list window shows: the name, blanks up to column
// 500, "Index", the list number that finds the process's key in the window's key list, and
// "EIndex".
#pragma once

#include <string>

#include "platform/vb/integer_types.h"

namespace modProcess {

// Split a process key into the entry id and the store id. The entry id is written before the
// store id is looked for, so a key whose store part is damaged still yields its entry id. A
// key whose markers are missing or out of order is reported (error 5) and ends the split. The
// two names serve different windows and differ only in the title of that report.
void GetEntryIdAndStoreId(const std::string& processKey, std::string& entryId,
                          std::string& storeId);
void GetEntryIDStoreID(const std::string& processKey, std::string& entryId, std::string& storeId);

// The list number of a process list entry: the digits between the last "Index" and the
// "EIndex" that end it, so that a name holding the word Index still reads right. Raises to the
// caller: error 5 when the markers are missing, 13 when what lies between is no number.
vb::Long GetIndex(const std::string& listEntry);

}  // namespace modProcess
