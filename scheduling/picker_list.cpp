/*
 * Keeps the entries, the chosen index and the value as separate state. SetListIndex and SetValue
 * both go through Choose, which stores the pair and fires OnChange only when either part differs,
 * after the new state is in place.
 */
#include "scheduling/picker_list.h"

#include <algorithm>

#include "platform/vb/error.h"

namespace scheduling {

void PickerList::AddItem(std::string text) {
  entries_.push_back(std::move(text));
}

void PickerList::Clear() {
  entries_.clear();
  index_ = -1;
  value_.clear();
}

const std::string& PickerList::List(int index) const {
  if (index < 0 || index >= ListCount()) vb::Raise(381, "Invalid property array index");
  return entries_[static_cast<std::size_t>(index)];
}

void PickerList::SetListIndex(int index) {
  if (index < -1 || index >= ListCount()) vb::Raise(380, "Invalid property value");
  Choose(index, index == -1 ? std::string() : entries_[static_cast<std::size_t>(index)]);
}

void PickerList::SetValue(std::string value) {
  // Duplicate texts resolve to the first; with entries "Jan" and "Feb", "Mar" gives index -1 yet
  // stays the value.
  const auto found = std::find(entries_.begin(), entries_.end(), value);
  Choose(found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin()),
         std::move(value));
}

void PickerList::Choose(int index, std::string value) {
  if (index == index_ && value == value_) return;
  index_ = index;
  value_ = std::move(value);
  if (OnChange) OnChange();
}

}  // namespace scheduling
