/*
 * Attaches a safe item to an in-memory Outlook item and implements the members that go beyond
 * plain forwarding. Fields, SetFields and Sender go through Checked, which adds a moved-or-deleted
 * check and the item's named fault on top of Wrapped's attachment check.
 */
#include "platform/redemption/memory/safe_item.h"

#include <utility>

#include "platform/outlook/errors.h"
#include "platform/redemption/memory/address_entry.h"
#include "platform/vb/error.h"

namespace redemption::memory {

void SafeItem::SetItem(std::shared_ptr<outlook::Item> item) {
  // A null item detaches, so later members raise kObjectNotSet.
  if (item == nullptr) {
    item_ = nullptr;
    return;
  }
  auto standIn = std::dynamic_pointer_cast<outlook::memory::Item>(item);
  // A foreign item raises kTypeMismatch and leaves the current item attached.
  if (standIn == nullptr) vb::Raise(vb::kTypeMismatch);
  item_ = std::move(standIn);
}

outlook::memory::Item& SafeItem::Wrapped() const {
  if (item_ == nullptr) vb::Raise(vb::kObjectNotSet);
  return *item_;
}

outlook::memory::Item& SafeItem::Checked(std::string_view member) const {
  outlook::memory::Item& item = Wrapped();
  // The gone check comes before the fault check, so a deleted item reports moved-or-deleted even
  // with a fault injected.
  if (item.IsGone()) outlook::RaiseItemMovedOrDeleted();
  item.Faults().Check(member);
  return item;
}

outlook::PropertyValue SafeItem::Fields(outlook::PropertyTag tag) const {
  return Checked("Fields").Property(tag);
}

void SafeItem::SetFields(outlook::PropertyTag tag, outlook::PropertyValue value) {
  Checked("Fields").SetProperty(tag, std::move(value));
}

std::shared_ptr<redemption::AddressEntry> SafeItem::Sender() const {
  const auto sender = Checked("Sender").Sender();
  // An item with no sender gives null rather than an empty entry.
  return sender ? std::make_shared<AddressEntry>(sender) : nullptr;
}

}  // namespace redemption::memory
