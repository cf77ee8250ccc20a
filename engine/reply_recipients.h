// The template's recipients added to a message made from it, each address only once.
#pragma once

#include <memory>
#include <string>

#include "engine/merge_steps.h"
#include "platform/outlook/item.h"

namespace basGlobals {

// True when one of the item's recipients has an address entry with that SMTP address (letter
// case ignored); recipients without an address entry never match. A failure is reported and
// answers False.
bool EmailAlreadyRecipt(const std::shared_ptr<outlook::Item>& item, const std::string& address);

// Adds each template recipient to the message in its own type (To, CC or BCC): by name when
// it has no address entry (or the entry no SMTP address), else by address unless the message
// has it already. The message is saved before each such test and at the end, and its
// recipients resolved.
void MergeTemplateRecipients(const std::shared_ptr<outlook::Item>& templateItem,
                             const std::shared_ptr<outlook::Item>& message,
                             const MergeSteps& steps);

}  // namespace basGlobals
