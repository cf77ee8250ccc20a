// What the insertion at the cursor puts on the clipboard, and how the text then goes into the
// open item: pasted with Ctrl+V, or in place of the insertion marker in the item's saved HTML or
// plain body. Chosen by the target's body format, the with-format choice, Outlook's version and
// the template's own format.
#pragma once

#include <memory>
#include <string>

#include "platform/redemption/safe_item.h"
#include "platform/vb/integer_types.h"

namespace basGlobals {

enum class InsertionMethod : vb::Integer {
  kPaste = 0,            // Ctrl+V of the clipboard
  kMarkerInHtmlBody = 1,  // the HTML fragment in place of the marker in HTMLBody
  kMarkerInPlainBody = 2  // the plain text in place of the marker in Body
};

// The item whose recipients give the name tags: the target itself, but nothing for a post,
// which has no recipients (its name tags then stay and "[Date]" alone is replaced).
std::shared_ptr<redemption::SafeMailItem> NamesItemFor(
    const std::shared_ptr<redemption::SafeMailItem>& target);

// Puts the template's text on the clipboard (the caller cleared it): the plain body, its tags
// replaced from the target's first resolved To recipient, or the HTML clipboard format of the
// template's HTML. `bodyFormat` is the target's body format code (1 plain, 2 HTML, 3 rich text).
// `insertionText` is filled only with an HTML fragment put on the clipboard. Without a target
// no tags are replaced. Item and clipboard failures go to the caller.
InsertionMethod CopyTextFromEmail(const std::shared_ptr<redemption::SafeMailItem>& safeTemplate,
                                  const vb::Integer& bodyFormat, std::string& insertionText,
                                  bool withFormat,
                                  const std::shared_ptr<redemption::SafeMailItem>& safeTarget);

}  // namespace basGlobals
