// A JSON document whose objects keep their members in the order they were read or added, as
// the library's own ordered type does, and find a member through a table of its name's hash once
// they have more than a few: reading or building an object of n members takes time in n, not n
// squared. The names come from files others write, so the hash is one keyed for this process:
// names made to share one value of a public hash spread like any others.
// A name read twice keeps its first place and its last value, as with the library's type.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/hashing/keyed_hash.h"
#include "platform/json/place_table.h"

namespace json {

template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class IndexedOrderedMap : public nlohmann::ordered_map<Key, T, IgnoredLess, Allocator> {
  static_assert(std::is_same_v<Key, std::string>, "members are named by std::string");
  using Base = nlohmann::ordered_map<Key, T, IgnoredLess, Allocator>;

 public:
  using typename Base::const_iterator;
  using typename Base::iterator;
  using typename Base::key_type;
  using typename Base::mapped_type;
  using typename Base::size_type;
  using typename Base::value_type;

  IndexedOrderedMap() = default;
  explicit IndexedOrderedMap(const Allocator& alloc) : Base(alloc) {}
  template <class It>
  IndexedOrderedMap(It first, It last, const Allocator& alloc = Allocator()) : Base(alloc) {
    insert(first, last);
  }
  IndexedOrderedMap(std::initializer_list<value_type> init, const Allocator& alloc = Allocator())
      : Base(alloc) {
    insert(init.begin(), init.end());
  }

  std::pair<iterator, bool> emplace(std::string_view key, T&& value) {
    if (const auto found = Find(key); found != this->end()) return {found, false};
    Base::emplace_back(Key(key), std::forward<T>(value));
    Added();
    return {std::prev(this->end()), true};
  }

  T& operator[](std::string_view key) { return emplace(key, T{}).first->second; }
  const T& operator[](std::string_view key) const { return at(key); }

  T& at(std::string_view key) {
    const auto found = Find(key);
    if (found == this->end()) throw std::out_of_range("key not found");
    return found->second;
  }
  const T& at(std::string_view key) const {
    const auto found = Find(key);
    if (found == this->end()) throw std::out_of_range("key not found");
    return found->second;
  }

  iterator find(std::string_view key) { return Find(key); }
  const_iterator find(std::string_view key) const { return Find(key); }
  size_type count(std::string_view key) const { return Find(key) == this->end() ? 0 : 1; }

  size_type erase(std::string_view key) {
    const auto found = Find(key);
    if (found == this->end()) return 0;
    erase(found);
    return 1;
  }
  iterator erase(iterator position) { return erase(position, std::next(position)); }
  iterator erase(iterator first, iterator last) {
    const auto erased = Base::erase(first, last);
    Reindex();
    return erased;
  }

  std::pair<iterator, bool> insert(value_type&& member) {
    return emplace(member.first, std::move(member.second));
  }
  std::pair<iterator, bool> insert(const value_type& member) {
    return emplace(member.first, T(member.second));
  }
  template <class InputIt>
  void insert(InputIt first, InputIt last) {
    for (; first != last; ++first) insert(*first);
  }

  void clear() noexcept {
    Base::clear();
    table_.Clear();
  }

  // The most slots a look-up of a member passes (0 while the object is small and searched).
  size_type LongestProbe() const { return table_.LongestProbe(); }

 private:
  // Below this many members a search is quicker than a hash, and costs no memory.
  static constexpr size_type kIndexedFrom = 16;

  static std::size_t HashOf(std::string_view name) {
    return static_cast<std::size_t>(hashing::KeyedHash(name));
  }
  std::string_view NameAt(size_type place) const {
    return (this->begin() + static_cast<std::ptrdiff_t>(place))->first;
  }

  size_type PlaceOf(std::string_view key) const {
    if (table_.Empty()) {
      for (size_type place = 0; place < this->size(); ++place) {
        if (NameAt(place) == key) return place;
      }
      return PlaceTable::kNowhere;
    }
    return table_.Find(HashOf(key), [&](size_type place) { return NameAt(place) == key; });
  }
  iterator Find(std::string_view key) {
    const size_type place = PlaceOf(key);
    return place == PlaceTable::kNowhere ? this->end()
                                         : this->begin() + static_cast<std::ptrdiff_t>(place);
  }
  const_iterator Find(std::string_view key) const {
    const size_type place = PlaceOf(key);
    return place == PlaceTable::kNowhere ? this->end()
                                         : this->begin() + static_cast<std::ptrdiff_t>(place);
  }

  // After a member was put at the end.
  void Added() {
    if (table_.Empty() ? this->size() >= kIndexedFrom : !table_.HasRoom()) {
      Reindex();
    } else if (!table_.Empty()) {
      table_.Put(this->size() - 1, HashOf(NameAt(this->size() - 1)));
    }
  }
  void Reindex() {
    table_.Clear();
    if (this->size() < kIndexedFrom) return;
    table_.MakeRoomFor(this->size());
    for (size_type place = 0; place < this->size(); ++place) {
      table_.Put(place, HashOf(NameAt(place)));
    }
  }

  // Empty while the object is small.
  PlaceTable table_;
};

// The document type for files whose members' order is kept: the mailbox and the settings.
using OrderedJson = nlohmann::basic_json<IndexedOrderedMap>;

}  // namespace json
