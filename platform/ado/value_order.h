// The order of two field values of one field, as Filter comparisons and Sort use it.
#pragma once

#include "platform/ado/stored_value.h"

namespace ado {

// -1, 0 or 1. Null comes before every value; two values of one kind compare as numbers, dates,
// Booleans (False first) or texts byte by byte (callers fold the letter case first).
int CompareValues(const StoredValue& a, const StoredValue& b);

}  // namespace ado
