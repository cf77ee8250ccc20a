// The caret probe for Word as the e-mail editor before Outlook 12, where the item's body cannot
// show a typed marker: a letter is typed at the cursor, and when a header field of the saved
// item grew (or the sender field changed) the cursor was not in the body.
#pragma once

#include <string>

namespace basGlobals {

// The open item's header fields, as read before the probe letter is typed.
struct HeaderSnapshot {
  std::string to;
  std::string cc;
  std::string bcc;
  std::string sentOnBehalfOfName;
  std::string subject;
};

// Yields once, makes gOutlookApp when it is missing, and saves the active item window's item
// through a safe mail item. With `compare` False stores its header fields in the snapshot and
// sets `inBody` False; with `compare` True yields once more and sets `inBody` True unless a
// header field shows the probe letter. Item failures go to the caller.
void CheckMouseInBody(const bool& compare, bool& inBody, HeaderSnapshot& snapshot);

}  // namespace basGlobals
