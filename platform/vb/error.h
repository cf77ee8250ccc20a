// vb::Error: the run-time error that a failing platform call raises, with Visual Basic's
// number, description and source. A procedure "with an error handler" catches it.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/vb/integer_types.h"

namespace vb {

// Numbers the add-in relies on.
enum ErrorNumber : Long {
  kInvalidProcedureCall = 5,
  kOverflow = 6,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kTypeMismatch = 13,
  kBadFileName = 52,
  kFileNotFound = 53,
  kFileAlreadyOpen = 55,
  kDeviceIOError = 57,
  kFileAlreadyExists = 58,
  kDiskFull = 61,
  kPermissionDenied = 70,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
  kObjectNotSet = 91,
  kObjectRequired = 424,
  kCannotCreateObject = 429,
  kKeyAlreadyInCollection = 457,
  kMemberNotSupported = 438,
  kAutomationError = 440,
};

// Visual Basic's text for a standard error number; "Application-defined or object-defined
// error" for any other.
std::string StandardDescription(Long number);

class Error : public std::runtime_error {
 public:
  // An empty description takes the standard one for the number.
  explicit Error(Long number, std::string description = {}, std::string source = {});

  Long Number() const { return number_; }
  const std::string& Description() const { return description_; }
  const std::string& Source() const { return source_; }

 private:
  Long number_;
  std::string description_;
  std::string source_;
};

// Err.Raise: throws vb::Error.
[[noreturn]] void Raise(Long number, std::string description = {}, std::string source = {});

}  // namespace vb
