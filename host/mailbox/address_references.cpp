#include "host/mailbox/address_references.h"

#include <algorithm>

namespace host::mailbox {

using outlook::memory::AddressBook;
using outlook::memory::AddressEntry;

namespace {

std::shared_ptr<AddressEntry> BookEntryNamed(const AddressBook& book,
                                             std::string_view nameOrAddress) {
  const auto& entries = book.Entries();
  for (const auto& entry : entries) {
    if (entry->Name() == nameOrAddress) return entry;
  }
  for (const auto& entry : entries) {
    if (entry->Address() == nameOrAddress) return entry;
  }
  return nullptr;
}

bool IsOneOffAddress(std::string_view text) {
  return text.find('@') != std::string_view::npos;
}

}  // namespace

std::shared_ptr<AddressEntry> EntryNamed(const AddressBook& book, std::string_view nameOrAddress) {
  if (auto entry = BookEntryNamed(book, nameOrAddress)) return entry;
  if (!IsOneOffAddress(nameOrAddress)) return nullptr;
  const std::string address(nameOrAddress);
  return std::make_shared<AddressEntry>(address, address, "SMTP");
}

bool TextNamesEntry(const AddressBook& book, std::string_view nameOrAddress,
                    const AddressEntry& entry) {
  if (const auto found = BookEntryNamed(book, nameOrAddress)) return found.get() == &entry;
  const auto& entries = book.Entries();
  const bool inBook = std::any_of(entries.begin(), entries.end(),
                                  [&](const auto& each) { return each.get() == &entry; });
  return !inBook && IsOneOffAddress(nameOrAddress) && entry.Name() == nameOrAddress &&
         entry.Address() == nameOrAddress && entry.Type() == "SMTP" && entry.Properties().empty();
}

}  // namespace host::mailbox
