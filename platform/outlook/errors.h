// The errors Outlook raises, as late-bound Visual Basic code sees them. Collections report an
// index out of range with Outlook's own "Array index out of bounds." (not Visual Basic's 9), and
// a member that the kind of object lacks fails with 438.
#pragma once

#include "platform/vb/integer_types.h"

namespace outlook {

enum ErrorNumber : vb::Long {
  // Outlook's reports through IDispatch (DISP_E_EXCEPTION): index out of range, a folder name
  // already taken.
  kOutlookException = -2147352567,
  // MAPI_E_NOT_FOUND: no folder or item with that id, no such default folder.
  kObjectNotFound = -2147221233,
  // MAPI_E_OBJECT_DELETED: the item was moved or deleted after this reference was taken.
  kItemMovedOrDeleted = -2147221238,
  // MAPI_E_OBJECT_CHANGED (0x80040109): the item was changed elsewhere since it was opened, as
  // Save of an item being edited in its window can report.
  kItemChangedSinceOpened = -2147221239,
  // E_ABORT: the action was cancelled, as when another add-in cancels a Reply in its event.
  kOperationAborted = -2147467260,
};

[[noreturn]] void RaiseIndexOutOfBounds();
[[noreturn]] void RaiseObjectNotFound();
[[noreturn]] void RaiseItemMovedOrDeleted();
[[noreturn]] void RaiseOperationAborted();
[[noreturn]] void RaiseCannotCreateFolder();
[[noreturn]] void RaiseCannotDeleteFolder();
// 438: the kind of object has no such member.
[[noreturn]] void RaiseMemberNotSupported();

// Raises the index error unless 1 <= index <= count.
void CheckIndex(vb::Long index, vb::Long count);

}  // namespace outlook
