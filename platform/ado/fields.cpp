/*
 * Field forwards each read and write to its recordset by column index, so it always reflects the
 * current row and is usable only while that recordset lives. Fields builds definitions for Append,
 * giving fixed-size types ADO's byte sizes. It also turns names or indexes into Field handles.
 */
#include "platform/ado/fields.h"

#include <utility>

#include "platform/ado/errors.h"
#include "platform/ado/recordset.h"
#include "platform/vb/numbers.h"

namespace ado {

const std::string& Field::Name() const {
  return recordset_->Definition(index_).name;
}

DataTypeEnum Field::Type() const {
  return recordset_->Definition(index_).type;
}

vb::Long Field::DefinedSize() const {
  return recordset_->Definition(index_).definedSize;
}

Variant Field::Value() const {
  return recordset_->FieldValue(index_);
}

std::string Field::Text() const {
  return recordset_->FieldText(index_);
}

bool Field::IsNull() const {
  return recordset_->FieldIsNull(index_);
}

void Field::SetValue(Variant value) {
  recordset_->SetFieldValue(index_, std::move(value));
}

void Field::SetText(std::string_view text) {
  recordset_->SetFieldText(index_, text);
}

void Fields::Append(std::string_view name, DataTypeEnum type, vb::Long definedSize) {
  FieldDefinition field;
  field.name = name;
  field.type = type;
  switch (type) {
    case adVarChar:
    case adVarWChar:
      // Zero or a negative size both mean no limit for text.
      field.definedSize = definedSize > 0 ? definedSize : 0;
      break;
    case adInteger:
      // Fixed sizes in bytes: Integer 4, SmallInt and Boolean 2, Date 8. The caller's size is
      // ignored for these.
      field.definedSize = 4;
      break;
    case adSmallInt:
    case adBoolean:
      field.definedSize = 2;
      break;
    case adDate:
      field.definedSize = 8;
      break;
    default:
      Raise(kWrongArguments, kRecordsetSource);
  }
  // Every appended field is writable.
  field.writable = true;
  recordset_.AppendField(std::move(field));
}

vb::Long Fields::Count() const {
  return vb::LongFromSize(recordset_.store_->fields.size());
}

Field Fields::Item(std::string_view name) const {
  return Field(recordset_, recordset_.FieldIndex(name));
}

Field Fields::Item(vb::Long index) const {
  // The index is 0-based; e.g. with 3 fields, index 3 raises 3265.
  if (index < 0 || index >= Count()) Raise(kItemNotFound, kRecordsetSource);
  return Field(recordset_, static_cast<std::size_t>(index));
}

}  // namespace ado
