#include "host/mailbox/address_references.h"

namespace host::mailbox {

using outlook::memory::AddressBook;
using outlook::memory::AddressEntry;

namespace {

bool IsOneOffAddress(std::string_view text) {
  return text.find('@') != std::string_view::npos;
}

}  // namespace

AddressReferences::AddressReferences(const AddressBook& book) {
  const auto& entries = book.Entries();
  byName_.reserve(entries.size());
  byAddress_.reserve(entries.size());
  inBook_.reserve(entries.size());
  for (const auto& entry : entries) {
    byName_.try_emplace(entry->Name(), entry);
    byAddress_.try_emplace(entry->Address(), entry);
    inBook_.insert(entry.get());
  }
}

std::shared_ptr<AddressEntry> AddressReferences::BookEntryNamed(
    std::string_view nameOrAddress) const {
  if (const auto found = byName_.find(nameOrAddress); found != byName_.end()) {
    return found->second;
  }
  if (const auto found = byAddress_.find(nameOrAddress); found != byAddress_.end()) {
    return found->second;
  }
  return nullptr;
}

std::shared_ptr<AddressEntry> AddressReferences::EntryNamed(std::string_view nameOrAddress) const {
  if (auto entry = BookEntryNamed(nameOrAddress)) return entry;
  if (!IsOneOffAddress(nameOrAddress)) return nullptr;
  const std::string address(nameOrAddress);
  return std::make_shared<AddressEntry>(address, address, "SMTP");
}

bool AddressReferences::TextNamesEntry(std::string_view nameOrAddress,
                                       const AddressEntry& entry) const {
  if (const auto found = BookEntryNamed(nameOrAddress)) return found.get() == &entry;
  return !inBook_.contains(&entry) && IsOneOffAddress(nameOrAddress) &&
         entry.Name() == nameOrAddress && entry.Address() == nameOrAddress &&
         entry.Type() == "SMTP" && entry.Properties().empty();
}

}  // namespace host::mailbox
