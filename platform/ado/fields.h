// A recordset's Fields collection and its Field objects. A Field is a light handle on the
// recordset and the field's index: its Value is the value in the recordset's current row.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ado/constants.h"
#include "platform/ado/variant.h"
#include "platform/vb/integer_types.h"

namespace ado {

class Recordset;

class Field {
 public:
  const std::string& Name() const;
  DataTypeEnum Type() const;
  vb::Long DefinedSize() const;

  // 3704 when the recordset is closed, 3021 when it stands on no row.
  Variant Value() const;
  // Value().ToText() and Value().IsNull() without making a Variant first: for code that reads
  // thousands of rows.
  std::string Text() const;
  bool IsNull() const;
  // Converted to the field's type; kMultipleStepErrors (the row unchanged) when the field
  // cannot hold it, a text longer than the defined size among them. Starts an edit of the row
  // that Update commits and CancelUpdate takes back.
  void SetValue(Variant value);
  // SetValue with a text, without making a Variant of it: for code that fills thousands of rows.
  void SetText(std::string_view text);

 private:
  friend class Fields;
  Field(Recordset& recordset, std::size_t index) : recordset_(&recordset), index_(index) {}

  Recordset* recordset_;
  std::size_t index_;
};

class Fields {
 public:
  // Only while the recordset is closed (3705 when open). Types: adVarChar, adVarWChar (text,
  // definedSize characters, 0 for no limit), adInteger, adSmallInt, adBoolean, adDate (the size
  // is ignored); another type raises 3001, a name already there 3367.
  void Append(std::string_view name, DataTypeEnum type, vb::Long definedSize = 0);
  vb::Long Count() const;

  // By name, letter case ignored, or by 0-based index; 3265 when there is none.
  Field Item(std::string_view name) const;
  Field Item(vb::Long index) const;
  Field operator()(std::string_view name) const { return Item(name); }

 private:
  friend class Recordset;
  explicit Fields(Recordset& recordset) : recordset_(recordset) {}

  Recordset& recordset_;
};

}  // namespace ado
