// A hash for tables keyed by names read from files, keyed by a secret the process draws from the
// system's random source: a fixed, public hash (the standard library's) lets whoever writes a
// file make thousands of names that share one value and so turn a table's look-ups into a
// search of every name. SipHash-1-3, as highwayhash gives it: quick on short names, and no one
// who does not know the key can make names that collide. The value changes from one process to
// the next: never store it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <highwayhash/sip_hash.h>

namespace hashing {

std::uint64_t KeyedHash(std::string_view text);

// The same hash of the text with its ASCII capitals made small, for names found in either
// letter case (entry ids, settings keys), without making a folded copy of each.
std::uint64_t KeyedHashFoldingAsciiCase(std::string_view text);

// For the standard library's hashed containers of text from files.
struct KeyedTextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept {
    return static_cast<std::size_t>(KeyedHash(text));
  }
};

// The same hash given eight bytes at a time, for a key hashed as it is read (its letters folded,
// say): the text's bytes as little-endian words, then its last size % 8 bytes.
class KeyedHashStream {
 public:
  KeyedHashStream();
  void AddWord(std::uint64_t eightBytes) {
    char packet[8];
    ToBytes(eightBytes, packet);
    state_.Update(packet);
  }
  // `lastBytes` holds the text's last size % 8 bytes, the bytes above them zero.
  std::uint64_t Finish(std::uint64_t lastBytes, std::size_t size) {
    AddWord(lastBytes | (static_cast<std::uint64_t>(size & 0xFF) << 56));
    return state_.Finalize();
  }

 private:
  static void ToBytes(std::uint64_t word, char (&bytes)[8]) {
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((word >> (8 * i)) & 0xFF);
  }

  highwayhash::SipHash13State state_;
};

}  // namespace hashing
