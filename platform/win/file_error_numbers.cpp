/*
 * Maps the errno of a refused file operation to a Visual Basic run-time error number, and raises
 * that error.
 */
#include "platform/win/file_error_numbers.h"

#include <cerrno>

#include "platform/vb/error.h"

namespace win {

vb::Long FileErrorNumber(int systemError) {
  switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return vb::kDiskFull;
    case EIO:
      return vb::kDeviceIOError;
    // Any errno not listed above, such as EACCES or ENOENT, falls back to the path/file access
    // error.
    default:
      return vb::kPathFileAccessError;
  }
}

void RaiseFileError(int systemError) {
  vb::Raise(FileErrorNumber(systemError));
}

}  // namespace win
