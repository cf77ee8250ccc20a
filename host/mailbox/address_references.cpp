/*
 * Resolves the mailbox file's text for a person to an address book entry, and checks that a text
 * would resolve back to a given entry. The constructor indexes the book once, by name, by address
 * and by entry pointer, so that each lookup uses those indexes and never scans the book.
 */
#include "host/mailbox/address_references.h"

#include <algorithm>
#include <functional>
#include <string>

namespace host::mailbox {

using outlook::memory::AddressBook;
using outlook::memory::AddressEntry;

namespace {

bool IsOneOffAddress(std::string_view text) {
  return text.find('@') != std::string_view::npos;
}

}  // namespace

// entries_ refers to the book's own vector, so the book must outlive this object.
AddressReferences::AddressReferences(const AddressBook& book) : entries_(book.Entries()) {
  sortedEntries_.reserve(entries_.size());
  for (std::size_t place = 0; place < entries_.size(); ++place) {
    const auto& entry = *entries_[place];
    // A name or address already there keeps its first entry.
    byName_.Add(entry.Name(), place);
    byAddress_.Add(entry.Address(), place);
    sortedEntries_.push_back(&entry);
  }
  // std::less orders any pointers, where < need not.
  std::sort(sortedEntries_.begin(), sortedEntries_.end(), std::less<>());
}

std::shared_ptr<AddressEntry> AddressReferences::BookEntryNamed(
    std::string_view nameOrAddress) const {
  // A name wins over an address: a text that is one entry's name and another entry's address gives
  // the named entry.
  if (const auto place = byName_.Find(nameOrAddress)) return entries_[*place];
  if (const auto place = byAddress_.Find(nameOrAddress)) return entries_[*place];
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
  // An entry that the text does not find can match only as a one-off, and it is a one-off only
  // when it is not in the book; the sorted pointers answer that in logarithmic time.
  const bool inBook =
      std::binary_search(sortedEntries_.begin(), sortedEntries_.end(), &entry, std::less<>());
  return !inBook && IsOneOffAddress(nameOrAddress) && entry.Name() == nameOrAddress &&
         entry.Address() == nameOrAddress && entry.Type() == "SMTP" && entry.Properties().empty();
}

}  // namespace host::mailbox
