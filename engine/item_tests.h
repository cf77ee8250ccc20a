// Small tests on Outlook items that the reply, forward, new-mail and insert operations and the
// add-in shell ask before they act. All but the entry-id test read the item through
// Redemption's safe mail item, so that Outlook shows no security prompt. Every test answers
// with a value and never passes a failure on; text comparisons ignore letter case.
#pragma once

#include <memory>
#include <string>

#include "platform/outlook/item.h"

namespace basGlobals {

// Lets Redemption go of the MAPI objects it still holds. Failures go to the caller.
void RedemptionCleanup();

// The item's Sent; False when it cannot be read.
bool IsSentMail(const std::shared_ptr<outlook::Item>& item);
// Whether the item names the one who received it (PR_RECEIVED_BY_NAME); False when it cannot
// be read.
bool IsReceivedMail(const std::shared_ptr<outlook::Item>& item);
// The item's Sent, or True when that cannot be read; False when the safe item cannot be had.
bool IsSentOrUnreadable(const std::shared_ptr<outlook::Item>& item);
// True when the item's EntryID cannot be read (an encrypted mail, say). Not through Redemption.
bool IsEncryptedEmail(const std::shared_ptr<outlook::Item>& item);

// The sender's SMTP address; for an Exchange sender the last "SMTP:" entry of its proxy
// addresses. Empty when there is none; a failure is shown to the person and gives what was
// found so far.
std::string SenderEmail(const std::shared_ptr<outlook::Item>& item);

// Saves the item of the active item window and tells whether it has a subject. Without one
// (or without a window or Redemption), says so and answers False.
bool ValidateTemplateSubject();

}  // namespace basGlobals
