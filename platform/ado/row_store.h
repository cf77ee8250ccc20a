// The rows of a rowset, shared by a recordset and its clones: each clone keeps its own view
// (filter, sort, position) over the same rows, so a row added or deleted through one is seen
// by all. Rows are never moved in memory, so views hold plain pointers; a deleted row stays
// allocated with its mark until the last view lets go of the store. Texts are copied into blocks
// the store keeps for its lifetime (until ClearRows): a text replaced by an edit keeps its room,
// which a row's original values, kept for CancelUpdate, may still be viewing.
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

#include "platform/ado/field_definition.h"
#include "platform/ado/name_index.h"
#include "platform/ado/stored_value.h"
#include "platform/ado/variant.h"

namespace ado {

struct Row {
  std::span<StoredValue> values;  // one per field, in field order; held by the store
  bool deleted = false;
};

struct RowStore {
  std::vector<FieldDefinition> fields;  // added through WithFields or AddField, which index them
  std::deque<Row> rows;                 // in the order they were added
  std::uint64_t version = 0;            // grows whenever a row is added or deleted
  // Rows never sent to a data source: built in memory, or read from a document that kept
  // them under rs:insert. A save writes them under rs:insert again.
  bool rowsAreInserts = true;

  // A store of these fields and no rows; nullopt when two of them share a name (letter case
  // ignored). Quicker than adding them one by one when they are many.
  static std::optional<RowStore> WithFields(std::vector<FieldDefinition> definitions);

  // False, and nothing added, when a field of that name is there (letter case ignored).
  [[nodiscard]] bool AddField(FieldDefinition field);
  // Letter case ignored, as ADO finds fields.
  std::optional<std::size_t> FindField(std::string_view name) const;

  // A new row of Null values at the end. The fields are all there by then.
  Row& AddRow();
  void ClearRows();

  // The value as a row can hold it: a text is copied into the store's blocks.
  StoredValue Keep(const Variant& value);
  StoredValue KeepText(std::string_view text);

 private:
  // Field indexes by the exact name and by the name with letter case folded.
  NameIndex byName_;
  NameIndex byFoldedName_;

  // The rows' values, many rows to a block: a list of thousands of rows is made and dropped
  // with a few dozen allocations rather than one per row.
  std::vector<std::unique_ptr<StoredValue[]>> valueBlocks_;
  StoredValue* nextValue_ = nullptr;  // the first unused one, in the last block
  std::size_t valuesLeft_ = 0;
  // The texts' characters, in blocks of the same kind.
  std::vector<std::unique_ptr<char[]>> textBlocks_;
  char* nextChar_ = nullptr;
  std::size_t charsLeft_ = 0;
};

}  // namespace ado
