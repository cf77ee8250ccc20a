#include "engine/ascii_search.h"

#include <algorithm>

namespace engine {

namespace {

char FoldAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// A needle byte, matched with ASCII letter case ignored and without a branch: a letter's
// lower-case bit is set before comparing, so that both cases match.
struct ByteMatch {
  unsigned char caseBit;
  unsigned char folded;
};

ByteMatch MatchOf(char needleByte) {
  const auto folded = static_cast<unsigned char>(FoldAscii(needleByte));
  return {static_cast<unsigned char>(folded >= 'a' && folded <= 'z' ? 0x20 : 0), folded};
}

bool Matches(char c, ByteMatch match) {
  return (static_cast<unsigned char>(c) | match.caseBit) == match.folded;
}

// Whether any of the 64 positions from `block` holds the needle's first byte there and its
// last byte `span` bytes on. A fixed count and no branch, so that the compiler checks many
// bytes at a time.
constexpr std::size_t kBlock = 64;
bool BlockMayHold(const char* block, ByteMatch first, ByteMatch last, std::size_t span) {
  unsigned char any = 0;
  for (std::size_t i = 0; i < kBlock; ++i) {
    const unsigned char a = static_cast<unsigned char>(block[i]) | first.caseBit;
    const unsigned char b = static_cast<unsigned char>(block[i + span]) | last.caseBit;
    any |= (a == first.folded) & (b == last.folded);
  }
  return any != 0;
}

}  // namespace

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view needle) {
  return text.size() >= needle.size() &&
         std::equal(needle.begin(), needle.end(), text.begin(),
                    [](char a, char b) { return FoldAscii(a) == FoldAscii(b); });
}

std::size_t FindIgnoringCase(std::string_view text, std::string_view needle, std::size_t from) {
  if (needle.empty()) return from <= text.size() ? from : std::string_view::npos;
  if (from >= text.size() || text.size() - from < needle.size()) return std::string_view::npos;
  const std::size_t last = text.size() - needle.size();
  if (needle.size() == 1) {
    for (std::size_t at = from; at <= last; ++at) {
      if (FoldAscii(text[at]) == FoldAscii(needle.front())) return at;
    }
    return std::string_view::npos;
  }
  // A candidate has the needle's first and last bytes in place, and most blocks of text hold
  // none. The first byte alone would not do: mark-up needles begin with "<" or "[", which HTML
  // is full of.
  const ByteMatch first = MatchOf(needle.front());
  const ByteMatch lastByte = MatchOf(needle.back());
  const std::size_t span = needle.size() - 1;
  for (std::size_t block = from; block <= last; block += kBlock) {
    const std::size_t end = std::min(block + kBlock, last + 1);
    if (end - block == kBlock && !BlockMayHold(text.data() + block, first, lastByte, span)) {
      continue;
    }
    for (std::size_t at = block; at < end; ++at) {
      if (Matches(text[at], first) && StartsWithIgnoringCase(text.substr(at), needle)) return at;
    }
  }
  return std::string_view::npos;
}

void ReplaceAsciiInPlace(std::string& text, std::string_view find, std::string_view with,
                         bool ignoreCase) {
  if (find.empty()) return;
  const auto next = [&](std::size_t from) {
    return ignoreCase ? FindIgnoringCase(text, find, from) : text.find(find, from);
  };
  const std::size_t first = next(0);
  if (first == std::string::npos) return;
  std::string result;
  // Room for the text to grow by half (reserved pages cost nothing until written), and a little
  // slack so that wrapping the result in a tag needs no second copy.
  result.reserve(text.size() + (with.size() > find.size() ? text.size() / 2 : 0) + 16);
  std::size_t copied = 0;
  for (std::size_t found = first; found != std::string::npos; found = next(copied)) {
    result.append(text, copied, found - copied);
    result.append(with);
    copied = found + find.size();
  }
  result.append(text, copied);
  text.swap(result);
}

}  // namespace engine
