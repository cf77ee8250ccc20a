// Visual Basic's integer widths, which COM passes as they are: an Integer is 16 bits and a Long
// 32 bits whatever the compiler's own `int` and `long`. Counts, positions and sizes that Outlook,
// ADO or Redemption hand over are Longs, so a stand-in overflows where the real one would.
#pragma once

#include <cstdint>

namespace vb {

using Integer = std::int16_t;
using Long = std::int32_t;

}  // namespace vb
