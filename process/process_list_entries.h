// Building the entries of the process list window: what each process is called there, the
// entry that hides its list number, and how wide the list must scroll to show the name.
#pragma once

#include <cstdint>
#include <string>

#include "platform/forms/form.h"
#include "platform/vb/integer_types.h"

namespace modProcess {

// The columns a name is padded to before the hidden number.
inline constexpr vb::Long kListEntryWidth = 500;
// The first entry of the process list, which starts a new process.
inline constexpr char kAddNewEntry[] = "<Add New>";
// What a process with an empty or blank subject is called.
inline constexpr char kNoProcessName[] = "[No process name given]";

// The subject, or kNoProcessName when it is empty after trimming.
std::string ProcessListName(const std::string& subject);

// The name, blanks up to kListEntryWidth, "Index", the number and "EIndex". A name that
// already fills the width gets no blanks.
std::string ProcessListEntry(const std::string& name, vb::Long listNumber);

// The process key of the e-mail of that entry id in the folder of that store id.
std::string ProcessKey(const std::string& entryId, const std::string& storeId);

// The width in pixels the list must scroll to show the name, as the window measures text:
// its width plus 10, halves to even, and 0 when that is not above 0.
std::int32_t NameExtentPixels(const forms::Form& window, const std::string& name);

}  // namespace modProcess

namespace modProcess {

// True when the name fits the columns before the hidden number; otherwise tells the person
// (nothing is made for such a name) and answers false.
bool NameFitsTheList(const std::string& name);

}  // namespace modProcess
