// Deleting a process template: its e-mail goes to Deleted Items and its entry leaves the
// process list window.
#pragma once

#include <string>

#include "platform/vb/integer_types.h"

namespace modProcess {

// Deletes the process e-mail named by the process key (asking nothing: the caller has asked),
// then, while the process list window is loaded, sets its buttons for what is left in the
// process folder and removes the entry at that position of its list. The window's key list keeps the key, so the
// numbers in the other entries stay valid. Failures are reported; a key that names no item
// deletes and removes nothing. Once the e-mail is gone its entry is removed even when the
// buttons cannot be set (the process folder missing, say), so the list never shows a process
// that no longer exists.
void DeleteProcess(const std::string& processKey, vb::Long listPosition);

}  // namespace modProcess
