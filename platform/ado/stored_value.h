// ado::StoredValue: a field's value as a row holds it. Small and copied freely: a text is a view
// of characters that the row store keeps in blocks of its own (row_store.h), so a list of
// thousands of rows costs a few allocations rather than one per text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ado/variant.h"
#include "platform/vb/date.h"
#include "platform/vb/numbers.h"

namespace ado {

class StoredValue {
 public:
  StoredValue() = default;  // Null

  // The value as it stands; a text stays the Variant's, which must outlive the view.
  static StoredValue Viewing(const Variant& value);
  // A text whose characters live elsewhere, as long as the view is used.
  // Texts up to 4 GB (the row store refuses longer ones).
  static StoredValue ViewingText(std::string_view text) {
    StoredValue value(Variant::Kind::Text);
    value.text_ = text.data();
    value.size_ = static_cast<std::uint32_t>(text.size());
    return value;
  }

  Variant::Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Variant::Kind::Null; }

  // Each for its own kind only.
  std::string_view Text() const { return {text_, size_}; }
  vb::Long Integer() const { return static_cast<vb::Long>(number_); }
  bool Boolean() const { return number_ != 0; }
  vb::Date Date() const { return vb::Date::FromSeconds(number_); }

  // A Variant of its own, the text copied.
  Variant ToVariant() const;

 private:
  explicit StoredValue(Variant::Kind kind) : kind_(kind) {}

  // Sixteen bytes in all, so that a value is handed back in registers.
  Variant::Kind kind_ = Variant::Kind::Null;
  std::uint32_t size_ = 0;
  union {
    const char* text_ = nullptr;
    std::int64_t number_;  // an integer, a Boolean (0 or 1), a date's seconds
  };
};

static_assert(sizeof(StoredValue) == 16);

}  // namespace ado
