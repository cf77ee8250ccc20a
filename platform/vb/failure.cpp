/*
 * Turns caught failures into Visual Basic errors and shows them. ToVbError rethrows a stored
 * exception so it can be sorted by type into a vb::Error. ReportError puts one in a critical
 * message box through MsgBox, so it needs a message box host to be installed.
 */
#include "platform/vb/failure.h"

#include <new>
#include <string>

#include "platform/vb/integer_types.h"
#include "platform/vb/msgbox.h"

namespace vb {

namespace {
// Not among the numbers the platform raises itself, so error.h does not name it.
constexpr Long kOutOfMemory = 7;
}  // namespace

void ReportError(const Error& error, std::string_view procedure,
                 std::string_view applicationTitle) {
  MsgBox("Error " + std::to_string(error.Number()) + ": " + error.Description(), vbCritical,
         std::string(procedure) + " - " + std::string(applicationTitle));
}

Error ToVbError(std::exception_ptr failure) {
  try {
    // A null exception_ptr skips the rethrow and falls through to a plain error 5 with its
    // standard description.
    if (failure) std::rethrow_exception(failure);
  } catch (const Error& error) {
    return error;
  } catch (const std::bad_alloc&) {
    return Error(kOutOfMemory);
  } catch (const std::exception& other) {
    return Error(kInvalidProcedureCall, other.what());
  } catch (...) {
  }
  return Error(kInvalidProcedureCall);
}

}  // namespace vb
