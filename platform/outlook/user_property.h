// User-defined properties of an item, with text values.
#pragma once

#include <memory>
#include <string>

#include "platform/com/object.h"
#include "platform/outlook/constants.h"
#include "platform/vb/integer_types.h"

namespace outlook {

class UserProperty : public com::Object {
 public:
  virtual std::string Name() const = 0;
  virtual OlUserPropertyType Type() const = 0;
  virtual std::string Value() const = 0;
  virtual void SetValue(const std::string& value) = 0;
};

class UserProperties : public com::Object {
 public:
  virtual vb::Long Count() const = 0;
  virtual std::shared_ptr<UserProperty> Item(vb::Long index) const = 0;
  // A property of that name already there (letter case ignored) is returned as it is.
  virtual std::shared_ptr<UserProperty> Add(const std::string& name,
                                            OlUserPropertyType type = olText,
                                            bool addToFolderFields = true) = 0;
  // Nothing when the item has no property of that name.
  virtual std::shared_ptr<UserProperty> Find(const std::string& name) const = 0;
  virtual void Remove(vb::Long index) = 0;
};

}  // namespace outlook
