/*
 * Shows an item's user-property entries as a one-based collection. Every member reads or changes
 * the item's own vector, so the list holds no state apart from its item.
 */
#include "platform/outlook/memory/user_properties.h"

#include "platform/outlook/errors.h"
#include "platform/outlook/memory/item.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"

namespace outlook::memory {

vb::Long UserPropertyList::Count() const {
  return vb::LongFromSize(item_->UserPropertyEntries().size());
}

std::shared_ptr<outlook::UserProperty> UserPropertyList::Item(vb::Long index) const {
  CheckIndex(index, Count());
  return item_->UserPropertyEntries()[static_cast<std::size_t>(index - 1)];
}

std::shared_ptr<outlook::UserProperty> UserPropertyList::Add(const std::string& name,
                                                             OlUserPropertyType type,
                                                             bool addToFolderFields) {
  // A name that already exists, compared case-insensitively, returns the existing property
  // unchanged; the type and addToFolderFields given here are ignored.
  if (auto existing = Find(name)) return existing;
  auto property = std::make_shared<UserProperty>(name, type, addToFolderFields);
  item_->UserPropertyEntries().push_back(property);
  return property;
}

std::shared_ptr<outlook::UserProperty> UserPropertyList::Find(const std::string& name) const {
  for (const auto& property : item_->UserPropertyEntries()) {
    // Case-insensitive; with duplicate names, the first entry wins.
    if (vb::StrComp(property->Name(), name, vb::vbTextCompare) == 0) return property;
  }
  return nullptr;
}

void UserPropertyList::Remove(vb::Long index) {
  CheckIndex(index, Count());
  auto& entries = item_->UserPropertyEntries();
  // After CheckIndex, index - 1 is a valid position. The entries after it move down one place.
  entries.erase(entries.begin() + (index - 1));
}

}  // namespace outlook::memory
