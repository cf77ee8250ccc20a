#include "platform/hashing/keyed_hash.h"

#include <sys/random.h>

#include <cerrno>
#include <chrono>

namespace hashing {

namespace {

struct ProcessKey {
  highwayhash::SipHash13State::Key words;
};

// Drawn once, when the process first hashes. Should the system give no random bytes (a
// sandbox that forbids the call), the clock and where the stack lies stand in: weaker, but
// still not known ahead to whoever wrote the file.
ProcessKey DrawKey() {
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

const ProcessKey& TheKey() {
  static const ProcessKey key = DrawKey();
  return key;
}

}  // namespace

std::uint64_t KeyedHash(std::string_view text) {
  // An empty view may point nowhere, and the library copies from where it points.
  const char* bytes = text.empty() ? "" : text.data();
  return highwayhash::SipHash13(TheKey().words, bytes, text.size());
}

KeyedHashStream::KeyedHashStream() : state_(TheKey().words) {}

}  // namespace hashing
