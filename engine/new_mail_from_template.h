// A new mail written from a template and shown. A mail template that nobody sent or received
// is copied whole into the drafts folder (recipients, attachments, categories and all) and its
// body reworked there; a post template, or a mail template that was sent or received, gives a
// fresh mail with only the subject and the body.
#pragma once

#include <memory>
#include <string>

#include "platform/outlook/item.h"

namespace basGlobals {

// Shows the new mail, a message, or nothing (the question about a sent or received template
// answered No). `templateItem` is nothing when the call ends. With `replaceTags` the tags are
// replaced ("[Date]" alone in a fresh mail); the appointment ids (process switch on, both
// non-empty) go onto the new mail as user properties. Failures go to the caller, what was done
// staying done; a copy that could not be moved to the drafts folder is deleted first.
void oe_NewMail_UsingTempl(std::shared_ptr<outlook::Item>& templateItem, const bool& withFormat,
                           const bool& noPrompt, const std::string& appointmentEntryId,
                           const std::string& appointmentStoreId, bool replaceTags);

}  // namespace basGlobals
