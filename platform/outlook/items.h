// The items of a folder, numbered from 1.
#pragma once

#include <memory>
#include <optional>

#include "platform/com/object.h"
#include "platform/outlook/constants.h"
#include "platform/vb/integer_types.h"

namespace outlook {

class Item;

class Items : public com::Object {
 public:
  virtual vb::Long Count() const = 0;
  virtual std::shared_ptr<outlook::Item> Item(vb::Long index) const = 0;
  // A new, unsaved item that its first Save puts into this folder; none takes the folder's
  // DefaultItemType.
  virtual std::shared_ptr<outlook::Item> Add(std::optional<OlItemType> type = std::nullopt) = 0;
};

}  // namespace outlook
