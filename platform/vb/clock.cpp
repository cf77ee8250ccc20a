/*
 * Gives every caller the same function-local clock, built on first use.
 */
#include "platform/vb/clock.h"

namespace vb {

VirtualClock& Clock() {
  static VirtualClock clock;
  return clock;
}

}  // namespace vb
