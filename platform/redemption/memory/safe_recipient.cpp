#include "platform/redemption/safe_recipient.h"

#include "platform/outlook/memory/address_book.h"
#include "platform/redemption/memory/address_entry.h"

namespace redemption {

std::shared_ptr<AddressEntry> SafeAddressEntry(
    const std::shared_ptr<outlook::AddressEntry>& entry) {
  if (!entry) return nullptr;
  auto known = std::dynamic_pointer_cast<outlook::memory::AddressEntry>(entry);
  // An entry from elsewhere has no properties we could read: the same names, no Fields.
  if (!known) {
    known = std::make_shared<outlook::memory::AddressEntry>(entry->Name(), entry->Address(),
                                                            entry->Type());
  }
  return std::make_shared<memory::AddressEntry>(std::move(known));
}

}  // namespace redemption
