/*
 * Implements Variant's Visual Basic conversions. Each switches on the kind, and raises 94 for Null
 * through a helper marked noreturn, so the Null case never falls into the next one. Texts are
 * parsed through the vb runtime.
 */
#include "platform/ado/variant.h"

#include <string>

#include "platform/vb/date_parse.h"
#include "platform/vb/format.h"
#include "platform/vb/text.h"

namespace ado {

namespace {

[[noreturn]] void RaiseInvalidUseOfNull() {
  vb::Raise(94);
}

// CBool of a text: "True" or "False" in any letter case, or a number.
bool BooleanOfText(const std::string& text) {
  // " 0.0 " gives False through the numeric path, while "yes" is neither word nor number and
  // raises 13.
  const std::string trimmed = vb::Trim(text);
  if (vb::StrComp(trimmed, "True", vb::vbTextCompare) == 0) return true;
  if (vb::StrComp(trimmed, "False", vb::vbTextCompare) == 0) return false;
  if (!vb::IsNumeric(trimmed)) vb::Raise(vb::kTypeMismatch);
  return vb::CDbl(trimmed) != 0;
}

}  // namespace

std::string Variant::ToText() const {
  switch (GetKind()) {
    case Kind::Null:
      RaiseInvalidUseOfNull();
    case Kind::Text:
      return *GetIf<std::string>();
    case Kind::Integer:
      return std::to_string(*GetIf<vb::Long>());
    case Kind::Boolean:
      return *GetIf<bool>() ? "True" : "False";
    case Kind::Date:
      return vb::CStr(*GetIf<vb::Date>());
  }
  return {};
}

vb::Long Variant::ToLong() const {
  switch (GetKind()) {
    case Kind::Null:
      RaiseInvalidUseOfNull();
    case Kind::Text:
      return vb::CLng(*GetIf<std::string>());
    case Kind::Integer:
      return *GetIf<vb::Long>();
    case Kind::Boolean:
      return *GetIf<bool>() ? -1 : 0;
    case Kind::Date:
      // A date goes through its serial number, which CLng then turns into a whole number.
      return vb::CLng(GetIf<vb::Date>()->Serial());
  }
  return 0;
}

bool Variant::ToBoolean() const {
  switch (GetKind()) {
    case Kind::Null:
      RaiseInvalidUseOfNull();
    case Kind::Text:
      return BooleanOfText(*GetIf<std::string>());
    case Kind::Integer:
      return *GetIf<vb::Long>() != 0;
    case Kind::Boolean:
      return *GetIf<bool>();
    case Kind::Date:
      // A date is True unless its seconds value is zero.
      return GetIf<vb::Date>()->Seconds() != 0;
  }
  return false;
}

vb::Date Variant::ToDate() const {
  switch (GetKind()) {
    case Kind::Null:
      RaiseInvalidUseOfNull();
    case Kind::Text:
      return vb::CDate(*GetIf<std::string>());
    case Kind::Integer:
      return vb::Date::FromSerial(*GetIf<vb::Long>());
    case Kind::Boolean:
      // True becomes serial -1, the same number ToLong gives for it.
      return vb::Date::FromSerial(*GetIf<bool>() ? -1 : 0);
    case Kind::Date:
      return *GetIf<vb::Date>();
  }
  // Not reached for the five kinds; it keeps every path returning.
  return {};
}

}  // namespace ado
