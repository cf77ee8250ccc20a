// Converting a value to what a field of a given type stores, as ADO converts on assignment:
// text "0" into an integer field is 0, into a Boolean field False.
#pragma once

#include <string_view>

#include "platform/ado/field_definition.h"
#include "platform/ado/variant.h"

namespace ado {

// Null stays Null. Raises kMultipleStepErrors when the field cannot hold the value: a text
// longer than the defined size, a text that is no number for a number field, a number out of
// the field's range.
// Takes the value by value: a text moved in is stored without a copy.
Variant ToFieldValue(const FieldDefinition& field, Variant value);
// The same in place: a text for a text field, the usual case, is only measured.
void ConvertForField(const FieldDefinition& field, Variant& value);
// For a text field: kMultipleStepErrors when the text is longer than the defined size.
void CheckTextLength(const FieldDefinition& field, std::string_view text);

}  // namespace ado
