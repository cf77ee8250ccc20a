// The stand-in's Redemption address entry, over an entry of the stand-in's address book.
#pragma once

#include <memory>

#include "platform/outlook/memory/address_book.h"
#include "platform/redemption/address_entry.h"

namespace redemption::memory {

// Name, Address, Type and Fields pass straight through to the wrapped entry; SmtpAddress works out
// its own result from the entry's type and proxy addresses.
class AddressEntry : public redemption::AddressEntry {
 public:
  explicit AddressEntry(std::shared_ptr<outlook::memory::AddressEntry> entry)
      : entry_(std::move(entry)) {}

  std::string Name() const override { return entry_->Name(); }
  std::string Address() const override { return entry_->Address(); }
  std::string Type() const override { return entry_->Type(); }
  std::string SmtpAddress() const override;
  outlook::PropertyValue Fields(outlook::PropertyTag tag) const override {
    return entry_->Property(tag);
  }

 private:
  // Held by shared pointer, so this wrapper keeps the entry alive for as long as a caller keeps
  // the wrapper.
  std::shared_ptr<outlook::memory::AddressEntry> entry_;
};

}  // namespace redemption::memory
