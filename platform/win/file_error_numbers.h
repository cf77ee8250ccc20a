// The run-time error Visual Basic gives for a file operation that the system refused.
#pragma once

#include "platform/vb/integer_types.h"

namespace win {

// 61 "Disk full" for a full device, a spent quota or a file grown past its limit; 57 "Device
// I/O error" for a failing device; 75 "Path/File access error" for anything else.
vb::Long FileErrorNumber(int systemError);

// Raises FileErrorNumber(systemError).
[[noreturn]] void RaiseFileError(int systemError);

}  // namespace win
