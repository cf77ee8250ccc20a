// The machine's clock. Everything that asks the time (Now, Date, Time, Timer) and every timer
// on the stand-in desktop reads this one virtual clock, so tests and scripts decide what time
// it is and let time pass at will. It never moves on its own.
#pragma once

#include <cstdint>

namespace vb {

class VirtualClock {
 public:
  // The last millisecond a date can show: 31 Dec 9999, 23:59:59.999. Time never passes beyond
  // it, so a date read off the clock is always one the runtime can show, and a timer armed at
  // the end has room to fall due without overflowing.
  static constexpr std::int64_t kLastMillisecond = 2958465LL * 86400000 + 86399999;

  // Local time, in milliseconds since the OLE epoch (30 Dec 1899, 00:00).
  std::int64_t Milliseconds() const { return milliseconds_; }
  void SetMilliseconds(std::int64_t milliseconds) { milliseconds_ = milliseconds; }
  void Advance(std::int64_t milliseconds) { milliseconds_ += milliseconds; }

 private:
  // 1 Jan 2026, 09:00: a fixed, ordinary working morning until someone sets the clock.
  std::int64_t milliseconds_ = (46023LL * 86400 + 9 * 3600) * 1000;
};

// The one clock of this process.
VirtualClock& Clock();

}  // namespace vb
