/*
 * Gives a three-way order of two stored values: Null before everything, values of different kinds
 * by the order of Variant::Kind, and otherwise the kind's own comparison, mapped from <=> to -1, 0
 * or 1.
 */
#include "platform/ado/value_order.h"

#include <compare>
#include <string_view>

namespace ado {

namespace {

template <typename T>
int Ordered(const T& a, const T& b) {
  const auto order = a <=> b;
  if (order < 0) return -1;
  return order > 0 ? 1 : 0;
}

}  // namespace

int CompareValues(const StoredValue& a, const StoredValue& b) {
  if (a.IsNull() || b.IsNull()) return Ordered(!a.IsNull(), !b.IsNull());
  // Text comes before Integer, Boolean and Date, so a text sorts before a number.
  if (a.GetKind() != b.GetKind()) return Ordered(a.GetKind(), b.GetKind());
  switch (a.GetKind()) {
    case Variant::Kind::Text:
      return Ordered(a.Text(), b.Text());
    case Variant::Kind::Integer:
      return Ordered(a.Integer(), b.Integer());
    case Variant::Kind::Boolean:
      return Ordered(a.Boolean(), b.Boolean());
    case Variant::Kind::Date:
      return Ordered(a.Date(), b.Date());
    case Variant::Kind::Null:
      break;
  }
  return 0;
}

}  // namespace ado
