// ado::Variant: a field's value. Null (no value), text, a 32-bit integer, a Boolean or a date:
// the kinds the add-in's rowsets hold. The To* conversions are Visual Basic's, for code that
// assigns a field's value to a typed variable.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/vb/date.h"
#include "platform/vb/error.h"
#include "platform/vb/numbers.h"

namespace ado {

class Variant {
 public:
  enum class Kind { Null, Text, Integer, Boolean, Date };

  Variant() = default;  // Null
  Variant(std::string text) : value_(std::move(text)) {}
  Variant(std::string_view text) : value_(std::in_place_type<std::string>, text) {}
  // Without it a literal would become a Boolean.
  Variant(const char* text) : value_(std::in_place_type<std::string>, text) {}
  // Any integer type; one outside 32 bits raises error 6.
  template <std::integral Number>
  requires(!std::same_as<Number, bool>) Variant(Number number) : value_(CheckedLong(number)) {}
  Variant(bool value) : value_(value) {}
  Variant(vb::Date date) : value_(date) {}
  // No floating-point kind: refuse it rather than let it turn into a Boolean.
  Variant(double) = delete;

  Kind GetKind() const { return static_cast<Kind>(value_.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }

  // Null raises 94 (Invalid use of Null); a value that does not convert raises 13, or 6 when
  // the number is too large.
  std::string ToText() const;  // CStr: integers in decimal, "True"/"False", General Date
  vb::Long ToLong() const;     // CLng: True is -1
  bool ToBoolean() const;      // CBool: "True"/"False" in any case, or a number (0 is False)
  vb::Date ToDate() const;     // CDate

  // The value when it is of that kind (std::string, vb::Long, bool or vb::Date), else nullptr.
  template <typename T>
  const T* GetIf() const {
    return std::get_if<T>(&value_);
  }

  friend bool operator==(const Variant&, const Variant&) = default;

 private:
  template <std::integral Number>
  static vb::Long CheckedLong(Number number) {
    if (std::cmp_less(number, std::numeric_limits<vb::Long>::min()) ||
        std::cmp_greater(number, std::numeric_limits<vb::Long>::max())) {
      vb::Raise(vb::kOverflow);
    }
    return static_cast<vb::Long>(number);
  }

  std::variant<std::monostate, std::string, vb::Long, bool, vb::Date> value_;
};

}  // namespace ado
