/*
 * Copies the template's recipients into a message: each becomes the text Recipients.Add takes (the
 * bare name, the bare address, or "name <address>"), is skipped when the message already has an
 * address entry with the same SMTP address, and gets its To, CC or BCC type once added. Every step
 * goes through the caller's MergeSteps, so the caller decides whether a failure is passed over.
 * EmailAlreadyRecipt catches its own failures, reports them and answers false.
 */
#include "engine/reply_recipients.h"

#include <exception>

#include "platform/outlook/recipient.h"
#include "platform/redemption/address_entry.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item.h"
#include "platform/redemption/safe_recipient.h"
#include "platform/vb/failure.h"
#include "platform/vb/text.h"
#include "shell/create_object.h"
#include "shell/safe_items.h"
#include "shell/shell_globals.h"

namespace basGlobals {

namespace {

bool SameText(const std::string& a, const std::string& b) {
  return vb::StrComp(a, b, vb::vbTextCompare) == 0;
}

// "" for a recipient without an address entry.
std::string SmtpAddressOf(const outlook::Recipient& recipient) {
  // A recipient whose AddressEntry is nothing gets "" here.
  const auto entry = redemption::SafeAddressEntry(recipient.AddressEntry());
  return entry ? entry->SmtpAddress() : "";
}

// What goes into the message for the template recipient; "" when the message has it already.
std::string RecipientToAdd(const outlook::Recipient& recipient,
                           const std::shared_ptr<outlook::Item>& message,
                           const MergeSteps& steps) {
  const std::string name = recipient.Name();
  // Without an address there is nothing to compare: the name goes in as it is.
  if (!recipient.AddressEntry()) return name;
  const std::string address = SmtpAddressOf(recipient);
  if (address.empty()) return name;
  // What the message holds is compared once it is saved.
  steps.Run([&] { message->Save(); });
  if (EmailAlreadyRecipt(message, address)) return "";
  if (SameText(address, name)) return address;
  return name + " <" + address + ">";
}

void MergeOne(const outlook::Recipient& recipient, const std::shared_ptr<outlook::Item>& message,
              const MergeSteps& steps) {
  const std::string toAdd = RecipientToAdd(recipient, message, steps);
  if (toAdd.empty()) return;
  const auto recipients = message->Recipients();
  recipients->Add(toAdd);
  const outlook::OlMailRecipientType type = recipient.Type();
  if (type == outlook::olTo || type == outlook::olCC || type == outlook::olBCC) {
    // The new recipient is taken as the last one, Item(Count()), read right after Add. Any type
    // other than To, CC or BCC keeps the one Add gave.
    steps.Run([&] { recipients->Item(recipients->Count())->SetType(type); });
  }
}

}  // namespace

bool EmailAlreadyRecipt(const std::shared_ptr<outlook::Item>& item, const std::string& address) {
  try {
    const auto safeItem = shell::SafeItemFor(item);
    const auto recipients = safeItem->Recipients();
    const vb::Long count = recipients->Count();
    for (vb::Long index = 1; index <= count; ++index) {
      const auto recipient = recipients->Item(index);
      // Recipients without an address entry are skipped before their SMTP address is read, so they
      // never match.
      if (recipient->AddressEntry() && SameText(SmtpAddressOf(*recipient), address)) return true;
    }
  } catch (const std::exception&) {
    vb::ReportError(vb::CurrentError(), "basGlobals.EmailAlreadyRecipt", shell::AppTitle());
  }
  return false;
}

void MergeTemplateRecipients(const std::shared_ptr<outlook::Item>& templateItem,
                             const std::shared_ptr<outlook::Item>& message,
                             const MergeSteps& steps) {
  std::shared_ptr<redemption::SafeMailItem> safeTemplate;
  steps.Run([&] { safeTemplate = shell::SafeItemFor(templateItem); });
  // A template without recipients ends the merge here, so the message is neither saved nor
  // resolved.
  if (!steps.Passes([&] { return Must(safeTemplate).Recipients()->Count() > 0; })) return;

  // The count is read once: the template does not change while its recipients are copied.
  vb::Long count = 0;
  steps.Run([&] { count = Must(safeTemplate).Recipients()->Count(); });
  for (vb::Long index = 1; index <= count; ++index) {
    // Each recipient is merged in its own step, so a failure that is passed over skips only that
    // recipient.
    steps.Run([&] { MergeOne(*Must(safeTemplate).Recipients()->Item(index), message, steps); });
  }
  steps.Run([&] { message->Save(); });
  steps.Run([&] { message->Recipients()->ResolveAll(); });
}

}  // namespace basGlobals
