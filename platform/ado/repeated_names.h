// Whether a name comes twice among an element's attributes. XML allows a name once per element,
// and pugixml leaves that check to whoever reads the document; a rowset document is read from
// files others write, so an element may hold a million attributes and be followed by many
// thousands of small ones. The check of each element costs what its own names cost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_set>

#include "platform/hashing/keyed_hash.h"

namespace ado {

class RepeatedNames {
 public:
  // Whether one of the names comes twice among them.
  bool AnyRepeated(std::span<const std::string_view> names);

  // The comparisons of two names, and the table's slots visited or cleared, over all the checks
  // so far: what the checks cost, in steps.
  std::size_t Steps() const { return steps_; }

 private:
  // Up to this many, comparing each name with those after it is quicker than hashing.
  static constexpr std::size_t kComparedUpTo = 8;

  std::unordered_set<std::string_view, hashing::KeyedTextHash> names_;
  std::size_t steps_ = 0;
};

}  // namespace ado
