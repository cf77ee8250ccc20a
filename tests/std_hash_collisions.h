// Names that all share one value of the standard library's hash (libstdc++'s
// std::hash<std::string_view>), made as whoever writes a file could make them. That hash reads a
// text eight bytes at a time into a 64-bit state from a fixed seed, and every step can be worked
// back: from a known state, a block of 16 bytes leads to a chosen next state whenever its second
// half, worked back from that state, comes out as letters and digits (one try in about 80,000).
// A name is a fixed start and k such blocks, each one of 16 that lead to the same state: 16^k
// names of one length, all with the one hash. Letters and digits only, so that a name is also a
// JSON key and an XML attribute's name as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

namespace std_hash {

constexpr std::uint64_t kMul = 0xc6a4a7935bd1e995ULL;
constexpr std::uint64_t kSeed = 0xc70f6907ULL;

constexpr std::uint64_t InverseOf(std::uint64_t odd) {
  std::uint64_t inverse = odd;  // right in its low three bits; each round doubles them
  for (int round = 0; round < 6; ++round) inverse *= 2 - odd * inverse;
  return inverse;
}
constexpr std::uint64_t kMulInverse = InverseOf(kMul);
static_assert(kMul * kMulInverse == 1);

// v ^ (v >> 47) is its own inverse.
constexpr std::uint64_t ShiftMix(std::uint64_t v) {
  return v ^ (v >> 47);
}
// What a block adds to the state, and the block that adds a given value.
constexpr std::uint64_t Spread(std::uint64_t block) {
  return ShiftMix(block * kMul) * kMul;
}
constexpr std::uint64_t Unspread(std::uint64_t added) {
  return ShiftMix(added * kMulInverse) * kMulInverse;
}
constexpr std::uint64_t Step(std::uint64_t state, std::uint64_t block) {
  return (state ^ Spread(block)) * kMul;
}

inline std::uint64_t BlockAt(std::string_view text, std::size_t at) {
  std::uint64_t block = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    block |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[at + i])) << (8 * i);
  }
  return block;
}

inline bool IsLetterOrDigit(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The block's eight bytes, or nothing when one of them is not a letter or a digit.
inline std::string BlockText(std::uint64_t block) {
  std::string text;
  for (int i = 0; i < 8; ++i) {
    const auto c = static_cast<unsigned char>(block >> (8 * i));
    if (!IsLetterOrDigit(c)) return {};
    text += static_cast<char>(c);
  }
  return text;
}

class RandomLetters {
 public:
  std::string Next(std::size_t count) {
    static constexpr std::string_view kAlphabet =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += kAlphabet[Bits() % kAlphabet.size()];
    return text;
  }

 private:
  std::uint64_t Bits() {  // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  std::uint64_t state_ = 0x5EED;
};

}  // namespace std_hash

// `count` distinct names, all with one std::hash.
inline std::vector<std::string> NamesSharingOneStdHash(std::size_t count) {
  using namespace std_hash;
  constexpr std::size_t kChoices = 16;
  const std::string start = "Collides";  // one block
  std::size_t blocks = 1;
  for (std::size_t names = kChoices; names < count; names *= kChoices) ++blocks;
  const std::size_t length = start.size() + 16 * blocks;

  RandomLetters random;
  std::uint64_t state = Step(kSeed ^ (length * kMul), BlockAt(start, 0));
  std::vector<std::vector<std::string>> choices(blocks);
  for (auto& choice : choices) {
    const std::string first = random.Next(16);
    const std::uint64_t next = Step(Step(state, BlockAt(first, 0)), BlockAt(first, 8));
    choice.push_back(first);
    while (choice.size() < kChoices) {
      const std::string half = random.Next(8);
      const std::uint64_t halfway = Step(state, BlockAt(half, 0));
      const std::string rest = BlockText(Unspread((next * kMulInverse) ^ halfway));
      if (!rest.empty() && half + rest != first) choice.push_back(half + rest);
    }
    state = next;
  }

  std::vector<std::string> names;
  names.reserve(count);
  for (std::size_t number = 0; names.size() < count; ++number) {
    std::string name = start;
    for (std::size_t block = 0, rest = number; block < blocks; ++block, rest /= kChoices) {
      name += choices[block][rest % kChoices];
    }
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace test_support
