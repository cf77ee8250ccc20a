// How the mailbox file names a person of the address book (an item's sender, a recipient's
// resolved entry, the current user): by name or by address, as a person would type it.
#pragma once

#include <memory>
#include <string_view>

#include "platform/outlook/memory/address_book.h"

namespace host::mailbox {

// The first entry with that name, else the first with that address; for an address with "@"
// that no entry has, a one-off SMTP entry, as Outlook resolves a typed address. Nothing else.
std::shared_ptr<outlook::memory::AddressEntry> EntryNamed(const outlook::memory::AddressBook& book,
                                                          std::string_view nameOrAddress);

// Whether EntryNamed gives back this entry for the text: the same entry of the book, or a
// one-off entry just like it.
bool TextNamesEntry(const outlook::memory::AddressBook& book, std::string_view nameOrAddress,
                    const outlook::memory::AddressEntry& entry);

}  // namespace host::mailbox
