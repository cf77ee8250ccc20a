// A column of a template or category list as texts, in the list's order, its position left
// alone: what the list tests compare.
#pragma once

#include <string>
#include <vector>

#include "platform/ado/recordset.h"

namespace addin_test {

inline std::vector<std::string> Column(ado::Recordset& list, const char* field) {
  std::vector<std::string> values;
  for (const auto rows = list.Clone(); !rows->Eof(); rows->MoveNext()) {
    values.push_back(rows->Fields()(field).Value().ToText());
  }
  return values;
}

}  // namespace addin_test
