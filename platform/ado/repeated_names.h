// Whether a name comes twice among an element's attributes. XML allows a name once per element,
// and pugixml leaves that check to whoever reads the document; a rowset document is read from
// files others write, so an element may hold a million attributes and be followed by many
// thousands of small ones. The check of each element costs what its own names cost.
//
// NameIndex (name_index.h) can tell a repeated name too, but builds a table for every element;
// this one keeps its table from element to element and stamps the slots it uses, since a
// rowset holds an element per row and the reader checks every one of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ado {

class RepeatedNames {
 public:
  // Whether one of the names comes twice among them.
  bool AnyRepeated(std::span<const std::string_view> names);

  // The comparisons of two names, and the table's slots visited or made, over all the checks
  // so far: what the checks cost, in steps.
  std::size_t Steps() const { return steps_; }

 private:
  // Up to this many, comparing each name with those after it is quicker than hashing.
  static constexpr std::size_t kComparedUpTo = 8;
  // How many names ahead a slot is fetched: enough to cover a trip to memory.
  static constexpr std::size_t kFetchAhead = 16;

  // Open addressing, never more than half full. A slot belongs to the check that stamped it
  // with its number: the next check takes a new number and so finds every slot free without
  // visiting one, however large an element the table was made for.
  struct Slot {
    std::uint32_t check = 0;  // 0: no check has used the slot yet
    std::uint32_t name = 0;   // the name's index among the check's names
  };

  bool AnyComparedTwice(std::span<const std::string_view> names);
  // A table of at least twice as many slots as names, and a number for the check.
  void StartCheck(std::size_t names);

  std::vector<Slot> slots_;
  std::vector<std::uint64_t> hashes_;  // the check's names', kept to spare an allocation
  std::uint32_t check_ = 0;
  std::size_t steps_ = 0;
};

}  // namespace ado
