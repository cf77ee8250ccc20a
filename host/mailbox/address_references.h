// How the mailbox file names a person of the address book (an item's sender, a recipient's
// resolved entry, the current user): by name or by address, as a person would type it. The book
// is indexed once, so that a mailbox of thousands of people and their mails loads and saves in
// time in its size.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/ado/name_index.h"
#include "platform/outlook/memory/address_book.h"

namespace host::mailbox {

class AddressReferences {
 public:
  // The book as it stands: an entry added later is not found.
  explicit AddressReferences(const outlook::memory::AddressBook& book);

  // The first entry with that name, else the first with that address; for an address with "@"
  // that no entry has, a one-off SMTP entry, as Outlook resolves a typed address. Nothing else.
  std::shared_ptr<outlook::memory::AddressEntry> EntryNamed(std::string_view nameOrAddress) const;

  // Whether EntryNamed gives back this entry for the text: the same entry of the book, or a
  // one-off entry just like it.
  bool TextNamesEntry(std::string_view nameOrAddress,
                      const outlook::memory::AddressEntry& entry) const;

 private:
  std::shared_ptr<outlook::memory::AddressEntry> BookEntryNamed(
      std::string_view nameOrAddress) const;

  const std::vector<std::shared_ptr<outlook::memory::AddressEntry>>& entries_;
  // Each name and address with its first entry's place, in flat tables keyed by a hash the
  // file's writer cannot make collide.
  ado::NameIndex byName_;
  ado::NameIndex byAddress_;
  std::vector<const outlook::memory::AddressEntry*> sortedEntries_;
};

}  // namespace host::mailbox
