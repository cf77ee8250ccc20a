// Recipients of a stand-in item, and the collection that shows them.
#pragma once

#include <memory>
#include <string>

#include "platform/outlook/memory/address_book.h"
#include "platform/outlook/recipient.h"

namespace outlook::memory {

// Only pointers to Item are used here.
class Item;

// The typed name stays stored after resolving but is then hidden behind the entry's.
class Recipient : public outlook::Recipient {
 public:
  Recipient(std::string name, OlMailRecipientType type);

  // Once resolved, the name and address are the address entry's.
  std::string Name() const override;
  std::string Address() const override;
  OlMailRecipientType Type() const override { return type_; }
  // Only the type changes; the reply-all code copies To and Cc recipients alone.
  void SetType(OlMailRecipientType type) override { type_ = type; }
  // Resolved just means an entry is set: ResolveTo(nullptr) makes the recipient unresolved again.
  bool Resolved() const override { return entry_ != nullptr; }
  std::shared_ptr<outlook::AddressEntry> AddressEntry() const override { return entry_; }

  // The stand-in's side.
  std::shared_ptr<memory::AddressEntry> Entry() const { return entry_; }
  void ResolveTo(std::shared_ptr<memory::AddressEntry> entry) { entry_ = std::move(entry); }

 private:
  std::string name_;
  OlMailRecipientType type_;
  std::shared_ptr<memory::AddressEntry> entry_;
};

class RecipientList : public outlook::Recipients {
 public:
  // Holds the item strongly for as long as this collection lives.
  explicit RecipientList(std::shared_ptr<memory::Item> item) : item_(std::move(item)) {}

  vb::Long Count() const override;
  std::shared_ptr<outlook::Recipient> Item(vb::Long index) const override;
  std::shared_ptr<outlook::Recipient> Add(const std::string& name) override;
  void Remove(vb::Long index) override;
  bool ResolveAll() override;

 private:
  std::shared_ptr<memory::Item> item_;
};

}  // namespace outlook::memory
