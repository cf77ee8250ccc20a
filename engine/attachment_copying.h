// Copying a template's attachments into the message being built from it. Each attachment goes
// through the staging folder under a cleaned name that clashes with nothing already in the
// target; inline pictures of an HTML template (attachments with a content id) keep working in
// the new message: from Outlook 12 on their copies are hidden, get their file name as content
// id, and the "cid:" references of the HTML the caller will write are rewritten to match.
//
// Calling order: CopyAttachments, then RemoveAttachmentsFromTemp with its result, then the
// caller writes the HTML into the target and saves it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/outlook/item.h"
#include "platform/redemption/safe_item.h"

namespace basGlobals {

// One attachment copied in the current CopyAttachments call.
struct TemplateAttachment {
  std::string displayName;  // as the target reports it
  std::string contentId;    // of the template attachment it came from; "" when none
};

// The basGlobals module's data, one per add-in instance.
struct State {
  // The copies of the current call followed by one empty record (the highest index is the
  // number copied, as the list was 0-based with its last entry unused).
  std::vector<TemplateAttachment> TemplateAttachmentInfo{TemplateAttachment{}};
};
State& Data();

// Copies every attachment of the template into the target and saves the target. `html` is
// the HTML the caller will put into the target: renamed attachments and inline pictures'
// references are rewritten in it. Returns the staging folder when the template had at least
// one attachment, "" otherwise and after a reported failure. The staging folder is emptied
// before a failure is reported, so nothing staged outlives the call's failure.
std::string CopyAttachments(const std::shared_ptr<outlook::Item>& templateItem,
                            const std::shared_ptr<outlook::Item>& target, std::string& html);

// Deletes every file in the folder (not its sub-folders); nothing for a blank text or a
// folder that is not there. A file that cannot be deleted is reported; the rest stay.
void RemoveAttachmentsFromTemp(const std::string& folder);

// True when the display name (blanks trimmed, letter case ignored) belongs to an attachment
// copied in the current call whose template attachment had a content id; the content id is
// then put into `contentId`.
bool IsAttachedFromTemplate(const std::string& displayName, std::string& contentId);

}  // namespace basGlobals
