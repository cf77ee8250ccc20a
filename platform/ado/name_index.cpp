/*
 * Maps names to indexes by open addressing. slots_ holds entry numbers plus one and some hash
 * bits, entries_ holds each name's hash, place and index, and names_ holds every name's characters
 * end to end. Of sizes the table once for all the names, so its loop can call the private Add,
 * which never grows the table, and fetch slots ahead. The public Add grows the table at half full
 * first. SlotOf walks from a name's home slot to the name or to the first empty slot; Find and
 * both Adds go through it.
 */
#include "platform/ado/name_index.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/hashing/keyed_hash.h"
#include "platform/vb/error.h"

namespace ado {

namespace {

constexpr std::size_t kFirstSlots = 16;
// How many names ahead Of fetches a slot: enough to cover a trip to memory.
constexpr std::size_t kFetchAhead = 16;

// Names come from documents others write: keyed, so that none can make them collide.
std::size_t HashOf(std::string_view name) {
  return static_cast<std::size_t>(hashing::KeyedHash(name));
}

// The hash's high bits: the low ones choose the slot and so are alike along a probe.
std::uint32_t HashBits(std::size_t hash) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32);
}

}  // namespace

std::optional<NameIndex> NameIndex::Of(std::span<const std::string_view> names) {
  NameIndex index;
  index.Reserve(names.size());
  std::size_t characters = 0;
  for (const std::string_view name : names) characters += name.size();
  index.names_.reserve(characters);
  std::vector<std::size_t> hashes(names.size());
  std::transform(names.begin(), names.end(), hashes.begin(), HashOf);
  // This mask holds for the whole loop. Reserve made at least twice as many slots as names (16
  // when there are none), and the private Add below never rehashes.
  const std::size_t mask = index.slots_.size() - 1;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i + kFetchAhead < names.size()) {
      __builtin_prefetch(&index.slots_[hashes[i + kFetchAhead] & mask]);
    }
    if (!index.Add(names[i], hashes[i], i)) return std::nullopt;
  }
  return index;
}

bool NameIndex::Add(std::string_view name, std::size_t index) {
  // The table grows before the entry that would pass half full: with 8 entries in 16 slots, (8 +
  // 1) * 2 = 18 > 16, so it doubles to 32.
  if ((entries_.size() + 1) * 2 > slots_.size()) {
    Rehash(slots_.empty() ? kFirstSlots : slots_.size() * 2);
  }
  return Add(name, HashOf(name), index);
}

bool NameIndex::Add(std::string_view name, std::size_t hash, std::size_t index) {
  const std::size_t slot = SlotOf(name, hash);
  // An occupied slot here holds this same name, which keeps its first index.
  if (slots_[slot].entry != 0) return false;
  if (entries_.size() >= std::numeric_limits<std::uint32_t>::max()) vb::Raise(7);  // out of memory
  entries_.push_back({hash, names_.size(), name.size(), index});
  names_.append(name);
  slots_[slot] = {static_cast<std::uint32_t>(entries_.size()), HashBits(hash)};
  return true;
}

std::optional<std::size_t> NameIndex::Find(std::string_view name) const {
  if (slots_.empty()) return std::nullopt;
  const Slot& slot = slots_[SlotOf(name, HashOf(name))];
  if (slot.entry == 0) return std::nullopt;
  return entries_[slot.entry - 1].index;
}

std::size_t NameIndex::SlotOf(std::string_view name, std::size_t hash) const {
  const std::size_t mask = slots_.size() - 1;  // a power of two
  const std::uint32_t bits = HashBits(hash);
  // Linear probing; the loop ends because at most half the slots are full.
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const Slot& candidate = slots_[slot];
    if (candidate.entry == 0) return slot;
    if (candidate.hashBits == bits && NameOf(entries_[candidate.entry - 1]) == name) return slot;
  }
}

std::size_t NameIndex::LongestProbe() const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t longest = 0;
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    if (slots_[slot].entry == 0) continue;
    const std::size_t home = entries_[slots_[slot].entry - 1].hash & mask;
    // Probe length with wrap-around: with 16 slots, home 14 and slot 1, (1 - 14) & 15 = 3, so 4
    // slots were passed.
    longest = std::max(longest, ((slot - home) & mask) + 1);
  }
  return longest;
}

void NameIndex::Reserve(std::size_t count) {
  entries_.reserve(count);
  std::size_t slotCount = std::max(slots_.size(), kFirstSlots);
  while (slotCount < count * 2) slotCount *= 2;
  if (slotCount > slots_.size()) Rehash(slotCount);
}

void NameIndex::Rehash(std::size_t slotCount) {
  std::vector<Slot> grown(slotCount);
  const std::size_t mask = grown.size() - 1;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // Reinserts in entry order without comparing names, since they are already distinct.
    std::size_t slot = entries_[i].hash & mask;
    while (grown[slot].entry != 0) slot = (slot + 1) & mask;
    grown[slot] = {static_cast<std::uint32_t>(i + 1), HashBits(entries_[i].hash)};
  }
  slots_ = std::move(grown);
}

}  // namespace ado
