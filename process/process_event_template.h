// The e-mail template of a process event: looked up by the ids the event or the template
// window's picking mode hands over, and shown in the event editor.
#pragma once

#include <memory>
#include <string>

#include "platform/outlook/item.h"

class frmProcEvent;

namespace modProcess {

// The item of those ids in the "MAPI" namespace; nothing when it cannot be fetched.
std::shared_ptr<outlook::Item> FetchTemplate(const std::string& entryId,
                                             const std::string& storeId);

// Tells the person that the event's template cannot be found, and empties what the editor
// shows of it (the ids stay).
void ShowTemplateNotFound(frmProcEvent& dialog);

// Shows the template of the editor's picked ids: a mail or a post fills the template box, its
// subject and its full path; another kind of item changes nothing; ids that find no item are
// told to the person, and the editor keeps what it showed.
void TakePickedTemplate(frmProcEvent& dialog);

}  // namespace modProcess
