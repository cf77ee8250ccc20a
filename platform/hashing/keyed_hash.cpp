#include "platform/hashing/keyed_hash.h"

#include <sys/random.h>

#include <cerrno>
#include <chrono>
#include <cstring>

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

// Eight bytes at a time, with the ASCII capitals among them made small: ids are long, and the
// template window looks one up for every template it lists.
std::uint64_t FoldedWord(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  const std::uint64_t low7 = word & ~kHigh;
  const std::uint64_t atLeastA = low7 + kOnes * (0x80 - 'A');
  const std::uint64_t pastZ = low7 + kOnes * (0x80 - 'Z' - 1);
  const std::uint64_t capitals = atLeastA & ~pastZ & ~word & kHigh;
  return word | (capitals >> 2);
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

std::uint64_t KeyedHashFoldingAsciiCase(std::string_view text) {
  KeyedHashStream hash;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    hash.AddWord(FoldedWord(word));
  }
  std::uint64_t last = 0;
  if (at < text.size()) std::memcpy(&last, text.data() + at, text.size() - at);
  return hash.Finish(FoldedWord(last), text.size());
}

}  // namespace hashing
