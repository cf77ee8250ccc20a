#include "ado/field_value.h"

#include <limits>
#include <string>
#include <utility>

#include "ado/errors.h"
#include "vb/error.h"
#include "vb/text.h"

namespace ado {

namespace {

Variant ToText(const FieldDefinition& field, Variant value) {
  if (const std::string* text = value.GetIf<std::string>()) {
    // A text never has more characters than bytes: only a long one needs counting.
    if (field.definedSize > 0 && static_cast<long>(text->size()) > field.definedSize &&
        vb::Len(*text) > field.definedSize) {
      Raise(kMultipleStepErrors, kFieldSource);
    }
    return value;
  }
  return ToText(field, Variant(value.ToText()));
}

Variant Converted(const FieldDefinition& field, Variant value) {
  switch (field.type) {
    case adVarChar:
    case adVarWChar:
      return ToText(field, std::move(value));
    case adInteger:
      return Variant(value.ToLong());
    case adSmallInt: {
      const vb::Long number = value.ToLong();
      if (number < std::numeric_limits<vb::Integer>::min() ||
          number > std::numeric_limits<vb::Integer>::max()) {
        Raise(kMultipleStepErrors, kFieldSource);
      }
      return Variant(number);
    }
    case adBoolean:
      return Variant(value.ToBoolean());
    case adDate:
      return Variant(value.ToDate());
  }
  Raise(kMultipleStepErrors, kFieldSource);
}

}  // namespace

Variant ToFieldValue(const FieldDefinition& field, Variant value) {
  if (value.IsNull()) return value;
  try {
    return Converted(field, std::move(value));
  } catch (const vb::Error& error) {
    if (error.Number() == kMultipleStepErrors) throw;
    Raise(kMultipleStepErrors, kFieldSource);
  }
}

}  // namespace ado
