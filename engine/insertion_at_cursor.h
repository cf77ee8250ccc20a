// Inserting a template at the text cursor of the active item window (a mail, a post, a task or
// an appointment). Outlook tells nothing of the cursor, so the insertion works through the
// window itself: the text is pasted with Ctrl+V, or the insertion marker is typed at the cursor
// and replaced by the template in the item's saved body. Keys are sent only while the item's
// window is in front; what could not be inserted is said in a message.
#pragma once

#include <functional>
#include <memory>

#include "platform/outlook/item.h"

namespace basGlobals {

// Inserts the template into the item of Outlook's active item window, with the template's
// formatting when `withFormat` is set. `hideTemplateWindow` is called before the item window is
// brought to the front, so that the keys reach it. Refusals, a missing item window, and a
// marker that did not come back in the body are told in a message; Outlook, Redemption and
// clipboard failures go to the caller.
void InsertTemplateAtCursor(const std::shared_ptr<outlook::Item>& templateItem, bool withFormat,
                            const std::function<void()>& hideTemplateWindow);

}  // namespace basGlobals
