// Visual Basic's Collection: items in the order added, numbered from 1, each with an optional
// text key that is found without regard to letter case. Errors carry Visual Basic's numbers:
// 9 for a position out of range, 5 for a missing key, 457 for a key already present.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/vb/error.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"

namespace vb {

template <class T>
class Collection {
 public:
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  // An empty key adds the item without one. before and after are positions of existing items;
  // giving both raises error 5.
  void Add(T item, std::string_view key = {}, std::optional<Long> before = {},
           std::optional<Long> after = {}) {
    if (before && after) Raise(kInvalidProcedureCall);
    std::size_t position = items_.size();
    if (before) position = IndexOf(*before);
    if (after) position = IndexOf(*after) + 1;
    if (!key.empty() && Find(key)) Raise(kKeyAlreadyInCollection);
    const auto offset = static_cast<std::ptrdiff_t>(position);
    items_.insert(items_.begin() + offset, std::move(item));
    keys_.insert(keys_.begin() + offset, std::string(key));
  }

  T& Item(Long index) { return items_[IndexOf(index)]; }
  const T& Item(Long index) const { return items_[IndexOf(index)]; }
  T& Item(std::string_view key) { return items_[IndexOfKey(key)]; }
  const T& Item(std::string_view key) const { return items_[IndexOfKey(key)]; }

  bool Exists(std::string_view key) const { return Find(key).has_value(); }

  void Remove(Long index) { Erase(IndexOf(index)); }
  void Remove(std::string_view key) { Erase(IndexOfKey(key)); }

  Long Count() const { return LongFromSize(items_.size()); }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

 private:
  std::size_t IndexOf(Long index) const {
    if (index < 1 || index > Count()) Raise(kSubscriptOutOfRange);
    return static_cast<std::size_t>(index - 1);
  }

  std::optional<std::size_t> Find(std::string_view key) const {
    if (key.empty()) return std::nullopt;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
      if (!keys_[i].empty() && StrComp(keys_[i], key, vbTextCompare) == 0) return i;
    }
    return std::nullopt;
  }

  std::size_t IndexOfKey(std::string_view key) const {
    const std::optional<std::size_t> found = Find(key);
    if (!found) Raise(kInvalidProcedureCall);
    return *found;
  }

  void Erase(std::size_t index) {
    const auto offset = static_cast<std::ptrdiff_t>(index);
    items_.erase(items_.begin() + offset);
    keys_.erase(keys_.begin() + offset);
  }

  std::vector<T> items_;
  std::vector<std::string> keys_;  // parallel to items_; empty where an item has no key
};

}  // namespace vb
