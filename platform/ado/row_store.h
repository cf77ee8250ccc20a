// The rows of a rowset, shared by a recordset and its clones: each clone keeps its own view
// (filter, sort, position) over the same rows, so a row added or deleted through one is seen
// by all. Rows are never moved in memory, so views hold plain pointers; a deleted row stays
// allocated with its mark until the last view lets go of the store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ado/field_definition.h"
#include "ado/variant.h"

namespace ado {

struct Row {
  std::span<Variant> values;  // one per field, in field order; held by the store
  bool deleted = false;
};

struct RowStore {
  std::vector<FieldDefinition> fields;
  std::vector<std::string> foldedNames;  // field names with letter case folded
  std::deque<Row> rows;                  // in the order they were added
  std::uint64_t version = 0;             // grows whenever a row is added or deleted
  // Rows never sent to a data source: built in memory, or read from a document that kept
  // them under rs:insert. A save writes them under rs:insert again.
  bool rowsAreInserts = true;

  void AddField(FieldDefinition field);
  // Letter case ignored, as ADO finds fields.
  std::optional<std::size_t> FindField(std::string_view name) const;

  // A new row of Null values at the end. The fields are all there by then.
  Row& AddRow();
  void ClearRows();

 private:
  // The rows' values, many rows to a block: a list of thousands of rows is made and dropped
  // with a few dozen allocations rather than one per row.
  std::vector<std::unique_ptr<Variant[]>> valueBlocks_;
  Variant* nextValue_ = nullptr;  // the first unused one, in the last block
  std::size_t valuesLeft_ = 0;
};

}  // namespace ado
