// The requests that open the template window in one of its modes: browsing, a new mail, or a
// reply, reply to all or forward of a mail. Each checks that the person's situation fits,
// refuses with a message of its own when it does not, and otherwise shows the window modally;
// the window's own commands do the work once a template is picked.
//
// An action is 1 reply, 2 reply to all, 3 forward.
#pragma once

#include <memory>
#include <string>

#include "platform/outlook/item.h"
#include "platform/vb/integer_types.h"

namespace basGlobals {

// The template window for browsing: nothing to insert into. Failures go to the caller.
void ShowTemplates();
// The template window in new-mail mode. Failures go to the caller.
void ShowNewMailUsingTemplate();

// Replies to, replies to all of or forwards the mail selected in the active main window. A
// forward also takes several selected items or a single item that is not a mail: the window
// then gets no mail and the forward uses the first selected item itself.
void Expl_ReplyUsingTempl(vb::Integer action);
// The same for the mail open in an item window.
void Insp_ReplyUsingTempl(vb::Integer action, const std::shared_ptr<outlook::Item>& mail);

// A forward of the active main window's selection rather than of one mail: the action is 3
// and more than one item is selected, or one item that is not a mail. Failures go to the caller.
bool IsForwardOfSelection(vb::Integer action);

// The refusal for an item that is not a mail; empty for an action other than 1, 2 or 3.
std::string NotMailMessage(vb::Integer action);
// The refusal for a mail neither received nor sent; empty for a forward or an unknown action.
std::string NotReceivedMessage(vb::Integer action);

}  // namespace basGlobals
