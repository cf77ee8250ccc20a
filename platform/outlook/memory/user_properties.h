// User-defined properties of a stand-in item.
#pragma once

#include <memory>
#include <string>

#include "platform/outlook/user_property.h"

namespace outlook::memory {

class Item;

// The value starts empty and is kept as text, whatever the property's type says.
class UserProperty : public outlook::UserProperty {
 public:
  // The constructor defaults addedToFolderFields to false, while UserPropertyList::Add defaults it
  // to true. A property made directly therefore reports false unless told otherwise.
  UserProperty(std::string name, OlUserPropertyType type, bool addedToFolderFields = false)
      : name_(std::move(name)), type_(type), addedToFolderFields_(addedToFolderFields) {}

  std::string Name() const override { return name_; }
  OlUserPropertyType Type() const override { return type_; }
  std::string Value() const override { return value_; }
  void SetValue(const std::string& value) override { value_ = value; }
  // Whether Add was asked to add it to the folder's fields too (for tests to check).
  bool AddedToFolderFields() const { return addedToFolderFields_; }

 private:
  std::string name_;
  OlUserPropertyType type_;
  bool addedToFolderFields_;
  std::string value_;
};

// Holds no entries of its own. It keeps the item alive through a shared pointer and works on that
// item's vector, so two lists over one item see the same properties.
class UserPropertyList : public outlook::UserProperties {
 public:
  explicit UserPropertyList(std::shared_ptr<memory::Item> item) : item_(std::move(item)) {}

  vb::Long Count() const override;
  std::shared_ptr<outlook::UserProperty> Item(vb::Long index) const override;
  // The defaults here, olText and adding to the folder's fields, apply only when the call goes
  // through this type; a call through the base interface uses that interface's defaults.
  std::shared_ptr<outlook::UserProperty> Add(const std::string& name,
                                             OlUserPropertyType type = olText,
                                             bool addToFolderFields = true) override;
  std::shared_ptr<outlook::UserProperty> Find(const std::string& name) const override;
  void Remove(vb::Long index) override;

 private:
  std::shared_ptr<memory::Item> item_;
};

}  // namespace outlook::memory
