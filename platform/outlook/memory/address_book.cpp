/*
 * Keeps the address entries that recipients resolve against, in the order they were added, each
 * with a map of MAPI properties. Resolve trims the text and compares it with each entry's name,
 * address and SMTP proxies. It then reads a "Name <address>" form. Last, it accepts any text
 * containing "@" as a one-off SMTP entry, which is returned but never added to entries_.
 */
#include "platform/outlook/memory/address_book.h"

#include <utility>

#include "platform/vb/text.h"

namespace outlook::memory {

namespace {

bool SameText(std::string_view a, std::string_view b) {
  return vb::StrComp(a, b, vb::vbTextCompare) == 0;
}

// Only a list value counts. A proxy matches when its first five characters are "SMTP:" in any
// letter case, so secondary "smtp:" addresses match too, and the rest equals the address. Mid is
// one-based, so position 6 starts just after the prefix.
bool HasSmtpProxy(const AddressEntry& entry, std::string_view address) {
  const PropertyValue proxies = entry.Property(PR_EMS_AB_PROXY_ADDRESSES);
  const auto* list = std::get_if<std::vector<std::string>>(&proxies);
  if (list == nullptr) return false;
  for (const std::string& proxy : *list) {
    if (SameText(vb::Left(proxy, 5), "SMTP:") && SameText(vb::Mid(proxy, 6), address)) return true;
  }
  return false;
}

}  // namespace

AddressEntry::AddressEntry(std::string name, std::string address, std::string type)
    : name_(std::move(name)), address_(std::move(address)), type_(std::move(type)) {}

PropertyValue AddressEntry::Property(PropertyTag tag) const {
  const auto found = properties_.find(tag);
  return found == properties_.end() ? PropertyValue{} : found->second;
}

void AddressEntry::SetProperty(PropertyTag tag, PropertyValue value) {
  properties_[tag] = std::move(value);
}

std::shared_ptr<AddressEntry> AddressBook::AddSmtpUser(std::string name, std::string smtpAddress) {
  entries_.push_back(
      std::make_shared<AddressEntry>(std::move(name), std::move(smtpAddress), "SMTP"));
  return entries_.back();
}

std::shared_ptr<AddressEntry> AddressBook::AddExchangeUser(
    std::string name, std::string x500Address, std::vector<std::string> proxyAddresses) {
  auto entry = std::make_shared<AddressEntry>(std::move(name), std::move(x500Address), "EX");
  entry->SetProperty(PR_EMS_AB_PROXY_ADDRESSES, std::move(proxyAddresses));
  entries_.push_back(entry);
  return entry;
}

std::shared_ptr<AddressEntry> AddressBook::Resolve(std::string_view nameOrAddress) const {
  const std::string wanted = vb::Trim(nameOrAddress);
  // Without this, blank text would match an entry whose name or address is empty.
  if (wanted.empty()) return nullptr;
  for (const auto& entry : entries_) {
    if (SameText(entry->Name(), wanted) || SameText(entry->Address(), wanted) ||
        HasSmtpProxy(*entry, wanted)) {
      return entry;
    }
  }
  // "Name <address>", as Outlook writes a one-off recipient: the address says who it is.
  const std::size_t open = wanted.rfind('<');
  if (open != std::string::npos && wanted.back() == '>') {
    // The length size - open - 2 leaves out both '<' and the closing '>'.
    const std::string address = vb::Trim(wanted.substr(open + 1, wanted.size() - open - 2));
    std::string name = vb::Trim(wanted.substr(0, open));
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
      name = name.substr(1, name.size() - 2);
    }
    // Bracketed text with no "@" is not an address. It falls through and, lacking "@" elsewhere,
    // resolves to nothing.
    if (address.find('@') != std::string::npos) {
      for (const auto& entry : entries_) {
        if (SameText(entry->Address(), address) || HasSmtpProxy(*entry, address)) return entry;
      }
      // A one-off entry takes the address as its name when the part before '<' is empty.
      return std::make_shared<AddressEntry>(name.empty() ? address : name, address, "SMTP");
    }
  }
  // A bare address that matched no entry in the first loop.
  if (wanted.find('@') != std::string::npos) {
    return std::make_shared<AddressEntry>(wanted, wanted, "SMTP");
  }
  return nullptr;
}

}  // namespace outlook::memory
