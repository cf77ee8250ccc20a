// The category text of a category list's current record. A hand-edited cache may leave the
// value out (Null): that reads as the empty text, as comparing Null with "" skips it.
#pragma once

#include <string>

#include "engine/template_lists.h"
#include "platform/ado/recordset.h"

namespace Quillset {

inline std::string CategoryText(const ado::Recordset& list) {
  const ado::Variant value = list.Fields().Item(kCategoryField).Value();
  return value.IsNull() ? std::string() : value.ToText();
}

}  // namespace Quillset
