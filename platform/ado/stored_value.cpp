/*
 * Converts between a Variant and the compact StoredValue: Viewing puts integers, Booleans as 0 or
 * 1 and dates as seconds into one 64-bit slot and points at the Variant's own text, while
 * ToVariant builds a new Variant with the text copied.
 */
#include "platform/ado/stored_value.h"

#include <string>

namespace ado {

StoredValue StoredValue::Viewing(const Variant& value) {
  StoredValue stored(value.GetKind());
  switch (value.GetKind()) {
    case Variant::Kind::Null:
      break;
    case Variant::Kind::Text:
      return ViewingText(*value.GetIf<std::string>());
    case Variant::Kind::Integer:
      stored.number_ = *value.GetIf<vb::Long>();
      break;
    case Variant::Kind::Boolean:
      stored.number_ = *value.GetIf<bool>() ? 1 : 0;
      break;
    case Variant::Kind::Date:
      stored.number_ = value.GetIf<vb::Date>()->Seconds();
      break;
  }
  return stored;
}

Variant StoredValue::ToVariant() const {
  switch (kind_) {
    case Variant::Kind::Null:
      break;
    case Variant::Kind::Text:
      return Variant(Text());
    case Variant::Kind::Integer:
      return Variant(Integer());
    case Variant::Kind::Boolean:
      return Variant(Boolean());
    case Variant::Kind::Date:
      return Variant(Date());
  }
  // Null ends here as a default, Null Variant.
  return Variant();
}

}  // namespace ado
