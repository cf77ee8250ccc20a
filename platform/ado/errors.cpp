/*
 * Maps each ADO error number to the message text ADO shows for it, and raises it as a vb::Error
 * carrying that text and the caller's source name, such as kRecordsetSource.
 */
#include "platform/ado/errors.h"

#include <string>

#include "platform/vb/error.h"

namespace ado {

namespace {

std::string Description(ErrorNumber number) {
  switch (number) {
    case kWrongArguments:
      return "Arguments are of the wrong type, are out of acceptable range, or are in conflict "
             "with one another.";
    case kFileCouldNotBeOpened:
      return "File could not be opened.";
    case kWriteToFileFailed:
      return "Write to file failed.";
    case kNoCurrentRecord:
      return "Either BOF or EOF is True, or the current record has been deleted. Requested "
             "operation requires a current record.";
    case kNotAllowedInContext:
      return "Operation is not allowed in this context.";
    case kItemNotFound:
      return "Item cannot be found in the collection corresponding to the requested name or "
             "ordinal.";
    case kAlreadyInCollection:
      return "Object is already in collection. Cannot append.";
    case kObjectClosed:
      return "Operation is not allowed when the object is closed.";
    case kObjectOpen:
      return "Operation is not allowed when the object is open.";
    case kMultipleStepErrors:
      return "Multiple-step operation generated errors. Check each status value.";
    case kInvalidSourceXml:
      return "Recordset cannot be created. Source XML is incomplete or invalid.";
  }
  // Reached only for a number outside the enumeration, which then gets an empty description.
  return {};
}

}  // namespace

void Raise(ErrorNumber number, std::string_view source) {
  // Raise is declared [[noreturn]], so control leaves only through the error that vb::Raise
  // raises.
  vb::Raise(number, Description(number), std::string(source));
}

}  // namespace ado
