#include "ado/row_store.h"

#include <utility>

#include "ado/text_compare.h"

namespace ado {

void RowStore::AddField(FieldDefinition field) {
  foldedNames.push_back(FoldCase(field.name));
  fields.push_back(std::move(field));
}

std::optional<std::size_t> RowStore::FindField(std::string_view name) const {
  // Field names are looked up on every value read and written: the exact spelling, the usual
  // case, needs no folding.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].name == name) return i;
  }
  const std::string folded = FoldCase(name);
  for (std::size_t i = 0; i < foldedNames.size(); ++i) {
    if (foldedNames[i] == folded) return i;
  }
  return std::nullopt;
}

}  // namespace ado
