// Redemption's RDO messages and the folders that hold them, as far as the add-in uses them:
// a message made in a folder, filled from a message file (CopyTo) and dated as received.
#pragma once

#include <memory>
#include <string>

#include "platform/com/object.h"
#include "platform/vb/date.h"

namespace redemption {

class RDOMail : public com::Object {
 public:
  // Empty until the first Save.
  virtual std::string EntryID() const = 0;
  virtual std::string Subject() const = 0;
  // Unlike Outlook's items, an RDO message lets its sent flag be set before its first Save.
  virtual void SetSent(bool sent) = 0;
  virtual void SetUnRead(bool unread) = 0;
  virtual void SetSentOn(vb::Date when) = 0;
  virtual void SetReceivedTime(vb::Date when) = 0;
  virtual void Save() = 0;
  virtual void Delete() = 0;
  // Copies this message's content (class, subject, bodies, categories) onto the
  // target; the target still has to be saved.
  virtual void CopyTo(const std::shared_ptr<RDOMail>& target) const = 0;
};

class RDOItems : public com::Object {
 public:
  // A new, unsaved message of that message class in the folder.
  virtual std::shared_ptr<RDOMail> Add(const std::string& messageClass) = 0;
};

class RDOFolder : public com::Object {
 public:
  virtual std::shared_ptr<RDOItems> Items() = 0;
};

}  // namespace redemption
