/*
 * Turns each Outlook failure into a Visual Basic error through vb::Raise, pairing a number from
 * errors.h with Outlook's message and the source name that Outlook's errors carry.
 */
#include "platform/outlook/errors.h"

#include "platform/vb/error.h"

namespace outlook {

namespace {
constexpr char kSource[] = "Microsoft Outlook";
}

void RaiseIndexOutOfBounds() {
  vb::Raise(kOutlookException, "Array index out of bounds.", kSource);
}

void RaiseObjectNotFound() {
  vb::Raise(kObjectNotFound, "The operation failed. An object could not be found.", kSource);
}

void RaiseItemMovedOrDeleted() {
  vb::Raise(kItemMovedOrDeleted, "The item has been moved or deleted.", kSource);
}

void RaiseOperationAborted() {
  vb::Raise(kOperationAborted, "Operation aborted", kSource);
}

void RaiseCannotCreateFolder() {
  vb::Raise(kOutlookException, "Cannot create the folder.", kSource);
}

void RaiseCannotDeleteFolder() {
  vb::Raise(kOutlookException, "Cannot delete this folder.", kSource);
}

void RaiseMemberNotSupported() {
  vb::Raise(vb::kMemberNotSupported);
}

// Indexes are one-based and inclusive: with count 3, indexes 1 to 3 pass and 0 or 4 raise; with
// count 0 every index raises.
void CheckIndex(vb::Long index, vb::Long count) {
  if (index < 1 || index > count) RaiseIndexOutOfBounds();
}

}  // namespace outlook
