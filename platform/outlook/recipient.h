// Recipients of an item and the address entries they resolve to.
#pragma once

#include <memory>
#include <string>

#include "platform/com/object.h"
#include "platform/outlook/constants.h"
#include "platform/vb/integer_types.h"

namespace outlook {

class AddressEntry : public com::Object {
 public:
  virtual std::string Name() const = 0;
  // An SMTP address, or an Exchange user's X.500 address ("/o=Example/ou=.../cn=jsmith").
  virtual std::string Address() const = 0;
  // "SMTP" or "EX".
  virtual std::string Type() const = 0;
};

class Recipient : public com::Object {
 public:
  virtual std::string Name() const = 0;
  virtual std::string Address() const = 0;
  virtual OlMailRecipientType Type() const = 0;
  virtual void SetType(OlMailRecipientType type) = 0;
  virtual bool Resolved() const = 0;
  // Nothing until the recipient is resolved.
  virtual std::shared_ptr<outlook::AddressEntry> AddressEntry() const = 0;
};

class Recipients : public com::Object {
 public:
  virtual vb::Long Count() const = 0;
  virtual std::shared_ptr<Recipient> Item(vb::Long index) const = 0;
  // A new To recipient, unresolved.
  virtual std::shared_ptr<Recipient> Add(const std::string& name) = 0;
  virtual void Remove(vb::Long index) = 0;
  // Resolves every recipient against the address book; true when all of them resolved.
  virtual bool ResolveAll() = 0;
};

}  // namespace outlook
