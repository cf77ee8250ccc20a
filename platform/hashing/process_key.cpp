#include "platform/hashing/process_key.h"

#include <sys/random.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace hashing {

// Should the system give no random bytes (a sandbox that forbids the call), the clock and where
// the stack lies stand in: weaker, but still not known ahead to whoever wrote the file.
ProcessKey DrawProcessKey() {
  ProcessKey key{};
  auto* bytes = reinterpret_cast<unsigned char*>(&key.words);
  std::size_t drawn = 0;
  while (drawn < sizeof key.words) {
    const ssize_t got = ::getrandom(bytes + drawn, sizeof key.words - drawn, 0);
    if (got > 0) {
      drawn += static_cast<std::size_t>(got);
    } else if (errno != EINTR) {
      key.words[0] ^=
          static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
      key.words[1] ^= reinterpret_cast<std::uintptr_t>(&key);
      break;
    }
  }
  return key;
}

}  // namespace hashing
