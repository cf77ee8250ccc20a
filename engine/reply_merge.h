// A template merged into a reply, a reply to all or a forward of a mail: the template's
// recipients that the new message lacks, its attachments, and its text with the tags replaced,
// merged as the message's format, the with-formatting choice, the Outlook version and the
// editor allow. The new message is saved and shown.
#pragma once

#include <memory>
#include <string>

#include "platform/outlook/item.h"
#include "platform/vb/integer_types.h"

namespace basGlobals {

inline constexpr vb::Integer kReplyAction = 1;
inline constexpr vb::Integer kReplyAllAction = 2;
inline constexpr vb::Integer kForwardAction = 3;

// `mail` is nothing for a forward of the explorer's selection; `templateItem` is nothing when a
// process event's template is gone, and the answer is then made and shown with nothing merged. The appointment ids (process
// switch on, both non-empty) go onto the new message as user properties.
//
// A reply or a reply to all passes over every failing step after the reply is made. A reply
// that cannot be made takes the active item window's item instead (another add-in cancelled
// ours and opened its own), but only an unsent one that is not the answered mail; otherwise,
// and for a reply to all, the person is told and nothing is changed. A forward's failures go to
// the caller, what was done staying done.
void ReplyUsingTemplate(const std::shared_ptr<outlook::Item>& templateItem,
                        const std::shared_ptr<outlook::Item>& mail, const bool& withFormat,
                        const vb::Integer& action, const bool& fromInspector,
                        const std::string& appointmentEntryId,
                        const std::string& appointmentStoreId);

}  // namespace basGlobals
