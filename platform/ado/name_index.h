// Names to the indexes of what they name (fields, columns), in flat tables: a rowset document
// may bring 100,000 columns, and a table of one allocation per name would spend its time
// waiting on memory once it outgrows the cache.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ado {

class NameIndex {
 public:
  // The names with their positions as indexes; nullopt when a name comes twice. Each name's
  // place is fetched a few names ahead of its turn, so that building a table far larger than
  // the cache costs about as much per name as building a small one.
  static std::optional<NameIndex> Of(std::span<const std::string_view> names);

  // Adds the name with its index; a name already there keeps its first index, and false.
  bool Add(std::string_view name, std::size_t index);
  std::optional<std::size_t> Find(std::string_view name) const;

  // The most slots a look-up of a name held passes: a few, whatever the names.
  std::size_t LongestProbe() const;

 private:
  struct Entry {
    std::size_t hash;
    std::size_t start;  // in names_
    std::size_t size;
    std::size_t index;
  };
  // Open addressing, never more than half full. A slot keeps part of its name's hash, so that
  // passing over another name's slot seldom needs that name.
  struct Slot {
    std::uint32_t entry = 0;  // the entry's number plus one; 0 when the slot is empty
    std::uint32_t hashBits = 0;
  };

  std::string_view NameOf(const Entry& entry) const {
    return {names_.data() + entry.start, entry.size};
  }
  bool Add(std::string_view name, std::size_t hash, std::size_t index);
  // The slot holding the name, or the empty slot where it would go.
  std::size_t SlotOf(std::string_view name, std::size_t hash) const;
  // Room for that many names without growing.
  void Reserve(std::size_t count);
  void Rehash(std::size_t slotCount);

  std::string names_;  // every name, one after the other
  std::vector<Entry> entries_;
  std::vector<Slot> slots_;
};

}  // namespace ado
