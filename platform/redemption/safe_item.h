// Redemption's safe mail and post items. Attached to an Outlook item through SetItem, a safe
// item is used in the item's place: it has every member of the item (the ones Redemption does
// not guard itself, such as Save, Move and Display, reach the wrapped item; Move returns the
// moved Outlook item), and besides them the item's MAPI properties (Fields) and its Sender.
// Before an item is attached every member raises error 91.
#pragma once

#include <memory>

#include "platform/outlook/item.h"
#include "platform/outlook/mapi_property.h"

namespace redemption {

class AddressEntry;

class SafeItem : public outlook::Item {
 public:
  virtual std::shared_ptr<outlook::Item> Item() const = 0;
  virtual void SetItem(std::shared_ptr<outlook::Item> item) = 0;
  // Empty for a property the item does not have.
  virtual outlook::PropertyValue Fields(outlook::PropertyTag tag) const = 0;
  virtual void SetFields(outlook::PropertyTag tag, outlook::PropertyValue value) = 0;
  // Nothing for an item without a sender (a mail not sent yet).
  virtual std::shared_ptr<AddressEntry> Sender() const = 0;
};

// The two classes differ only in their ProgIDs.
using SafeMailItem = SafeItem;
using SafePostItem = SafeItem;

}  // namespace redemption
