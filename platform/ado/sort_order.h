// A Sort text ("strSubject ASC, strCategory DESC"), parsed once, and the stable sort of a view's
// rows by it. Texts compare without letter case, Null comes first, ascending is the default;
// field names may stand in brackets.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/ado/row_store.h"

namespace ado {

struct SortKey {
  std::size_t field = 0;
  bool descending = false;
};

// Raises kWrongArguments (3001) for a malformed text, kItemNotFound (3265) for an unknown
// field. The empty text gives no keys.
std::vector<SortKey> ParseSort(std::string_view text, const RowStore& store);

// Rows that compare equal keep their order.
void SortRows(std::vector<Row*>& rows, const std::vector<SortKey>& keys, const RowStore& store);

}  // namespace ado
