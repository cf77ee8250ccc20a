// Inserting a template with its formatting at the cursor of a task or an appointment, whose
// saved bodies have no HTML to put a marker in: the text is pasted, or typed straight into Word
// when Word edits the item as plain text.
#pragma once

#include <memory>

#include "platform/outlook/item.h"
#include "platform/outlook/item_window.h"

namespace basGlobals {

// True for a mail (class 43) whose window's editor is Word and whose body is plain text; the
// three are read in that order and reading stops at the first that fails.
bool PlainTextInWord(const std::shared_ptr<outlook::Item>& item);

// Puts the template at the cursor of the target's window `window`: typed into Word (plain text
// in Word), else pasted (the HTML clipboard format of the template's HTML, or its plain text
// when it has none), the tags replaced from the target's first resolved To recipient.
// `templateItem` is nothing afterwards. False when the window was no longer in front, so that
// nothing was pasted. Item and clipboard failures go to the caller.
bool InsertMail_TaskAppnt(const std::shared_ptr<outlook::Item>& target,
                          std::shared_ptr<outlook::Item>& templateItem,
                          const std::shared_ptr<outlook::Inspector>& window);

}  // namespace basGlobals
