// The errors ADO raises, with ADO's numbers and texts, as late-bound code sees them.
#pragma once

#include <string_view>

#include "platform/vb/integer_types.h"

namespace ado {

enum ErrorNumber : vb::Long {
  kWrongArguments = 3001,  // a malformed Filter or Sort, a position out of range
  kFileCouldNotBeOpened = 3002,
  kWriteToFileFailed = 3004,
  kNoCurrentRecord = 3021,
  kNotAllowedInContext = 3219,
  kItemNotFound = 3265,         // no field of that name
  kAlreadyInCollection = 3367,  // a field appended twice
  kObjectClosed = 3704,
  kObjectOpen = 3705,
  // DB_E_ERRORSOCCURRED: a value that the field cannot hold (too vb::Long, not convertible).
  kMultipleStepErrors = -2147217887,
  // E_FAIL from the XML persistence: a source that is not a rowset document.
  kInvalidSourceXml = -2147467259,
};

inline constexpr std::string_view kRecordsetSource = "ADODB.Recordset";
inline constexpr std::string_view kFieldSource = "ADODB.Field";
inline constexpr std::string_view kStreamSource = "ADODB.Stream";

// Raises vb::Error with ADO's text for the number.
[[noreturn]] void Raise(ErrorNumber number, std::string_view source);

}  // namespace ado
