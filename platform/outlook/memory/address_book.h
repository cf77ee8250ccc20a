// The stand-in's address book: the people recipients resolve to, each with the MAPI properties
// Redemption reads from an address entry (an Exchange user's proxy addresses, say).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outlook/mapi_property.h"
#include "platform/outlook/recipient.h"

namespace outlook::memory {

class AddressEntry : public outlook::AddressEntry {
 public:
  AddressEntry(std::string name, std::string address, std::string type);

  std::string Name() const override { return name_; }
  std::string Address() const override { return address_; }
  std::string Type() const override { return type_; }

  // Empty (std::monostate) for a property never set.
  PropertyValue Property(PropertyTag tag) const;
  void SetProperty(PropertyTag tag, PropertyValue value);
  const std::map<PropertyTag, PropertyValue>& Properties() const { return properties_; }

 private:
  std::string name_;
  std::string address_;
  std::string type_;
  std::map<PropertyTag, PropertyValue> properties_;
};

class AddressBook {
 public:
  std::shared_ptr<AddressEntry> AddSmtpUser(std::string name, std::string smtpAddress);
  // Type "EX" with an X.500 address; the proxy addresses ("SMTP:primary@x", "smtp:other@x")
  // go into PR_EMS_AB_PROXY_ADDRESSES.
  std::shared_ptr<AddressEntry> AddExchangeUser(std::string name, std::string x500Address,
                                                std::vector<std::string> proxyAddresses);

  // The first entry whose name, address or SMTP proxy address equals the text (letter case
  // ignored); for "Name <address>" the entry with that address, else a one-off SMTP entry of
  // that name and address; a one-off SMTP entry for an address with "@" that no entry has;
  // else nothing.
  std::shared_ptr<AddressEntry> Resolve(std::string_view nameOrAddress) const;
  // In the order they were added.
  const std::vector<std::shared_ptr<AddressEntry>>& Entries() const { return entries_; }

 private:
  std::vector<std::shared_ptr<AddressEntry>> entries_;
};

}  // namespace outlook::memory
