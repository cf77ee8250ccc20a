#include "ado/row_store.h"

#include <algorithm>
#include <utility>

#include "ado/text_compare.h"

namespace ado {

namespace {

// Blocks grow with the rowset, from a few rows for the small lists to this many values: kept
// under the size the allocator maps from the system afresh for every block.
constexpr std::size_t kFirstBlockRows = 8;
constexpr std::size_t kLargestBlockValues = 1536;

}  // namespace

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

Row& RowStore::AddRow() {
  const std::size_t width = fields.size();
  Row& row = rows.emplace_back();
  if (width == 0) return row;
  if (valuesLeft_ < width) {
    const std::size_t growing = kFirstBlockRows << std::min<std::size_t>(valueBlocks_.size(), 16);
    const std::size_t blockRows =
        std::max<std::size_t>(std::min(growing, kLargestBlockValues / width), 1);
    valueBlocks_.push_back(std::make_unique<Variant[]>(blockRows * width));
    nextValue_ = valueBlocks_.back().get();
    valuesLeft_ = blockRows * width;
  }
  row.values = std::span<Variant>(nextValue_, width);
  nextValue_ += width;
  valuesLeft_ -= width;
  return row;
}

void RowStore::ClearRows() {
  rows.clear();
  valueBlocks_.clear();
  nextValue_ = nullptr;
  valuesLeft_ = 0;
}

}  // namespace ado
