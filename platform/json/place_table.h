// A flat hash table of places in a sequence of named members: each slot holds a place and its
// name's hash, at most half the slots are used, and a look-up touches one or two slots and the
// member it finds. The sequence keeps the names; the caller gives the hash and the test of a name.
// That holds only while the hashes spread: names from a file are hashed with a keyed hash.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace json {

class PlaceTable {
 public:
  static constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);

  bool Empty() const { return slots_.empty(); }
  void Clear() { slots_.clear(); }
  // An empty table with room for that many places.
  void MakeRoomFor(std::size_t places) {
    std::size_t capacity = 64;
    while (capacity < places * 4) capacity *= 2;
    slots_.assign(capacity, Slot{});
    used_ = 0;
  }
  // False when the table is full enough to be made again, larger.
  bool HasRoom() const { return (used_ + 1) * 2 <= slots_.size(); }

  void Put(std::size_t place, std::size_t hash) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].placePlusOne != 0) i = (i + 1) & mask;
    slots_[i] = {static_cast<std::uint32_t>(place + 1), static_cast<std::uint32_t>(hash)};
    ++used_;
  }

  // The most slots a look-up of a place put passes: a few while the hashes spread.
  std::size_t LongestProbe() const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t longest = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].placePlusOne != 0)
        longest = std::max(longest, ((i - slots_[i].hash) & mask) + 1);
    }
    return longest;
  }

  // The first place put with this hash whose name `holds(place)` accepts; kNowhere when none.
  template <typename Holds>
  std::size_t Find(std::size_t hash, Holds holds) const {
    if (slots_.empty()) return kNowhere;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.placePlusOne == 0) return kNowhere;
      if (slot.hash == static_cast<std::uint32_t>(hash) && holds(slot.placePlusOne - 1)) {
        return slot.placePlusOne - 1;
      }
    }
  }

 private:
  struct Slot {
    std::uint32_t placePlusOne = 0;  // 0: an empty slot
    std::uint32_t hash = 0;
  };
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace json
