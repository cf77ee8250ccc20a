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

struct AttachmentCopyState {
  // The copies of the current call followed by one empty record (the highest index is the
  // number copied, as the list was 0-based with its last entry unused).
  std::vector<TemplateAttachment> TemplateAttachmentInfo{TemplateAttachment{}};
};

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

// A file name that clashes neither with the target's attachments nor with a second template
// attachment of the same name: "_1", "_2" ... is put before the last "." (at the end of a
// name without one) until it is free. The HTML's references to this attachment ("src" values
// naming the file, "cid:" references by its content id) are rewritten to the new name; other
// text is left alone.
std::string GetUniqueAttachmentName(const std::string& fileName, const std::string& contentId,
                                    outlook::Item& templateItem, outlook::Item& target,
                                    std::string& html);

// The name without \ / : * ? " < > |.
std::string RemoveSpecChars(const std::string& name);

// True when the display name (blanks trimmed, letter case ignored) belongs to an attachment
// copied in the current call whose template attachment had a content id; the content id is
// then put into `contentId`.
bool IsAttachedFromTemplate(const std::string& displayName, std::string& contentId);

}  // namespace basGlobals
