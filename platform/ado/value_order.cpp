#include "ado/value_order.h"

#include <compare>
#include <string>

namespace ado {

namespace {

template <typename T>
int Ordered(const T& a, const T& b) {
  const auto order = a <=> b;
  if (order < 0) return -1;
  return order > 0 ? 1 : 0;
}

}  // namespace

int CompareValues(const Variant& a, const Variant& b) {
  if (a.IsNull() || b.IsNull()) return Ordered(!a.IsNull(), !b.IsNull());
  if (a.GetKind() != b.GetKind()) return Ordered(a.GetKind(), b.GetKind());
  switch (a.GetKind()) {
    case Variant::Kind::Text:
      return Ordered(*a.GetIf<std::string>(), *b.GetIf<std::string>());
    case Variant::Kind::Integer:
      return Ordered(*a.GetIf<vb::Long>(), *b.GetIf<vb::Long>());
    case Variant::Kind::Boolean:
      return Ordered(*a.GetIf<bool>(), *b.GetIf<bool>());
    case Variant::Kind::Date:
      return Ordered(*a.GetIf<vb::Date>(), *b.GetIf<vb::Date>());
    case Variant::Kind::Null:
      break;
  }
  return 0;
}

}  // namespace ado
