// Redemption's view of a recipient's address entry: the same entry with its MAPI properties
// (Fields), as the recipients of a safe item hand it out.
#pragma once

#include <memory>

#include "platform/outlook/recipient.h"
#include "platform/redemption/address_entry.h"

namespace redemption {

// Nothing for nothing.
std::shared_ptr<AddressEntry> SafeAddressEntry(const std::shared_ptr<outlook::AddressEntry>& entry);

}  // namespace redemption
