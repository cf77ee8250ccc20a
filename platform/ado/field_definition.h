// The definition of one field (column) of a rowset: what Fields.Append gives, and the column
// properties that a rowset document carries and a save writes back.
#pragma once

#include <string>

#include "platform/ado/constants.h"
#include "platform/vb/integer_types.h"

namespace ado {

struct FieldDefinition {
  std::string name;
  DataTypeEnum type = adVarChar;
  // Characters for text, 0 for no limit; the fixed byte size of the other types.
  vb::Long definedSize = 0;

  // The column's ordinal in its document (rs:number); the field's own for an appended one.
  vb::Long number = 0;
  bool nullable = false;
  bool mayDefer = false;
  bool writable = false;
  bool keyColumn = false;
  bool autoIncrement = false;
  bool mayBeNull = true;
  std::string baseTable;
  std::string baseColumn;
};

// Whether the field holds text.
inline bool IsText(const FieldDefinition& field) {
  return field.type == adVarChar || field.type == adVarWChar;
}

}  // namespace ado
