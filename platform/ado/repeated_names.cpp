#include "platform/ado/repeated_names.h"

#include <limits>

#include "platform/hashing/keyed_hash.h"
#include "platform/vb/error.h"

namespace ado {

bool RepeatedNames::AnyRepeated(std::span<const std::string_view> names) {
  if (names.size() <= kComparedUpTo) return AnyComparedTwice(names);
  StartCheck(names.size());
  // Names come from documents others write: keyed, so that none can make them collide.
  hashes_.resize(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) hashes_[i] = hashing::KeyedHash(names[i]);
  const std::size_t mask = slots_.size() - 1;  // a power of two
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A table of a million names outgrows the caches: each name's slot is fetched a few names
    // ahead of its turn, so that its trip to memory overlaps the work on those before it.
    if (i + kFetchAhead < names.size())
      __builtin_prefetch(&slots_[hashes_[i + kFetchAhead] & mask]);
    for (std::size_t at = hashes_[i] & mask;; at = (at + 1) & mask) {
      ++steps_;
      Slot& slot = slots_[at];
      if (slot.check != check_) {
        slot = {check_, static_cast<std::uint32_t>(i)};
        break;
      }
      if (names[slot.name] == names[i]) return true;
    }
  }
  return false;
}

bool RepeatedNames::AnyComparedTwice(std::span<const std::string_view> names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t later = i + 1; later < names.size(); ++later) {
      ++steps_;
      if (names[i] == names[later]) return true;
    }
  }
  return false;
}

void RepeatedNames::StartCheck(std::size_t names) {
  if (names > std::numeric_limits<std::uint32_t>::max()) vb::Raise(7);  // out of memory
  const bool numbersLeft = check_ < std::numeric_limits<std::uint32_t>::max();
  if (names * 2 > slots_.size() || !numbersLeft) {
    std::size_t size = 16;
    while (size < names * 2) size *= 2;
    if (size < slots_.size()) size = slots_.size();
    slots_.assign(size, Slot{});
    steps_ += size;
    check_ = 0;
  }
  ++check_;
}

}  // namespace ado
