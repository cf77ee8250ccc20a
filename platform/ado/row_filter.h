// A Filter text, parsed once and then tested against rows.
//
// The text is ADO's: comparisons `Field op Value` with op one of = <> < > <= >= LIKE, joined
// by AND and OR (AND binds first) and grouped by parentheses. As in ADO, a group holding an
// OR may not be joined to another clause by AND: the criteria must come out as OR-ed groups of
// AND-ed comparisons. Values are texts in apostrophes (an apostrophe inside doubled), numbers,
// or True and False; field names may stand in brackets. Texts compare without letter case. A
// LIKE pattern may have a wildcard, * or %, at its start, its end or both, and nowhere else.
// A Null value matches no comparison.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/row_store.h"
#include "platform/ado/variant.h"

namespace ado {

class RowFilter {
 public:
  // Raises kWrongArguments (3001) for a malformed text, kItemNotFound (3265) for an unknown
  // field.
  RowFilter(std::string_view criteria, const RowStore& store);

  bool Matches(const Row& row) const;

  enum class Operator { Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual, Like };
  enum class LikeMatch { Whole, Prefix, Suffix, Contains };

  struct Comparison {
    std::size_t field = 0;
    Operator op = Operator::Equal;
    bool text = false;       // compares folded texts
    std::string foldedText;  // a text field's value (a LIKE pattern without its wildcards)
    LikeMatch like = LikeMatch::Whole;
    Variant value;  // another field's value, in the field's type
  };
  // Comparisons AND-ed within a group; the groups OR-ed.
  using Group = std::vector<Comparison>;

 private:
  bool Matches(const Comparison& comparison, const Row& row) const;

  std::vector<Group> groups_;
  mutable std::string scratch_;  // the row's folded text, reused from row to row
};

}  // namespace ado
