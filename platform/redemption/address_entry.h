// Redemption's address entry: the sender of a safe item, with its MAPI properties.
#pragma once

#include <string>

#include "platform/com/object.h"
#include "platform/outlook/mapi_property.h"

namespace redemption {

class AddressEntry : public com::Object {
 public:
  virtual std::string Name() const = 0;
  virtual std::string Address() const = 0;
  // "SMTP" or "EX".
  virtual std::string Type() const = 0;
  // The SMTP address: the address itself for an SMTP entry, the primary ("SMTP:") proxy
  // address for an Exchange one; "" when the entry has none.
  virtual std::string SmtpAddress() const = 0;
  // Empty for a property the entry does not have.
  virtual outlook::PropertyValue Fields(outlook::PropertyTag tag) const = 0;
};

}  // namespace redemption
