/*
 * Brings a value to the type a field stores before it goes into a row. ConvertForField leaves Null
 * alone, runs the per-type conversion, and reports every failure as ADO's multiple-step error.
 * ToFieldValue applies the same to a copy it returns, and CheckTextLength enforces a text field's
 * defined size.
 */
#include "platform/ado/field_value.h"

#include <limits>
#include <string>
#include <utility>

#include "platform/ado/errors.h"
#include "platform/vb/error.h"
#include "platform/vb/text.h"

namespace ado {

namespace {

void Convert(const FieldDefinition& field, Variant& value) {
  switch (field.type) {
    case adVarChar:
    case adVarWChar:
      // A text is kept as it is and only measured; any other kind is first turned into text.
      if (value.GetKind() != Variant::Kind::Text) value = Variant(value.ToText());
      CheckTextLength(field, *value.GetIf<std::string>());
      return;
    case adInteger:
      value = Variant(value.ToLong());
      return;
    case adSmallInt: {
      const vb::Long number = value.ToLong();
      if (number < std::numeric_limits<vb::Integer>::min() ||
          number > std::numeric_limits<vb::Integer>::max()) {
        Raise(kMultipleStepErrors, kFieldSource);
      }
      // Kept as a Long once it is known to fit Integer's range.
      value = Variant(number);
      return;
    }
    case adBoolean:
      value = Variant(value.ToBoolean());
      return;
    case adDate:
      value = Variant(value.ToDate());
      return;
  }
  // A type outside the five handled above is refused.
  Raise(kMultipleStepErrors, kFieldSource);
}

}  // namespace

void CheckTextLength(const FieldDefinition& field, std::string_view text) {
  // A text never has more characters than bytes: only a long one needs counting.
  if (field.definedSize > 0 && text.size() > static_cast<std::size_t>(field.definedSize) &&
      vb::Len(text) > field.definedSize) {
    // E.g. with definedSize 5, a 5-byte text is never counted; a 7-byte one is counted and raises
    // only if it has more than 5 characters.
    Raise(kMultipleStepErrors, kFieldSource);
  }
}

Variant ToFieldValue(const FieldDefinition& field, Variant value) {
  ConvertForField(field, value);
  return value;
}

void ConvertForField(const FieldDefinition& field, Variant& value) {
  if (value.IsNull()) return;
  try {
    Convert(field, value);
  } catch (const vb::Error& error) {
    // A length or range error passes through unchanged. Any other conversion error, such as a text
    // that is no number, is replaced by the multiple-step error.
    if (error.Number() == kMultipleStepErrors) throw;
    Raise(kMultipleStepErrors, kFieldSource);
  }
}

}  // namespace ado
