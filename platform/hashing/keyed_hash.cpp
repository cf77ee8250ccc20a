#include "platform/hashing/keyed_hash.h"

#include <cstring>

#include "platform/hashing/process_key.h"

namespace hashing {

namespace {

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
  static const ProcessKey key = DrawProcessKey();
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
