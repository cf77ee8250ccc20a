/*
 * Recipient keeps a typed name and a type until it is resolved to an address entry, whose name and
 * address then take over. RecipientList keeps no list of its own: it reads and changes the item's
 * RecipientEntries and tells the item through RecipientsChanged after each change.
 */
#include "platform/outlook/memory/recipients.h"

#include <utility>

#include "platform/outlook/errors.h"
#include "platform/outlook/memory/item.h"
#include "platform/outlook/memory/session.h"
#include "platform/vb/numbers.h"

namespace outlook::memory {

Recipient::Recipient(std::string name, OlMailRecipientType type)
    : name_(std::move(name)), type_(type) {}

std::string Recipient::Name() const {
  return entry_ ? entry_->Name() : name_;
}

std::string Recipient::Address() const {
  // An unresolved recipient has an empty address.
  return entry_ ? entry_->Address() : std::string();
}

vb::Long RecipientList::Count() const {
  // Counted afresh each time, so entries added elsewhere show up.
  return vb::LongFromSize(item_->RecipientEntries().size());
}

std::shared_ptr<outlook::Recipient> RecipientList::Item(vb::Long index) const {
  CheckIndex(index, Count());
  // One-based: index 1 is the first entry.
  return item_->RecipientEntries()[static_cast<std::size_t>(index - 1)];
}

std::shared_ptr<outlook::Recipient> RecipientList::Add(const std::string& name) {
  // Added recipients are always To and unresolved.
  auto recipient = std::make_shared<Recipient>(name, olTo);
  item_->RecipientEntries().push_back(recipient);
  item_->RecipientsChanged();
  return recipient;
}

void RecipientList::Remove(vb::Long index) {
  CheckIndex(index, Count());
  auto& entries = item_->RecipientEntries();
  // Index 2 erases entries[1].
  entries.erase(entries.begin() + (index - 1));
  item_->RecipientsChanged();
}

bool RecipientList::ResolveAll() {
  const auto session = item_->OwningSession();
  bool all = true;
  for (const auto& recipient : item_->RecipientEntries()) {
    if (recipient->Resolved()) continue;
    // Without a session no name resolves.
    auto entry = session ? session->Addresses().Resolve(recipient->Name()) : nullptr;
    if (entry == nullptr) {
      all = false;
      continue;
    }
    recipient->ResolveTo(std::move(entry));
  }
  // Called even when nothing was resolved; an empty list returns true.
  item_->RecipientsChanged();
  return all;
}

}  // namespace outlook::memory
